// The HUD buttons: the window buttons, the speeds and the display layers, what each click does, and the layer numbers.
#include "objects/world/World.h"

#include <cmath>

#include "core/KeyBindings.h"
#include "core/KeyNames.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "objects/facility/Facility.h"
#include "objects/facility/Tile.h"
#include "objects/shop/Shop.h"

namespace {

// Seconds the layer panel stays expanded after a click or a layer key.
constexpr float kLayerPanelSeconds = 30;

// The window buttons, in their order on the panel.
struct MainButtonRow {
  // Asset key handed to loadMainMenuButton when the button's picture is loaded.
  const char* key;
  // HUD group the button is filed under; the phone and target rows use their own groups, and the
  // rest share hudGroupMain.
  int group;
  const char* title;
  // Translator's comment for the title; every row has one, so the title always goes through the
  // two-argument translate.
  const char* titleComment;
  const char* description;
  // Translator's comment for the description; null rows are translated through the one-argument
  // translate by translated().
  const char* descriptionComment;
  // World member run on click; the settings row leaves it null and gets a lambda calling
  // onButtonSettings(true) instead.
  void (World::*action)();
};

// initButtons appends these buttons to hudButtons in this order, ahead of the five speed buttons
// and the layer buttons.
const MainButtonRow kMainButtons[] = {
    {"shop", hudGroupMain, "Shop", "button that opens the shop screen. Preferably a noun.", "Use the shop to buy mining hardware and other items.", nullptr, &World::onButtonShop},
    {"garage", hudGroupMain, "Garage", "button that opens the garage screen.", "Store bought items until you put them in production. Also used to transfer items between facilities.", nullptr, &World::onButtonGarage},
    {"coins", hudGroupMain, "Coins", "button that opens the coins screen.", "Coin market and mining stats", nullptr, &World::onButtonCoinmarket},
    {"phone", hudGroupPhone, "Phone", "button that opens the Phone screen.", "Messages and apps", "Phone description", &World::onButtonPhone},
    {"hr", hudGroupMain, "Human Resources", "button that opens the HR screen.", "Hire and manage people.", "HR screen description", &World::onButtonHR},
    {"marketing", hudGroupMain, "Marketing", "button that opens the marketing screen.", "Cryptocurrency promotion and hype", "Marketing screen description", &World::onButtonMarketing},
    {"target", hudGroupTarget, "Scenario Target", "button that opens the scenario target/objective screen.", "Show progress towards the goal of the current scenario", "Scenario Target button description", &World::onButtonTarget},
    {"settings", hudGroupMain, "Settings", "button that opens the settings screen.", "Audio volume, Save game, Exit", "Settings button description", nullptr},
};

// Indexed by speed button number 0 to 4, which is also the button's group and the index into
// kGameSpeeds in onButtonSpeed.
const char* const kSpeedDescriptions[5] = {
    "Speed: 0x (paused)",
    "Speed: 1x (real time)",
    "Speed: 60x (1 second real = 1 minute in game)",
    "Speed: 3600x (1 second real = 1 hour in game)",
    "Speed: 28800x (1 second real = 8 hours in game)",
};

// The layer buttons in creation order: group, value, icon, tooltip, translator's comment, shortcut key.
struct LayerButtonRow {
  int group;
  // Position of the button inside its group, counted from 0. Within each group the rows are
  // consecutive and ordered by this value, and toggleLayer depends on that when it re-presses
  // buttons by counting positions.
  int value;
  const char* icon;
  const char* tooltip;
  const char* comment;
  // Settings key of the keyboard binding shown on the button, or null for no shortcut text.
  const char* shortcutKey;
};

// Each row becomes one button through initLayerButton. The button with value 0 in each group
// starts pressed.
const LayerButtonRow kLayerButtons[] = {
    {hudGroupZoom, 0, "zoomsingle", "Zoom 1x", nullptr, nullptr},
    {hudGroupZoom, 1, "zoomdouble", "Zoom 2x", nullptr, nullptr},
    {hudGroupZoom, 2, "zoomtriple", "Zoom 3x", nullptr, nullptr},
    {hudGroupZoom, 3, "zoomquad", "Zoom 4x", nullptr, nullptr},
    {hudGroupNumbers, 0, "hash", "Numbers overlay: no numbers", nullptr, nullptr},
    {hudGroupNumbers, 1, "degree", "Numbers overlay: temperature in degrees", nullptr, "keyHEAT"},
    {hudGroupNumbers, 2, "percent", "Numbers overlay: dust factor percentages", nullptr, "keyDUST"},
    {hudGroupNumbers, 3, "db", "Numbers overlay: noise in decibels", nullptr, "keyNOISE"},
    {hudGroupFloor, 0, "tile", "Regular tile graphics", "Floor tiles. Show regular tile image.", nullptr},
    {hudGroupFloor, 1, "heat", "Temperature color gradient", "Floor tiles. Show different colors based on temperature", "keyHEAT"},
    {hudGroupFloor, 2, "dust", "Dust color gradient", "Floor tiles. Show different colors based on amount of dust", "keyDUST"},
    {hudGroupFloor, 3, "noise", "Noise color gradient", "Floor tiles. Show different colors based on noise level", "keyNOISE"},
    {hudGroupObjects, 0, "chair", "Show objects", nullptr, nullptr},
    {hudGroupObjects, 1, "shade", "Show object placeholders", nullptr, nullptr},
    {hudGroupObjects, 2, "empty", "Hide objects", nullptr, nullptr},
    {hudGroupPeople, 0, "person", "Show people", nullptr, nullptr},
    {hudGroupPeople, 1, "empty", "Hide people", nullptr, nullptr},
    {hudGroupWalls, 0, "walls", "Show background walls", nullptr, nullptr},
    {hudGroupWalls, 1, "empty", "Hide all walls", nullptr, nullptr},
};

// A null comment selects the one-argument translate overload rather than passing a null comment
// along.
std::string translated(const char* text, const char* comment) { return comment ? translate(text, comment) : translate(text); }

}  // namespace

// Scans every binding slot and keeps the last one whose settings key matches. The key comes from
// the current bindings, or from the slot's default when keys is null. With no match the code stays
// 0 and is still passed to getName. For example, "keySPEED2" yields "Shortcut:" plus the name of
// the key bound to that slot.
std::string World::shortcutText(const std::string& settingsKey) const {
  int code = 0;
  for (int slot = 0; slot < KeyBindings::kSlots; slot++) {
    const char* name = keyBindingSlots[slot].settingsKey;
    if (name && settingsKey == name) code = keys ? keys->keys[slot] : keyBindingSlots[slot].defaultKey;
  }
  return translate("Shortcut:", "keyboard shortcut. If too long, you can use the word: KEYBOARD") + " " + gKeyNameTable.getName(code);
}

// Clears hudButtons first, so a repeated call rebuilds the panel instead of duplicating it. The
// order is window buttons, then speed buttons, then layer buttons.
void World::initButtons() {
  TRACE("World::initButtons");
  hudButtons.clear();
  for (const MainButtonRow& row : kMainButtons) {
    auto button = std::make_unique<Button>();
    button->group = row.group;
    button->title = translate(row.title, row.titleComment);
    button->description = translated(row.description, row.descriptionComment);
    button->loadMainMenuButton(assets, row.key);
    if (row.action) {
      auto action = row.action;
      // The member pointer is captured by value so each button calls its own row's action. The
      // click handler returns 0.
      button->onClick = [action](World& world, Button&) {
        (world.*action)();
        return 0;
      };
    } else {
      button->onClick = [](World& world, Button&) {
        world.onButtonSettings(true);
        return 0;
      };
    }
    hudButtons.push_back(std::move(button));
  }
  // Five speed buttons whose group is their index, 0 to 4.
  for (int i = 0; i < 5; i++) {
    auto button = std::make_unique<Button>();
    button->group = i;
    button->title = translate(i == 0 ? "Stop simulation" : "Set simulation speed", "button");
    button->description = translate(kSpeedDescriptions[i]);
    button->shortcut = shortcutText("keySPEED" + std::to_string(i));
    button->loadSpeedButton(assets, i);
    button->onClick = [i](World& world, Button&) {
      world.onButtonSpeed(i);
      return 0;
    };
    // Only the 1x button starts pressed; this sets the look alone and does not touch the clock
    // speed.
    button->setPressed(i == 1);
    hudButtons.push_back(std::move(button));
  }
  for (const LayerButtonRow& row : kLayerButtons) {
    // The returned pointer stays valid after later push_backs, because the vector holds
    // unique_ptrs and the Button itself never moves.
    Button* button = initLayerButton(row.group, row.icon, translated(row.tooltip, row.comment), row.value);
    if (row.shortcutKey) button->shortcut = shortcutText(row.shortcutKey);
  }
}

// Builds one layer button and appends it to hudButtons. Only value 0 starts pressed;
// displayLayers.selected is left unchanged here. Returns a pointer that hudButtons keeps owning.
Button* World::initLayerButton(int group, const std::string& iconKey, const std::string& tooltip, int value) {
  TRACE("World::initLayerButton");
  auto button = std::make_unique<Button>();
  button->group = group;
  button->title = tooltip;
  button->loadLayerButton(assets, iconKey);
  button->setPressed(value == 0);
  // The handler captures group and value, and passes the clicked button so onButtonLayer can press
  // it alone within its group.
  button->onClick = [group, value](World& world, Button& clicked) {
    world.onButtonLayer(group, value, clicked);
    return 0;
  };
  hudButtons.push_back(std::move(button));
  return hudButtons.back().get();
}

// Indices outside 0 to 4 are ignored. Among the buttons whose group lies in the speed range, only
// the one whose group equals index is pressed. The clock then takes the matching kGameSpeeds
// entry.
void World::onButtonSpeed(int index) {
  TRACE("World::onButtonSpeed");
  if (index < 0 || index > 4) return;
  for (const auto& button : hudButtons)
    if (button->group >= hudGroupSpeed0 && button->group <= hudGroupSpeed4) button->setPressed(button->group == index);
  globalState.clock.speed = kGameSpeeds[index];
}

void World::onButtonLayer(int group, int value, Button& clicked) {
  TRACE("World::onButtonLayer");
  // While the panel is collapsed (timer exactly 0), a click only expands it for kLayerPanelSeconds
  // and selects nothing, so it takes a second click to pick a layer.
  if (displayLayers.panelTimer == 0) {
    displayLayers.panelTimer = kLayerPanelSeconds;
    return;
  }
  displayLayers.selected[group] = value;
  Facility* facility = globalState.getCurrentFacility();
  if (group == hudGroupZoom && camera && facility) {
    // The facility point under the screen centre stays there.
    const int z = static_cast<int>(camera->zoom);
    const SDL_Rect before = getFacilityDrawRect(*camera, *facility);
    // Zoom level is value + 1, so the "Zoom 3x" button (value 2) sets zoom 3.
    const int zNew = value + 1;
    camera->zoom = static_cast<float>(zNew);
    const SDL_Rect after = getFacilityDrawRect(*camera, *facility);
    const int hw = camera->renderWidth / 2, hh = camera->renderHeight / 2;
    if (z > 0) {
      // The old offset of the facility rect from the centre is scaled by zNew / z, and the view
      // moves by the difference from the new offset. Example: hw = 400, before.x = 100, z = 1,
      // zNew = 2, after.x = 100 gives viewX += 300 * 2 − 300 = 300. The Y axis uses the opposite
      // sign.
      camera->viewX = static_cast<int>(camera->viewX + static_cast<double>(hw - before.x) * zNew / z - (hw - after.x));
      camera->viewY = static_cast<int>(camera->viewY - (static_cast<double>(hh - before.y) * zNew / z - (hh - after.y)));
    }
  }
  // Within the group, only the clicked button ends up pressed.
  for (const auto& button : hudButtons)
    if (button->group == group) button->setPressed(button.get() == &clicked);
}

// kind sets the numbers layer and the floor layer together, and the objects layer switches to
// placeholders. For example, 1 selects degrees and the heat gradient. If all three already show
// that state, all three go back to 0. The panel is also kept open for kLayerPanelSeconds.
void World::toggleLayer(int kind) {
  TRACE("World::toggleLayer");
  DisplayLayers& layers = displayLayers;
  const bool off = layers.get(hudGroupNumbers) == kind && layers.get(hudGroupFloor) == kind &&
                   layers.get(hudGroupObjects) == layerObjectsPlaceholders;
  layers.selected[hudGroupNumbers] = off ? 0 : kind;
  layers.selected[hudGroupFloor] = off ? 0 : kind;
  layers.selected[hudGroupObjects] = off ? 0 : layerObjectsPlaceholders;
  // position counts buttons within a run of equal groups. It matches a button's value only because
  // kLayerButtons lists each group consecutively from value 0.
  int position = 0, group = -1;
  for (const auto& button : hudButtons) {
    if (button->group != group) {
      group = button->group;
      position = 0;
    }
    if (group == hudGroupNumbers || group == hudGroupFloor || group == hudGroupObjects)
      button->setPressed(position == layers.get(group));
    position++;
  }
  layers.panelTimer = kLayerPanelSeconds;
}

// A nonzero overlayOverride takes priority over the numbers layer. Only temperature, noise and
// dust push a number; any other kind returns without adding one. A null tile or facility still
// pushes 0. The value is truncated toward zero and placed at the tile rect's centre, so {10, 20,
// 64, 32} gives (42, 36).
void World::addLayerNumber(Facility* facility, Tile* tile, const SDL_Rect& tileRect, int x, int y) {
  const int kind = displayLayers.overlayOverride != 0 ? displayLayers.overlayOverride : displayLayers.get(hudGroupNumbers);
  double value = 0;
  switch (kind) {
    case layerTemperature: value = tile ? tile->getTemperature(globalState.scenario.region.climate, true) : 0; break;
    case layerNoise: value = tile ? tile->getNoise() : 0; break;
    case layerDust: value = facility ? facility->getTileDust(x, y) : 0; break;
    default: return;
  }
  facilityFrame.layerNumbers.push_back(LayerNumber{tileRect.x + tileRect.w / 2, tileRect.y + tileRect.h / 2, static_cast<int32_t>(value)});
}

void World::onButtonSettings(bool withSound) {
  TRACE("World::onButtonSettings");
  // When withSound is false the window opens quietly; either way it opens at the menu pointer.
  windowHost.open({.window = windowPause, .at = menuPointer(), .quiet = !withSound});
}

// The window buttons open their windows as every window does: through the host's open request.

void World::onButtonShop() { windowHost.open({.window = windowShop}); }

void World::onButtonGarage() { windowHost.open({.window = windowGarage}); }

void World::onButtonCoinmarket() { windowHost.open({.window = windowCoinMarket}); }

void World::onButtonPhone() {
  TRACE("World::onButtonPhone");
  // Unlike the other buttons, the phone opens through showPhone rather than directly through the
  // host.
  showPhone(7, 0);
}

// HR, marketing and target open at the menu pointer; shop, garage and coins pass no position.
void World::onButtonHR() { windowHost.open({.window = windowHiring, .at = menuPointer()}); }

void World::onButtonMarketing() {
  windowHost.open({.window = windowMarketing, .at = menuPointer()});
}

void World::onButtonTarget() { windowHost.open({.window = windowGoals, .at = menuPointer()}); }
