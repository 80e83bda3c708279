// The pause window's three pages: scenario complete, the save-failure notice and the pause page with its sliders.
#include "objects/windows/SettingsUI.h"

#include <algorithm>
#include <string>

#include "core/Paths.h"
#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/ImageManager.h"
#include "core/gfx/UiPalette.h"
#include "objects/company/GlobalState.h"
#include "objects/widgets/ButtonDraw3D.h"

namespace {

// The scenario-complete page: the picture's bottom edge below the panel's top, the wrap of the region's text.
constexpr int kPictureBottom = 182;
constexpr int kStoryWrap = 460;

// The won scenario's picture and text by region id; a region not listed takes the last row.
struct WinPicture {
  int region;
  const char* picture;
};
// winPicture searches this table front to back, so if a region id were listed twice the first row
// would win. Ids 0 to 7 each have a row here, so the fallback below only serves ids outside that
// range.
const WinPicture kWinPictures[] = {
    {0, "winNA"}, {1, "winLA"}, {2, "win"}, {3, "winEE"}, {4, "winME"}, {5, "winAsia"}, {6, "winAfrica"}, {7, "winAus"},
};
// winPicture returns this for any region id missing from kWinPictures, for example 8 or -1.
constexpr const char* kOtherRegionPicture = "win";

// The prices written on the Eastern Europe picture beside the player's coin, and where they stand on it.
struct PriceLabel {
  const char* price;
  int x;
};
const PriceLabel kPriceLabels[] = {{"1.30 ", 85}, {"0.50 ", 200}, {"1.50 ", 305}};
// This is measured from the picture's top edge, so the labels move with the picture wherever its
// height places it.
constexpr int kPriceLabelY = 108;

// Picks the closing sentence by region id. Ids without a case get the same sentence as id 0. Two
// cases replace a placeholder after translation, in the translated string, so a translation has to
// keep [NAME] or [COIN] as written.
std::string winText(GlobalState& company) {
  switch (company.scenario.region.id) {
    case 0: return translate("You can keep playing if you wish.");
    case 1: {
      std::string text = translate("[NAME] is coming home.", "NAME is name of a boy (male) who is coming back home from hospital");
      replaceAll(text, "[NAME]", company.profile.playerSecret);
      return text;
    }
    case 2:
      return translate("Your AI will lead the human race into prosperity. You will be remembered as the most important inventor in history.");
    case 3: {
      Coin* coin = company.coinMarket.getCustomCoin();
      std::string text = translate("[COIN] has become legal tender in your country and accepted by merchants worldwide.");
      // Without a custom coin, the placeholder gets a translated generic phrase instead of a coin
      // name.
      replaceAll(text, "[COIN]", coin ? coin->name : translate("Your crypto currency"));
      return text;
    }
    case 4: return translate("You were 467 years old when your spaceship crashed during colonization of Betelgeuse.");
    case 5: return translate("Years later, when Chao decides to retire, he will leave his entire shipping empire for you to run.");
    case 6: return translate("The villagers performed a concert in your honor.");
    case 7: return translate("After your discovery, a virus pandemic would only be mentioned in history books.");
    default: return translate("You can keep playing if you wish.");
  }
}

// The result points at a string literal, so it stays valid for the program's whole run.
const char* winPicture(int region) {
  for (const WinPicture& row : kWinPictures)
    if (row.region == region) return row.picture;
  return kOtherRegionPicture;
}

// Returns null when there are no assets or no collection. Every caller here copes with null
// through heightOf, drawCentred or an if. With centred set, getCentered is used instead of get.
// wrap defaults to 0, as for the titles and price labels on these pages.
CachedText* textOf(AssetManager* assets, const char* collection, const std::string& text, int wrap = 0, bool centred = false) {
  CachedTextCollection* texts = assets ? assets->getCachedTexts(collection, true) : nullptr;
  if (!texts) return nullptr;
  return centred ? texts->getCentered(text, wrap) : texts->get(text, wrap);
}

// A missing text takes no vertical room, so the layout below it still moves on.
int heightOf(const CachedText* text) { return text ? text->height : 0; }

// Draws the text centred across the panel at y; its render operations.
int drawCentred(CachedText* text, const SDL_Rect& panel, int y) {
  // Example: panel.x 100, panel.w 400 and text width 120 put the text's left edge at 100 + 200 -
  // 60 = 240.
  return text ? text->draw(panel.x + panel.w / 2 - text->width / 2, y) : 0;
}

}  // namespace

// Lays the page out from top to bottom. The picture is bottom-aligned at kPictureBottom, coin
// prices go over it, the title and the region's text go below it, and the menu buttons sit at
// bottomMenuTop. Returns the count of render operations.
int SettingsUI::drawScenarioComplete(ButtonDraw3D& buttons) {
  TRACE("SettingsUI::drawScenarioComplete");
  int ops = 0;
  const int region = company->scenario.region.id;
  // This zero-size fallback at the panel's centre means that, without the image, the title still
  // starts at panel.y + kPictureBottom + 10.
  SDL_Rect picture{panel.x + panel.w / 2, panel.y + kPictureBottom, 0, 0};
  if (AtlasImage* image = assets ? assets->getAtlasImage("pack.png", winPicture(region)) : nullptr) {
    // The picture is bottom-aligned. Example: panel.y 50 and image height 150 put its top at 50 +
    // 182 - 150 = 82 and its bottom at 232.
    picture = SDL_Rect{panel.x + panel.w / 2 - image->w / 2, panel.y + kPictureBottom - image->h, image->w, image->h};
    const SDL_Rect source{image->x, image->y, image->w, image->h};
    if (image->texture && camera) ops += camera->renderCropped(image->texture, &source, &picture) ? 1 : 0;
  }
  // Price labels appear only over region 3's picture, and only once the player has a custom coin.
  Coin* coin = region == 3 ? company->coinMarket.getCustomCoin() : nullptr;
  if (coin) {
    for (const PriceLabel& label : kPriceLabels)
      if (CachedText* text = textOf(assets, "thin12", label.price + coin->ticker))
        ops += text->draw(picture.x + label.x - text->width / 2, picture.y + kPriceLabelY);
  }
  // Without the image, picture.h is 0, so below equals panel.y + kPictureBottom.
  const int below = picture.y + picture.h;
  CachedText* title = textOf(assets, "twentyone1", translate("SCENARIO COMPLETE"));
  ops += drawCentred(title, panel, below + 10);
  // The region text starts 10 pixels under the title. With the title at below + 10 and height h,
  // the text starts at below + 20 + h.
  ops += drawCentred(textOf(assets, "thin16silver", winText(*company), kStoryWrap, true), panel, below + 20 + heightOf(title));
  ops += drawMenuButtons(buttons, bottomMenuTop());
  return ops;
}

// Stacks the title, the advice, the save path and a centred "Close without saving" button
// downward, starting two margins below the panel top. Each step adds the previous text's height,
// so a missing text takes no room.
int SettingsUI::drawSaveFailure(ButtonDraw3D& buttons) {
  TRACE("SettingsUI::drawSaveFailure");
  int ops = 0;
  // One margin is left on each side. Example: panel.w 400 and margin 20 give a wrap of 360.
  const int wrap = panel.w - 2 * margin;
  int y = panel.y + 2 * margin;
  CachedText* title = textOf(assets, "contextMenu", translate("SAVING GAME FAILED!"));
  ops += drawCentred(title, panel, y);
  y += heightOf(title) + margin;
  CachedText* advice = textOf(assets, "thin16silver",
                              translate("Please check that the directory exists, you have rights to write to it and you have enough free "
                                        "space on your hard disk. The save file is location is:"),
                              wrap, true);
  ops += drawCentred(advice, panel, y);
  y += heightOf(advice) + spacing;
  // failedSaveSlot is the slot number onPointer stores when a save-and-exit returns nonzero.
  CachedText* path = textOf(assets, "thin12silver", getSavePath(failedSaveSlot), wrap, true);
  ops += drawCentred(path, panel, y);
  y += heightOf(path) + margin;
  CachedText* leave = textOf(assets, "contextMenu", translate("Close without saving"));
  if (leave) {
    // The button's width is the text width plus buttonInsetX on each side, and its height is the
    // text height plus spacing. Hovering it sets mouseOverExit, which onPointer reads. The button
    // is drawn only when its text exists.
    const int width = leave->width + 2 * buttonInsetX;
    buttons.setGreenColor();
    ops += buttons.draw(panel.x + panel.w / 2 - width / 2, y, width, leave->height + spacing, leave, &mouseOverExit);
  }
  ops += drawMenuButtons(buttons, bottomMenuTop());
  return ops;
}

// drawVolumeSlider advances y past each label by reference. The page adds margin + knobSize after
// the first slider, and the menu buttons go two margins below the second knob row.
int SettingsUI::drawPausePage(ButtonDraw3D& buttons) {
  TRACE("SettingsUI::drawPausePage");
  int ops = 0;
  int y = panel.y + 2 * margin;
  ops += drawCentred(titleText, panel, y);
  y += heightOf(titleText) + 2 * margin;
  ops += drawVolumeSlider(sfxLabel, sfxSlider, false, y);
  y += margin + knobSize;
  ops += drawVolumeSlider(musicLabel, musicSlider, true, y);
  ops += drawMenuButtons(buttons, y + knobSize + 2 * margin);
  return ops;
}

// The label is drawn at y, and y then moves below it for the caller too. The knob's position in
// [0, track.w] maps to the volume through volumeFromKnob, and knobForVolume gives the reverse.
int SettingsUI::drawVolumeSlider(CachedText* label, ScrollBar& slider, bool music, int& y) {
  TRACE("SettingsUI::drawVolumeSlider");
  int ops = 0;
  if (label) ops += label->draw(panel.x + margin, y);
  y += heightOf(label) + labelGap;
  // The track is 10 pixels tall and centred on the knob row. It is inset half a knob at each end,
  // so the knob's centre spans exactly track.w. Example: panel.w 400, margin 20 and knobSize 30
  // give track.w 330.
  const SDL_Rect track{panel.x + margin + knobSize / 2, y + knobSize / 2 - 5, panel.w - 2 * margin - knobSize, 10};
  // Without assets there is no volume to show, so only the label is drawn; y has already been
  // advanced.
  if (!assets) return ops;
  int& current = music ? assets->musicVolume : assets->sfxVolume;
  // While syncSliders is set, the knob is moved to the stored volume's position before drawing.
  if (syncSliders) slider.skip(knobForVolume(current, track.w));
  ops += drawSlider(camera, track, slider, mouse, knobSize, textOf(assets, "contextMenu", std::to_string(current)));
  const int volume = volumeFromKnob(slider.position, track.w);
  // This branch runs only when the knob yields a different volume value, so the tick sound plays
  // once per change and not every frame.
  if (volume != current) {
    // The volume follows the knob at once; the settings file gets it when the drag ends.
    if (music) {
      assets->setMusicVolume(volume);
    } else {
      current = volume;
    }
    volumesUnsaved = true;
    assets->playSound("tik.wav", 0, 5);
  }
  return ops;
}

// Clamps the knob into [0, track.w], treating a negative width as 0. It draws a knob-high rail and
// the track, and tracks the pointer's x relative to the track while the slider is dragging or the
// pointer is on the rail. The knob is centred on track.x + position.
int drawSlider(Camera* camera, const SDL_Rect& track, ScrollBar& slider, SDL_Point pointer, int knobSize, CachedText* valueText) {
  TRACE("drawSlider");
  slider.position = std::clamp(slider.position, 0, std::max(track.w, 0));
  slider.maxPosition = track.w;
  const SDL_Rect rail{track.x - knobSize / 2, track.y + track.h / 2 - knobSize / 2, track.w + knobSize, knobSize};
  int ops = 0;
  if (camera) {
    camera->renderCroppedBox(rail, palette::kMediumBlue.r, palette::kMediumBlue.g, palette::kMediumBlue.b, 255);
    camera->renderCroppedBox(track, palette::kBarFrame.r, palette::kBarFrame.g, palette::kBarFrame.b, 255);
    ops += 2;
  }
  if (slider.dragging || SDL_PointInRect(&pointer, &rail)) {
    // Example: track.x 130, track.w 330 and pointer.x 500 give 370, clamped to 330. mouseTarget
    // follows on hover, but position changes only during a drag.
    slider.mouseTarget = std::clamp(pointer.x - track.x, 0, std::max(track.w, 0));
    if (slider.dragging) slider.set(slider.mouseTarget);
  }
  ButtonDraw3D knob(camera, rail, pointer.x, pointer.y);
  ops += knob.draw(track.x + slider.position - knobSize / 2, track.y + track.h / 2 - knobSize / 2, knobSize, knobSize, valueText);
  return ops;
}
