// The in-game frame on a software renderer with the game's data: render counts of known frames, the bankruptcy
// screen, the side panel's layout and badges, and the HUD texts' cache.
#include "core/menu/MenuTestUtil.h"

#include "core/app/TempHome.h"
#include "core/Easing.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/DrawTiles.h"
#include "core/gfx/Texture.h"
#include "objects/facility/Facility.h"
#include "objects/shop/Shop.h"
#include "objects/story/Challenge.h"
#include "objects/context/GoalIds.h"
#include "objects/world/World.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class WorldFrame : public ::testing::Test {
protected:
  void SetUp() override {
    rig = std::make_unique<MenuRig>(kW, kH);
    rig->start(false);
    camera = &rig->main->camera;
    world = std::make_unique<World>(20101u);
    world->init(rig->assets.get(), nullptr);
    resetTilesOffset();
  }
  void TearDown() override {
    world.reset();
    resetTilesOffset();
  }
  void startNorthAmerica() {
    for (const auto& button : world->scenarioSelector.scenarios.buttons)
      if (button->region.id == 0) {
        world->saveSlot = 1;
        world->startNewScenario(*button);
        world->screenMode = 0;
        world->globalState.profile.playerSecret = "a rig in the attic";  // its entry stays closed
        world->preferencesUI.close();
        return;
      }
    FAIL() << "no North America scenario";
  }
  int frame(float dt = 0) {
    SDL_SetRenderDrawColor(rig->renderer, 44, 41, 39, 255);
    SDL_RenderClear(rig->renderer);
    return world->draw(camera, dt);
  }
  // The copies of the fixed game-view background over the whole screen.
  int backgroundCopies() {
    Texture* texture = rig->assets->getTexture("menu2.png");
    const int w = texture->getWidth(), h = texture->getHeight();
    int columns = 0, rows = 0;
    for (int x = -50; x < kW; x += w) columns++;
    for (int y = static_cast<int>(h * 50.0f / w - w); y < kH; y += h) rows++;
    return columns * rows;
  }
  // What drawing the text of the collection costs, drawn out of sight.
  int textCost(const char* collection, const std::string& text, int wrap = 0) {
    CachedText* t = rig->assets->getCachedTexts(collection, true)->get(text, wrap);
    return t ? t->draw(-5000, -5000) : -1;
  }
  Uint32 pixel(int x, int y) const { return static_cast<const Uint32*>(rig->surface->pixels)[y * (rig->surface->pitch / 4) + x]; }
  Button& hudButton(int group, int position = 0) {
    int seen = 0;
    for (const auto& button : world->hudButtons)
      if (button->group == group && seen++ == position) return *button;
    throw std::runtime_error("no button");
  }

  static constexpr int kW = 1280;
  static constexpr int kH = 720;
  TempHome home;
  std::unique_ptr<MenuRig> rig;
  Camera* camera = nullptr;
  std::unique_ptr<World> world;
};

TEST_F(WorldFrame, FailureTextsReplaceTheWholeGame) {
  startNorthAmerica();
  const std::string failure = "ERROR: the save file is damaged";
  world->globalState.loadError = failure;
  // The hint bar offers only the way out.
  int drawn = frame();
  EXPECT_EQ(world->mouseHints.actionVerbs, (std::map<int32_t, std::string>{{1, "Exit to main menu"}}));
  EXPECT_EQ(drawn, backgroundCopies() + textCost("twentyone1", failure, kW * 3 / 4) + world->drawMouseActions(camera, 0));
  EXPECT_EQ(hudButton(5).y, 0);  // the side panel was not laid out
  world->globalState.loadError.clear();
  const std::string modError = "Mod \"Fast rigs\" could not be loaded";
  world->globalState.modLoadError = modError;
  drawn = frame();
  EXPECT_EQ(world->mouseHints.actionVerbs, (std::map<int32_t, std::string>{{1, "Close"}}));
  EXPECT_EQ(drawn, backgroundCopies() + textCost("twentyone1", modError, kW * 3 / 4) + world->drawMouseActions(camera, 0));
  // A click takes the mod error away and the game shows again.
  EXPECT_TRUE(world->onMouseDownLeft(SDL_Point{10, 10}));
  EXPECT_TRUE(world->globalState.modLoadError.empty());
  EXPECT_GT(frame(), backgroundCopies());
  EXPECT_GT(hudButton(5).y, 0);
}

TEST_F(WorldFrame, BankruptcyNoteDropsRestsAndFliesApart) {
  startNorthAmerica();
  Texture* note = rig->assets->getTexture("btcnote.png");
  ASSERT_NE(note, nullptr);
  const int pw = note->getWidth(), ph = note->getHeight();
  const int pieces = ((pw + 24) / 25) * ((ph + 24) / 25);
  const int ox = kW / 2 - pw / 2, oy = kH / 2 - ph / 2;
  // A pixel of the note's middle piece column, well inside the picture, and what it looks like there.
  const int sx = (pw / 2 / 25) * 25 + 5, sy = 5;
  unsigned char rgba[4] = {};
  ASSERT_TRUE(note->getPixel(sx, sy, rgba));
  ASSERT_EQ(rgba[3], 255);
  auto showsNotePixel = [&](int x, int y) {
    const Uint32 p = pixel(x, y);
    return std::abs(static_cast<int>((p >> 24) & 255) - rgba[0]) <= 2 && std::abs(static_cast<int>((p >> 16) & 255) - rgba[1]) <= 2 &&
           std::abs(static_cast<int>((p >> 8) & 255) - rgba[2]) <= 2;
  };
  // Non-black pixels left of the note's resting place.
  auto litLeftOfTheNote = [&] {
    int lit = 0;
    for (int y = 0; y < kH; y += 2)
      for (int x = 0; x < ox - 2; x += 2) lit += (pixel(x, y) & 0xFFFFFF00u) != 0;
    return lit;
  };
  CachedText* gameOver = rig->assets->getCachedTexts("twentyone1", true)->get("GAME OVER");
  ASSERT_LT(gameOver->width, pw);
  // t = 1: part-way through the fall; 2.9: in place (the flight starts only after).
  for (float t : {1.0f, 2.9f}) {
    const float dropped = easeInSine((2.9f - t) / 2.9f) * 200;
    const int shift = oy - static_cast<int>(static_cast<float>(oy) - dropped);
    world->bankruptcyTimer = t;
    EXPECT_EQ(frame(0), backgroundCopies() + 1 + pieces) << t;
    EXPECT_FLOAT_EQ(world->bankruptcyTimer, t);
    EXPECT_TRUE(showsNotePixel(ox + sx, oy + sy - shift)) << t;
    EXPECT_EQ(pixel(ox + sx, oy - shift - 3) & 0xFFFFFF00u, 0u) << "black above the note at " << t;
    EXPECT_EQ(litLeftOfTheNote(), 0) << t;
  }
  EXPECT_EQ(oy - static_cast<int>(static_cast<float>(oy) - easeInSine(0) * 200), 0);
  // t = 3.5: the pieces fly away from the centre, spinning, past the note's resting place.
  world->bankruptcyTimer = 3.4f;
  EXPECT_EQ(frame(0.1f), backgroundCopies() + 1 + pieces);
  EXPECT_FLOAT_EQ(world->bankruptcyTimer, 3.5f);
  EXPECT_GT(litLeftOfTheNote(), 0);
  // Leaving takes a click once the screen has run 5 seconds.
  EXPECT_TRUE(world->onMouseDownLeft(SDL_Point{5, 5}));
  world->bankruptcyTimer = 5.1f;
  EXPECT_FALSE(world->onMouseDownLeft(SDL_Point{5, 5}));
}

TEST_F(WorldFrame, GameViewLaysOutThePanelAndTheEffectClockRuns) {
  startNorthAmerica();
  const double clock = world->globalState.effectClock;
  const int first = frame(0.25f);
  EXPECT_GT(first, backgroundCopies());
  EXPECT_DOUBLE_EQ(world->globalState.effectClock, clock + 0.25);
  // Eight window buttons in two rows of four, 57 apart; the fifth starts the second row.
  const int panelX = kW - World::getUIpanelWidth();
  for (int n = 0; n < 8; n++) {
    const Button& button = *world->hudButtons[n];
    EXPECT_EQ(button.x, panelX + 8 + (n % 4) * 57) << n;
    EXPECT_EQ(button.y, world->hudButtons[0]->y + (n / 4) * 57) << n;
  }
  // The speeds in one row, 41 apart, below the date.
  for (int g = 0; g <= 4; g++) {
    EXPECT_EQ(hudButton(g).x, g * 41 + panelX + 19);
    EXPECT_GT(hudButton(g).y, world->hudButtons[4]->y + 57);
  }
  // The collapsed layer panel shows each group's chosen button in column 0 of the group's row; the others
  // are off the screen, out of reach of a click.
  for (int g = 9; g <= 14; g++) {
    EXPECT_EQ(hudButton(g).x, 9) << g;
    EXPECT_EQ(hudButton(g).y, kH - g * 31 + 239) << g;
    EXPECT_LT(hudButton(g, 1).x, -1000) << g;
  }
  // Zooming (as the wheel does) moves the chosen zoom button in the same frame; an open panel shows them all.
  camera->zoom = 3;
  world->displayLayers.panelTimer = 30;
  frame(0.5f);
  EXPECT_FLOAT_EQ(world->displayLayers.panelTimer, 29.5f);
  EXPECT_EQ(world->displayLayers.get(9), 2);
  for (int m = 0; m < 4; m++) {
    EXPECT_EQ(hudButton(9, m).pressed, m == 2) << m;
    EXPECT_EQ(hudButton(9, m).x, 9 + m * 30) << m;
  }
  EXPECT_EQ(hudButton(14, 1).x, 39);
  world->displayLayers.panelTimer = 0.2f;
  frame(0.5f);
  EXPECT_EQ(world->displayLayers.panelTimer, 0);
}

TEST_F(WorldFrame, TargetButtonWearsABadgeUntilTheGoalsWereOpened) {
  startNorthAmerica();
  world->globalState.scenario.challenges.clear();
  frame();  // the first frames lay out texts that later frames reuse
  const int plain = frame();
  // A running challenge adds the badge on the target button (and its line in the challenge list).
  world->globalState.scenario.challenges.push_back(Challenge::createByType(goalNorthAmerica));
  const int badge = 3 + textCost("twentyone0", "1");
  const int withBadge = frame();
  EXPECT_GT(withBadge, plain + badge);
  world->goalsOpened = true;
  EXPECT_EQ(frame(), withBadge - badge);
}

TEST_F(WorldFrame, HudTextsAreLaidOutOnlyWhenWhatTheyShowChanges) {
  startNorthAmerica();
  const int first = frame();
  const int layouts = world->hudTexts.layouts;
  EXPECT_GT(layouts, 0);
  std::vector<Uint32> cached(static_cast<const Uint32*>(rig->surface->pixels),
                             static_cast<const Uint32*>(rig->surface->pixels) + kW * kH);
  EXPECT_EQ(frame(), first);
  EXPECT_EQ(world->hudTexts.layouts, layouts);
  // The same picture as texts built from nothing.
  world->hudTexts = HudTexts();
  EXPECT_EQ(frame(), first);
  EXPECT_EQ(std::memcmp(cached.data(), rig->surface->pixels, cached.size() * 4), 0);
  const int rebuilt = world->hudTexts.layouts;
  EXPECT_EQ(rebuilt, layouts);
  // Cash: the cash text alone; a facility's power: its two row texts.
  world->globalState.finance.usd += 12.5;
  frame();
  EXPECT_EQ(world->hudTexts.layouts, rebuilt + 1);
  world->globalState.getCurrentFacility()->mining.kWafterPER += 1.5;
  frame();
  EXPECT_EQ(world->hudTexts.layouts, rebuilt + 3);
  // A game second later: the date and any coin whose price moved, nothing else.
  const int beforeTick = world->hudTexts.layouts;
  world->globalState.datum += 1;
  frame();
  const int changed = world->hudTexts.layouts - beforeTick;
  EXPECT_GE(changed, 1);
  EXPECT_LE(changed, 1 + static_cast<int>(world->hudTexts.coins.size()));
}

TEST_F(WorldFrame, ModifierBoxBesideThePointer) {
  startNorthAmerica();
  frame();
  const int texts = textCost("thin12silver", "Hold SHIFT to place multiple") + textCost("thin12silver", "Hold CTRL to fill the rack");
  EXPECT_EQ(world->drawModifierBox(camera, SDL_Point{300, 200}), 2 + texts);
  // The box from (327, 220): its outline and, inside, its fill where no icon or text lies.
  EXPECT_EQ(pixel(327, 230), 0x797979FFu);
  EXPECT_EQ(pixel(329, 222), 0x3D3D1FFFu);
  EXPECT_NE(pixel(326, 230), 0x797979FFu);
}

}  // namespace
