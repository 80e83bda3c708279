// Drawing the selection screen: the sliding map, the title, the close button, the scenario buttons and the details panel.
#include "objects/screens/ScenarioSelector.h"
#include "objects/screens/DetailsPlacement.h"

#include <algorithm>
#include <cmath>

#include "core/Easing.h"
#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/anim/Sprite.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/Texture.h"
#include "core/gfx/UiPalette.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/widgets/WorldOverlays.h"

namespace {

const SDL_Color kTitleColor = palette::kLightText;
// The details panel's backdrop: the map's deep blue, nearly opaque.
const SDL_Color kBackdropShade{14, 26, 52, 225};

// Layout of the buttons and the details panel, in pixels.
enum SelectionLayout : int {
  kMinBoxWidth = 100,
  kBoxPadX = 40,
  kBoxPadY = 20,
  kFigureSpacing = 40,
  kPanelMargin = 8,
  kPanelWrap = 320,
  kFreePlayPanelDrop = 220,
  kBarLength = 145,
  kKnobTravel = 130,
  kKnobSize = 20,
  // The high word of a row starts this far right of the label and low word columns.
  kHighWordX = 165,
  // The details panel's backdrop reaches this far beyond its texts.
  kPanelPad = 6,
  // Between the panel's two columns, when its texts stand in two.
  kColumnGap = 24,
};

CachedText* textOf(AssetManager* assets, const char* collection, const std::string& text, int wrap = 0) {
  if (!assets || text.empty()) return nullptr;
  CachedTextCollection* texts = assets->getCachedTexts(collection, false);
  return texts ? texts->get(text, wrap) : nullptr;
}

int drawAtlas(Camera* camera, AtlasImage* image, int x, int y) {
  if (!image || !image->texture) return 0;
  SDL_Rect src{image->x, image->y, image->w, image->h};
  SDL_Rect dst{x, y, image->w, image->h};
  camera->renderCropped(image->texture, &src, &dst);
  return 1;
}

}  // namespace

int ScenarioSelector::draw(Camera* camera, float dt, SDL_Point mouse, bool leftHeld) {
  TRACE("ScenarioSelector::draw");
  if (!camera) return 0;
  lastCamera = camera;
  hitAreas.clear();
  float savedZoom = camera->zoom;
  camera->zoom = 1.0f;
  int ops = 0;
  int W = camera->renderWidth, H = camera->renderHeight;
  if (slideIn < 1) slideIn = std::min(1.0f, slideIn + 2 * dt);
  int offset = static_cast<int>(easeOutSine(1 - slideIn) * static_cast<float>(H));

  Texture* map = assets ? assets->getTexture("world-map.png") : nullptr;
  int mapW = map ? map->getWidth() : 0, mapH = map ? map->getHeight() : 0;
  SDL_Rect mapRect{W / 2 - mapW / 2, H / 2 - mapH / 2 + offset, mapW, mapH};
  if (map && map->texture) {
    camera->renderCropped(map->texture, nullptr, &mapRect);
    ops++;
  }

  if (!titleText && assets && assets->getFont("main.ttf")) {
    titleText = std::make_unique<CachedText>(camera, assets->getFont("main.ttf"), kTitleColor, "");
    titleText->shadowOffset = 2;
    titleText->setText(
        translate("SELECT SCENARIO", "Shown on top of the screen when starting a new game. Make it ALL CAPS."));
  }
  if (titleText) {
    int top = H / 2 - mapH / 2;
    int y = top - titleText->height - 10 >= 5 ? top - titleText->height - 10 : top + 5;
    ops += titleText->draw(W / 2 - titleText->width / 2, y + offset);
  }

  closeButton.x = mapRect.x + mapRect.w - closeButton.width - 5;
  closeButton.y = mapRect.y + 5;
  if (closeButton.looks) ops += closeButton.draw(*camera);
  closeHovered = closeButton.looks && closeButton.state != BUTTON_IDLE;
  if (closeButton.looks)
    hitAreas.push_back({HitArea::close, 0, SDL_Rect{closeButton.x, closeButton.y, closeButton.width, closeButton.height}, 0});

  if (editorOpen) {
    ops += drawCustomization(camera, dt, mouse, leftHeld);
  } else {
    ops += drawButtons(camera, mapRect, mouse);
  }
  if (entry.active) ops += drawTextInput(entry, *camera, assets, mouse);
  camera->zoom = savedZoom;
  return ops;
}

int ScenarioSelector::drawButtons(Camera* camera, const SDL_Rect& map, SDL_Point mouse) {
  TRACE("ScenarioSelector::drawButtons");
  int ops = 0;
  SDL_Rect screen{0, 0, camera->renderWidth, camera->renderHeight};
  ScenarioButton* hovered = nullptr;
  for (size_t i = 0; i < scenarios.buttons.size(); i++) {
    ScenarioButton& b = *scenarios.buttons[i];
    ButtonDraw3D painter(camera, screen, mouse.x, mouse.y);
    if (b.unlocked) painter.setGreenColor();
    else painter.setRedColor();
    CachedText* label = textOf(assets, "menuhint", b.name);
    int labelW = label ? label->width : 0, labelH = label ? label->height : 0;
    if (b.box.w == 0) {
      b.box.w = std::max(labelW + kBoxPadX, static_cast<int>(kMinBoxWidth));
      b.box.h = labelH + kBoxPadY;
    }
    if (i == 1) {
      const ScenarioButton& first = *scenarios.buttons[0];
      int half = (first.box.w + b.box.w) / 2 + 5;
      if (b.x - first.x < half) b.x = first.x + half;
    }
    b.box.x = map.x + b.x - labelW / 2;
    b.box.y = map.y + b.y;
    b.hovered = false;
    ops += painter.draw(b.box.x, b.box.y, b.box.w, b.box.h, label, &b.hovered);
    hitAreas.push_back({HitArea::scenario, static_cast<int>(i), SDL_Rect{b.box.x, b.box.y, b.box.w, b.box.h}, 0});
    int centreX = b.box.x + b.box.w / 2, bottom = b.box.y + b.box.h;
    if (b.region.id == regionCustom) {
      if (CachedText* mods = textOf(assets, "thin16silver", translate("with optional mods", "play game with mods active")))
        ops += mods->draw(centreX - mods->width / 2, bottom + 1);
    } else {
      int fx = centreX - (b.founderSprites.size() == 2 ? 20 : 0);
      for (Sprite* figure : b.founderSprites) {
        if (figure) ops += figure->draw(*camera, SDL_Point{fx, b.box.y}, 0.0f);
        fx += kFigureSpacing;
      }
      bool completed = !b.completionAchievement.empty() && achievements.holds && achievements.holds(b.completionAchievement);
      if (completed) {
        AtlasImage* tick = assets ? assets->getAtlasImage("build.png", "zelena-stikla") : nullptr;
        CachedText* done = textOf(assets, "thin16silver", translate("completed", "scenario completed"));
        int tickW = tick ? tick->w : 0, tickH = tick ? tick->h : 0, textW = done ? done->width : 0, textH = done ? done->height : 0;
        int x = centreX - (tickW + 5 + textW) / 2;
        ops += drawAtlas(camera, tick, x, bottom + 3 + textH / 2 - tickH / 2);
        if (done) ops += done->draw(x + tickW + 5, bottom + 1);
      }
    }
    if (b.hovered) hovered = &b;
  }
  // The details go over the map after every button, so that no later button is drawn over them.
  detailsRect = SDL_Rect{0, 0, 0, 0};
  if (hovered) ops += drawScenarioAttributes(camera, hovered, map);
  return ops;
}

int ScenarioSelector::drawScenarioAttributes(Camera* camera, ScenarioButton* button, const SDL_Rect& map) {
  TRACE("ScenarioSelector::drawScenarioAttributes");
  if (!button) return 0;
  prepareValues(button);
  int ops = 0;
  CachedText* title = textOf(assets, "menuhint", button->name);
  CachedText* description = textOf(assets, "thin16gold", button->description, kPanelWrap);
  CachedText* date = textOf(assets, "menuhint",
                            translate("Starting date", "scenario parameter. date when the game starts. Keep it short! If too long, "
                                                       "just use the work Start or Beginning") +
                                " " + GameTime(button->startTime).asDateString());
  int titleH = title ? title->height : 0, descriptionH = description ? description->height : 0, dateH = date ? date->height : 0;
  int rowsH = 0, A = 0, B = 0, highW = 0;
  for (int r = 0; r < kScenarioRows; r++) {
    if (rowLabels[r]) rowsH += rowLabels[r]->height, A = std::max(A, rowLabels[r]->width);
    if (rowLowTexts[r]) B = std::max(B, rowLowTexts[r]->width);
    if (rowHighTexts[r]) highW = std::max(highW, rowHighTexts[r]->width);
  }
  int P = titleH + dateH + descriptionH + 16 + rowsH;
  bool freePlay = button->region.id == regionCustom;
  int x0 = map.x + kPanelMargin;
  int y0 = map.y + map.h - P - kPanelMargin + (freePlay ? kFreePlayPanelDrop : 0);
  // The panel sits on a backdrop of its own at the map's lower-left corner, or elsewhere when buttons stand
  // there: it never hides the button it describes nor the close button, and hides no other one while the
  // screen has room for it.
  const int titleW = title ? title->width : 0, descriptionW = description ? description->width : 0;
  const int rowsW = freePlay ? 0 : A + B + kHighWordX + highW, dateW = freePlay || !date ? 0 : date->width;
  int width = std::max({titleW, descriptionW, rowsW, dateW});
  int height = freePlay ? titleH + descriptionH : P;
  SDL_Rect backdrop{x0 - kPanelPad, y0 - kPanelPad, width + 2 * kPanelPad, height + 2 * kPanelPad};
  const SDL_Rect describedBox{button->box.x, button->box.y, button->box.w, button->box.h};
  std::vector<SDL_Rect> never{describedBox}, keepFree;
  for (const auto& other : scenarios.buttons)
    if (other) keepFree.push_back(SDL_Rect{other->box.x, other->box.y, other->box.w, other->box.h});
  if (closeButton.looks) never.push_back(SDL_Rect{closeButton.x, closeButton.y, closeButton.width, closeButton.height});
  const SDL_Rect screen{0, 0, camera->renderWidth, camera->renderHeight};
  const int inset = kPanelMargin - kPanelPad;
  long hidden = 0;
  SDL_Point at = placeDetailsPanel(map, screen, backdrop, inset, never, keepFree, &hidden);
  // With large text the panel grows tall and may hide a button wherever it goes: then its texts stand in two
  // columns, the title and the description beside the date and the rows, a wider and shorter panel that
  // finds room above the buttons. Its bottom starts where the first shape's did.
  bool columns = false;
  if (hidden > 0 && !freePlay) {
    const int leftW = std::max(titleW, descriptionW);
    SDL_Rect wide{backdrop.x, 0, leftW + kColumnGap + std::max(rowsW, dateW) + 2 * kPanelPad,
                  std::max(titleH + descriptionH, dateH + rowsH) + 2 * kPanelPad};
    wide.y = backdrop.y + backdrop.h - wide.h;
    long wideHidden = 0;
    const SDL_Point wideAt = placeDetailsPanel(map, screen, wide, inset, never, keepFree, &wideHidden);
    if (wideHidden < hidden) {
      at = wideAt;
      backdrop = wide;
      columns = true;
    }
  }
  backdrop.x = at.x;
  backdrop.y = at.y;
  x0 = at.x + kPanelPad;
  y0 = at.y + kPanelPad;
  // The date and the rows: under the description, or at the top of the second column.
  const int rowsX = columns ? x0 + std::max(titleW, descriptionW) + kColumnGap : x0;
  const int rowsTop = columns ? y0 : y0 + titleH + descriptionH + 16;
  camera->renderCroppedBox(backdrop, kBackdropShade.r, kBackdropShade.g, kBackdropShade.b, kBackdropShade.a);
  ops += 1;
  detailsRect = backdrop;
  if (title) ops += title->draw(x0, y0);
  if (description) ops += description->draw(x0, y0 + titleH);
  if (freePlay) return ops;
  int y = rowsTop;
  x0 = rowsX;
  if (date) ops += date->draw(x0, y);
  y += dateH;
  camera->setColor(SDL_Color{255, 255, 255, 255});
  for (int r = 0; r < kScenarioRows; r++) {
    CachedText* label = rowLabels[r];
    if (!label) continue;
    int middle = y + label->height / 2;
    ops += label->draw(x0, y);
    if (CachedText* low = rowLowTexts[r]) ops += low->draw(x0 + A + B + 5 - low->width, y);
    int lineX = x0 + A + B + 10;
    camera->drawLine(SDL_Point{lineX, middle}, SDL_Point{lineX + kBarLength, middle});
    // A knob no taller than its row, so that the knobs of neighbouring rows never touch.
    const int knob = std::min<int>(kKnobSize, label->height - 2);
    camera->renderCroppedBox(SDL_Rect{lineX + static_cast<int>(rowValues[r] * static_cast<double>(kKnobTravel)), middle - knob / 2, knob, knob}, 255,
                             255, 255, 255);
    ops += 2;
    if (CachedText* high = rowHighTexts[r]) ops += high->draw(x0 + A + B + kHighWordX, y);
    y += label->height;
  }
  return ops;
}
