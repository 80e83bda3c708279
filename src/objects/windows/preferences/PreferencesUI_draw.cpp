// The preferences window's content: the company's name, the settings row, the person's name, the look with its
// portraits and arrows, and the currency list over everything while it is open.
#include "objects/windows/preferences/PreferencesUI.h"

#include <algorithm>

#include "core/RectColor.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/anim/Sprite.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/ImageManager.h"
#include "core/gfx/UiPalette.h"
#include "objects/company/CompanyPreferences.h"
#include "objects/company/GlobalState.h"
#include "objects/persons/Person.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/windows/preferences/PreferencesTexts.h"
#include "objects/windows/WindowText.h"

namespace {

// Between the portraits; the figure's feet stand this far above a portrait's bottom.
constexpr int kPortraitGap = 3;
constexpr int kFigureLift = 14;
// The second and third portraits: walking towards two directions.
constexpr int kPortraitAnimation = 1;
constexpr int kPortraitDirections[] = {7, 5};
// A row of the look is at least this high.
constexpr int kMinRowHeight = 34;
// The currency list: the screen behind it darkens by this much.
constexpr int kListDim = 120;
// Room between a currency row's parts.
constexpr int kCodeGap = 20;
constexpr int kNameRoom = 30;
constexpr SDL_Color kDoneColour = palette::kGreenFace;

// The settings row keeps room for a rate this wide and for the note of a three-letter code.
const char* const kWidestRate = "1,000.00000";
const char* const kWidestNoteCode = "WWW";

// The width a text would take in the font of another text (laid out here, not kept).
int widthLike(const CachedText* like, const std::string& text) {
  if (!like || !like->font) return 0;
  CachedText probe(like->camera, like->font, like->color, text);
  return probe.width;
}

void setText(CachedText* text, const std::string& value, int wrap) {
  if (text) text->setTextWrapped(value, wrap);
}

// One labelled blue button of the settings row; its render operations. w is the button's width.
int labelledButton(ButtonDraw3D& buttons, CachedText* label, CachedText* value, int x, int labelY, int buttonY, int w, int h,
                   int insetX, bool* hovered) {
  int ops = drawText(label, x, labelY);
  buttons.setBlueColor();
  ops += buttons.draw(x, buttonY, w, h, nullptr, hovered);
  ops += drawText(value, x + insetX, buttonY + (h - heightOf(value)) / 2);
  return ops;
}

}  // namespace

int PreferencesUI::draw() {
  TRACE("PreferencesUI::draw");
  if (!company || !person) return 0;
  Texts& t = *texts;
  ButtonDraw3D buttons(camera, panel, mouse.x, mouse.y);
  const int x = panel.x + margin;
  int y = panel.y + margin;
  int ops = 0;

  // The company's name.
  ops += drawText(t.companyHeading, x, y);
  y += heightOf(t.companyHeading) + labelGap;
  setText(companyNameText.get(), company->profile.companyName, kNameWrap);
  const int nameHeight = heightOf(companyNameText.get()) + 2 * insetY;
  buttons.setBlueColor();
  ops += buttons.draw(x, y, panel.w - 2 * margin, nameHeight, nullptr, &companyNameHovered);
  ops += drawText(companyNameText.get(), x + insetX, y + insetY);
  expandIf(panel.w, widthOf(companyNameText.get()) + 2 * insetX + 2 * margin);
  y += nameHeight + margin;

  y = y + drawSettingsRow(buttons, y);

  // The person's name.
  ops += drawText(t.nameHeading, x, y);
  y += heightOf(t.nameHeading) + labelGap;
  setText(personNameText.get(), person->name, kNameWrap);
  const int personHeight = heightOf(personNameText.get()) + 2 * insetY;
  buttons.setBlueColor();
  ops += buttons.draw(x, y, panel.w - 2 * margin, personHeight, nullptr, &personNameHovered);
  ops += drawText(personNameText.get(), x + insetX, y + insetY);
  expandIf(panel.w, widthOf(personNameText.get()) + 2 * insetX + 2 * margin);
  y += personHeight;

  if (person->sprite) {
    ops += drawAppearance(buttons, y + margin);
    if (currencyListOpen) ops += drawCurrencyList();
  }
  return ops;
}

// Returns the height the row took (the drawing's own operations are not counted separately).
int PreferencesUI::drawSettingsRow(ButtonDraw3D& buttons, int y) {
  Texts& t = *texts;
  const int labelHeight = std::max({heightOf(t.currency), heightOf(t.rate), heightOf(t.area), heightOf(t.temperature)});
  const int buttonY = y + labelHeight + labelGap;
  if (currencyCodeText) currencyCodeText->setText(company->finance.playerCurrency);
  const int h = heightOf(currencyCodeText.get()) + 2 * insetY;
  int cx = panel.x + margin;

  const int currencyWidth = std::max(widthOf(currencyCodeText.get()) + 2 * insetX, widthOf(t.currency));
  labelledButton(buttons, t.currency, currencyCodeText.get(), cx, y, buttonY, currencyWidth, h, insetX, &currencyHovered);
  currencyButton = SDL_Rect{cx, buttonY, currencyWidth, h};
  int lastRight = cx + currencyWidth;
  // The rate button and its note have room whatever the currency, so that a change to or from the dollar neither
  // widens the window nor moves the unit buttons.
  const int reservedRight = lastRight + margin +
                            std::max(widthLike(exchangeRateText.get(), kWidestRate) + 2 * insetX, widthOf(t.rate)) + insetX +
                            widthLike(currencyNoteText.get(), std::string(kWidestNoteCode) + " = US$ 1.00");
  exchangeRateButton = SDL_Rect{0, 0, 0, 0};
  if (!company->isCurrencyUSD()) {
    cx = lastRight + margin;
    if (exchangeRateText) exchangeRateText->setText(company->getExchangeRateAsString());
    const int rateWidth = std::max(widthOf(exchangeRateText.get()) + 2 * insetX, widthOf(t.rate));
    labelledButton(buttons, t.rate, exchangeRateText.get(), cx, y, buttonY, rateWidth, h, insetX, &exchangeRateHovered);
    exchangeRateButton = SDL_Rect{cx, buttonY, rateWidth, h};
    lastRight = cx + rateWidth;
  }
  if (currencyNoteText) currencyNoteText->setText(currencyNote(*company));
  drawText(currencyNoteText.get(), lastRight + insetX, buttonY + insetY);
  cx = std::max(lastRight + insetX + widthOf(currencyNoteText.get()), reservedRight) + margin;

  CachedText* area = wordOf(assets, "contextMenu", company->profile.playerMetric);
  const int areaWidth = std::max(widthOf(area) + 2 * insetX, widthOf(t.area));
  labelledButton(buttons, t.area, area, cx, y, buttonY, areaWidth, h, insetX, &areaHovered);
  cx += areaWidth + margin;

  CachedText* temperature = wordOf(assets, "contextMenu", company->profile.playerTemperatureUnit);
  const int temperatureWidth = std::max(widthOf(temperature) + 2 * insetX, widthOf(t.temperature));
  labelledButton(buttons, t.temperature, temperature, cx, y, buttonY, temperatureWidth, h, insetX, &temperatureHovered);
  cx += temperatureWidth;
  expandIf(panel.w, cx + margin - panel.x);
  return labelHeight + labelGap + h + margin;
}

int PreferencesUI::drawAppearance(ButtonDraw3D& buttons, int y) {
  Texts& t = *texts;
  Sprite& figure = *person->sprite;
  const int x = panel.x + margin;
  int ops = drawText(t.appearance, x, y);
  y += heightOf(t.appearance) + labelGap;

  // The portraits: the first pose, then walking two ways at zoom 1.
  AtlasImage* back = assets ? assets->getAtlasImage("pack.png", "personBack100") : nullptr;
  const int backW = back ? back->w : 100;
  const int backH = back ? back->h : 100;
  for (int i = 0; i < 3; i++) {
    const SDL_Rect place{x, y + i * (backH + kPortraitGap), backW, backH};
    if (back && back->texture && camera) {
      const SDL_Rect source{back->x, back->y, back->w, back->h};
      ops += camera->renderCropped(back->texture, &source, &place) ? 1 : 0;
    }
    if (!camera) continue;
    const SDL_Point anchor{place.x + place.w / 2, place.y + place.h - kFigureLift};
    if (i == 0) {
      ops += figure.drawPose(*camera, anchor.x, anchor.y);
      continue;
    }
    const int animation = figure.animation;
    const int direction = figure.direction;
    const float zoom = camera->zoom;
    figure.setAnimation(kPortraitAnimation, kPortraitDirections[i - 1]);
    camera->zoom = 1.0f;
    ops += figure.draw(*camera, anchor, frameTime / 2);
    camera->zoom = zoom;
    figure.setAnimation(animation, direction);
  }
  const int portraitsBottom = y + 3 * backH + 2 * kPortraitGap;

  // The rows: previous arrow, the label centred in its column, next arrow.
  AtlasImage* plus = assets ? assets->getAtlasImage("build.png", "button-plus") : nullptr;
  const int arrowW = plus ? plus->w : 24;
  const int arrowH = plus ? plus->h : 24;
  int labelColumn = 0;
  int labelHeight = 0;
  for (CachedText* label : t.rows) {
    labelColumn = std::max(labelColumn, widthOf(label));
    labelHeight = std::max(labelHeight, heightOf(label));
  }
  const int pitch = std::max(labelHeight, kMinRowHeight);
  const int prevX = x + backW + insetX;
  const int labelX = prevX + arrowW + insetX;
  const int nextX = labelX + labelColumn + insetX;
  int firstShownY = -1;
  for (int row = 0; row < appearanceRowCount; row++) {
    if (!rowShown(row)) continue;
    const int rowY = y + row * pitch;
    if (firstShownY < 0) firstShownY = rowY;
    const int h = std::max(arrowH, heightOf(t.rows[row]));
    ops += drawText(t.rows[row], labelX + (labelColumn - widthOf(t.rows[row])) / 2, rowY + (h - heightOf(t.rows[row])) / 2);
    const int arrowY = rowY + (h - arrowH) / 2;
    const struct {
      int x;
      int code;
      const char* image;
      const char* hoverImage;
    } arrows[] = {{prevX, -(row + 1), "button-minus", "button-minus-hover"}, {nextX, row + 1, "button-plus", "button-plus-hover"}};
    for (const auto& arrow : arrows) {
      SDL_Rect rect{arrow.x, arrowY, arrowW, arrowH};
      const bool over = SDL_PointInRect(&mouse, &rect);
      if (over) {
        hoveredArrow = arrow.code;
        if (pulse > 1.0f) scaleRect(rect, pulse);
      }
      AtlasImage* image = assets ? assets->getAtlasImage("build.png", over ? arrow.hoverImage : arrow.image) : nullptr;
      if (image && image->texture && camera) {
        const SDL_Rect source{image->x, image->y, image->w, image->h};
        ops += camera->renderCropped(image->texture, &source, &rect) ? 1 : 0;
      }
    }
  }
  expandIf(panel.h, portraitsBottom + margin - panel.y);

  // "Done" at the bottom right and "Set random" in the same column at the first shown row.
  const int columnWidth = std::max(widthOf(t.setRandom), widthOf(t.done)) + 2 * insetX;
  expandIf(panel.w, nextX + arrowW + margin + columnWidth + margin - panel.x);
  const int buttonHeight = heightOf(t.done) + 2 * insetY;
  const int columnX = panel.x + panel.w - margin - columnWidth;
  buttons.setColor(kDoneColour.r, kDoneColour.g, kDoneColour.b);
  doneButton = SDL_Rect{columnX, panel.y + panel.h - margin - buttonHeight, columnWidth, buttonHeight};
  ops += buttons.draw(doneButton.x, doneButton.y, doneButton.w, doneButton.h, t.done, &doneHovered);
  if (firstShownY >= 0) {
    SDL_Rect random{columnX, firstShownY, columnWidth, heightOf(t.setRandom) + 2 * insetY};
    if (setRandomHovered && pulse > 1.0f) scaleRect(random, pulse);
    buttons.setPurpleColor();
    ops += buttons.draw(random.x, random.y, random.w, random.h, t.setRandom, &setRandomHovered);
  }
  return ops;
}

int PreferencesUI::drawCurrencyList() {
  // The screen behind the list darkens: a black box blended over everything drawn so far.
  int ops = 0;
  if (camera && camera->renderer) {
    SDL_BlendMode before = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(camera->renderer, &before);
    SDL_SetRenderDrawBlendMode(camera->renderer, SDL_BLENDMODE_BLEND);
    const SDL_Rect screen{0, 0, camera->renderWidth, camera->renderHeight};
    ops += camera->renderCroppedBox(screen, 0, 0, 0, kListDim) ? 1 : 0;
    SDL_SetRenderDrawBlendMode(camera->renderer, before);
  }
  // The currency list takes the pointer: nothing under it counts but the currency button, which closes it.
  const bool overCurrency = currencyHovered;
  resetMouse();
  currencyHovered = overCurrency;
  int widestCode = 0;
  int widestName = 0;
  int codeHeight = 0;
  CachedText* codes[currencyOptionCount];
  CachedText* names[currencyOptionCount];
  for (int i = 0; i < currencyOptionCount; i++) {
    const CurrencyOption& option = kCurrencyOptions[i];
    codes[i] = wordOf(assets, "contextMenu", option.codeComment[0] ? translate(option.code, option.codeComment) : option.code);
    names[i] = wordOf(assets, "thin16silver", option.comment[0] ? translate(option.name, option.comment) : translate(option.name));
    widestCode = std::max(widestCode, widthOf(codes[i]));
    widestName = std::max(widestName, widthOf(names[i]));
    codeHeight = std::max(codeHeight, heightOf(codes[i]));
  }
  const int rowHeight = codeHeight + 2 * insetY;
  const int rowWidth = std::max(currencyButton.w, widestName + kNameRoom + widestCode);
  const SDL_Rect whole{0, 0, camera ? camera->renderWidth : 1 << 14, camera ? camera->renderHeight : 1 << 14};
  ButtonDraw3D rows(camera, whole, mouse.x, mouse.y);
  rows.setGreenColor();
  for (int i = 0; i < currencyOptionCount; i++) {
    const int rx = currencyButton.x + (i / currencyColumnRows) * rowWidth;
    const int ry = currencyButton.y + currencyButton.h + (i % currencyColumnRows) * rowHeight;
    bool over = false;
    ops += rows.draw(rx, ry, rowWidth, rowHeight, nullptr, &over);
    if (over) hoveredCurrency = i;
    ops += drawText(codes[i], rx + insetX, ry + (rowHeight - heightOf(codes[i])) / 2);
    ops += drawText(names[i], rx + widestCode + kCodeGap, ry + (rowHeight - heightOf(names[i])) / 2);
  }
  return ops;
}
