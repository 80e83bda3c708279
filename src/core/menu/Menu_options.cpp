// Menu option values: the names of setting values and the live setters stepped by left, right and the wheel.
#include "core/menu/Menu.h"

#include "core/Settings.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"

#include <algorithm>

const std::vector<int> kAudioFrequencies = {11025, 22050, 44100, 48000};
// The width and height lists must stay ascending, because stepThroughList searches them by binary
// search.
const std::vector<int> kWindowWidths = {1280, 1360, 1366, 1367, 1440, 1536, 1600, 1680, 1776, 1792,
                                        1856, 1920, 2048, 2160, 2256, 2560, 2880, 3200, 3840};
const std::vector<int> kWindowHeights = {720,  768,  800,  854,  864,  900,  960,  1000, 1024, 1050,
                                         1080, 1440, 1504, 1536, 1600, 1620, 1728, 1800, 2048, 2160};

namespace {

// A lookup with the small-capitals fallback on, putting the flag back as it was.
std::string translateSmallCaps(const std::string& english, const std::string& comment) {
  bool was = gTranslator.smallCaps;
  // The flag is put back afterwards, so later lookups behave as they did before.
  gTranslator.smallCaps = true;
  std::string text = translate(english, comment);
  gTranslator.smallCaps = was;
  return text;
}

// Steps a value through an ascending list; a value between entries moves to its neighbours.
int stepThroughList(const std::vector<int>& list, int value, int step) {
  if (step > 0) {
    // With the widths, 1700 stepped right finds 1776. At 3840 there is no larger entry, so the
    // value is kept.
    auto it = std::upper_bound(list.begin(), list.end(), value);
    return it == list.end() ? value : *it;
  }
  if (step < 0) {
    // 1700 stepped left finds 1776 first and returns the entry before it, 1680. At 1280 or below,
    // the value is kept.
    auto it = std::lower_bound(list.begin(), list.end(), value);
    if (it == list.end() || it == list.begin()) return value;
    return *(it - 1);
  }
  return value;
}

}  // namespace

std::string Menu::getAutosaveFrequency() const {
  const char* comment = "when to automatic save game";
  // Without assets, the autosave frequency reads as "never".
  switch (assets ? assets->autosaveFrequency : 0) {
    case 1: return translate("start of month", comment);
    case 2: return translate("start of quarter", comment);
    case 3: return translate("start of year", comment);
    default: return translate("never", comment);
  }
}

std::string Menu::getPhoneDelay() const {
  float d = assets ? assets->phoneMessageTypingDelay : 2.0f;
  // A delay above 1 second reads as realistic. Without assets the default is 2, so it reads as
  // realistic too.
  return d > 1.0f ? translate("realistic") : translate("instant");
}

std::string getCursorSizeName(int size) {
  switch (size) {
    // 0 means the system cursor, 2 means big, and any other value reads as small.
    case 0: return translateSmallCaps("use system cursor", "Mouse pointer");
    case 2: return translateSmallCaps("big", "Mouse pointer");
    default: return translateSmallCaps("small", "Mouse pointer");
  }
}

std::string getFPSsettingName(int mode) {
  switch (mode) {
    case 0: return translateSmallCaps("never", "");
    case 1: return translateSmallCaps("always", "");
    // Any mode other than 0 or 1 reads as "if under 60".
    default: return translateSmallCaps("if under 60", "");
  }
}

std::string getFontSizeName(int percent) {
  switch (percent) {
    case 90: return translateSmallCaps("Small", "font size");
    case 110: return translateSmallCaps("Large", "font size");
    case 120: return translateSmallCaps("Extra large", "font size");
    // 100 and any unlisted percent read as Normal.
    default: return translateSmallCaps("Normal", "font size");
  }
}

void Menu::updateMusicVolume(int step) {
  TRACE("Menu::updateMusicVolume");
  if (assets) assets->changeMusicVolume(musicVolume, step);
  else musicVolume = std::clamp(musicVolume + step, 0, 100);
  if (MenuItem* item = getCurrentMenuItem()) item->setValue(std::to_string(musicVolume) + "%");
}

void Menu::updateSfxVolume(int step) {
  TRACE("Menu::updateSfxVolume");
  if (assets) assets->changeSfxVolume(sfxVolume, step);
  else sfxVolume = std::clamp(sfxVolume + step, 0, 100);
  if (MenuItem* item = getCurrentMenuItem()) item->setValue(std::to_string(sfxVolume) + "%");
}

void Menu::updateAudioFrequency(int step) {
  TRACE("Menu::updateAudioFrequency");
  int old = audioFreq;
  audioFreq = 48000;
  auto it = std::find(kAudioFrequencies.begin(), kAudioFrequencies.end(), old);
  // A stored rate found in the list moves to its neighbour: 22050 stepped left gives 11025, and
  // 44100 stepped right gives 48000. A rate not in the list becomes 48000.
  if (it != kAudioFrequencies.end()) {
    size_t i = static_cast<size_t>(it - kAudioFrequencies.begin());
    if (step < 0 && i > 0) audioFreq = kAudioFrequencies[i - 1];
    else if (step > 0 && i + 1 < kAudioFrequencies.size()) audioFreq = kAudioFrequencies[i + 1];
  }
  if (MenuItem* item = getCurrentMenuItem()) item->valueText.setText(std::to_string(audioFreq));
}

void Menu::updateWindowWidth(int step) {
  TRACE("Menu::updateWindowWidth");
  int value = stepThroughList(kWindowWidths, windowW, step);
  // Values at either end of the list return early, so the item is not redrawn.
  if (value == windowW) return;
  windowW = value;
  if (MenuItem* item = getCurrentMenuItem()) item->setValue(std::to_string(windowW));
}

void Menu::updateWindowHeight(int step) {
  TRACE("Menu::updateWindowHeight");
  int value = stepThroughList(kWindowHeights, windowH, step);
  if (value == windowH) return;
  windowH = value;
  if (MenuItem* item = getCurrentMenuItem()) item->setValue(std::to_string(windowH));
}

void Menu::updateWheelSpeed(int step) {
  TRACE("Menu::updateWheelSpeed");
  if (!assets) return;
  // Wheel speed has no bounds, so stepping below 0 gives the negative speeds that the page 44 hint
  // describes. Each step is saved at once.
  assets->wheelSpeed += step;
  if (MenuItem* item = getCurrentMenuItem()) item->valueText.setText("< " + std::to_string(assets->wheelSpeed) + " >");
  Storage* settings = getSettings();
  settings->setInt("wheelSpeed", assets->wheelSpeed);
  saveSettings(settings);
}

void Menu::updateEdgeScroll(int step) {
  TRACE("Menu::updateEdgeScroll");
  if (!assets) return;
  // Edge scroll never goes below 0, and each step is saved at once.
  assets->edgeScroll = std::max(0, assets->edgeScroll + step);
  if (MenuItem* item = getCurrentMenuItem()) item->valueText.setText("< " + std::to_string(assets->edgeScroll) + " >");
  Storage* settings = getSettings();
  settings->setInt("edgeScroll", assets->edgeScroll);
  saveSettings(settings);
}
