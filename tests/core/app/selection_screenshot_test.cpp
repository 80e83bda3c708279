// Headless shots of the selection screen against its reference; the editor and the game-over scene are written for a look.
#include "core/menu/MenuTestUtil.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "objects/screens/GameOverScreen.h"
#include "objects/screens/ScenarioSelector.h"
#include "support/ScreenShots.h"

#include <gtest/gtest.h>

using namespace screen_shots;

namespace {

// Writes the canvas for a look only.
void saveShot(SDL_Surface* canvas, const std::string& name) { writePng(canvas, shotPath(name)); }

class SelectionShot : public ::testing::Test {
protected:
  void SetUp() override { build(false); }
  // fontsOnWorkers: as the program starts, the fonts the menu does not draw with still building on
  // workers when the screen opens (see MenuRig::start).
  void build(bool fontsOnWorkers) {
    rig = std::make_unique<MenuRig>(1280, 720);
    rig->start(false, fontsOnWorkers);
    held = {"SHIFT", "MINER"};
    queries.holds = [this](const std::string& id) { return held.count(id) != 0; };
    queries.requirementText = [](const std::string&) { return std::string("Earn it"); };
    selector.playSound = [](const std::string&) {};
    selector.moveMouse = [](int, int) {};
    selector.init(rig->assets.get(), queries, nullptr);
    selector.slideIn = 1;
  }
  void frame(SDL_Point mouse, float dt = 0.0f) {
    Camera& camera = rig->main->camera;
    SDL_SetRenderDrawColor(rig->renderer, 44, 41, 39, 255);
    SDL_RenderClear(rig->renderer);
    selector.draw(&camera, dt, mouse, false);
  }
  void northAmericaDetails();

  TempHome home;
  std::unique_ptr<MenuRig> rig;
  std::set<std::string> held;
  AchievementQueries queries;
  ScenarioSelector selector;
};

// The screen as the selection shows it before a start in North America, checked against its reference.
void SelectionShot::northAmericaDetails() {
  held.insert("NA");  // North America completed: the tick under its button
  frame({-10, -10});
  ScenarioButton* america = nullptr;
  for (auto& b : selector.scenarios.buttons)
    if (b->region.id == regionNorthAmerica) america = b.get();
  ASSERT_NE(america, nullptr);
  SDL_Point over{america->box.x + 20, america->box.y + 10};
  frame(over);
  frame(over);
  EXPECT_TRUE(america->hovered);
  // Eastern Europe sits right of Western Europe, at least half their widths plus 5 apart.
  const ScenarioButton& west = *selector.scenarios.buttons[0];
  const ScenarioButton& east = *selector.scenarios.buttons[1];
  EXPECT_GE(east.x - west.x, (west.box.w + east.box.w) / 2 + 5);
  expectMatchesReference(rig->surface, "selection");
}

TEST_F(SelectionShot, MapWithTheDetailsOfNorthAmerica) { northAmericaDetails(); }

// Opened right after the menu's first frame: the fonts it draws with are still building on workers.
class SelectionShotFontsStillBuilding : public SelectionShot {
protected:
  void SetUp() override { build(true); }
};

TEST_F(SelectionShotFontsStillBuilding, MapWithTheDetailsOfNorthAmerica) { northAmericaDetails(); }

// At every text size each region's details take a place on the screen that hides no scenario button nor the
// close button; the shots are written for a look.
class SelectionDetailsAtTextSize : public SelectionShot, public ::testing::WithParamInterface<int> {
protected:
  void SetUp() override {
    if (Storage* settings = getSettings()) settings->setInt("fontScale", GetParam());
    build(false);
  }
};

TEST_P(SelectionDetailsAtTextSize, ThePanelHidesNoButtonAndStaysOnTheScreen) {
  frame({-10, -10});
  const SDL_Rect screen{0, 0, 1280, 720};
  for (auto& hovered : selector.scenarios.buttons) {
    SCOPED_TRACE(hovered->name);
    const SDL_Point over{hovered->box.x + hovered->box.w / 2, hovered->box.y + hovered->box.h / 2};
    frame(over);
    frame(over);
    ASSERT_TRUE(hovered->hovered) << "the pointer at " << over.x << "," << over.y << " hovers no button";
    const SDL_Rect panel = selector.detailsRect;
    ASSERT_GT(panel.w, 0);
    SDL_Rect inside;
    ASSERT_TRUE(SDL_IntersectRect(&panel, &screen, &inside));
    EXPECT_TRUE(SDL_RectEquals(&inside, &panel)) << "the panel runs off the screen: " << panel.x << "," << panel.y << " " << panel.w
                                                 << "x" << panel.h;
    for (auto& other : selector.scenarios.buttons) {
      const SDL_Rect box{other->box.x, other->box.y, other->box.w, other->box.h};
      EXPECT_FALSE(SDL_HasIntersection(&panel, &box)) << "hides " << other->name;
    }
    const SDL_Rect close{selector.closeButton.x, selector.closeButton.y, selector.closeButton.width, selector.closeButton.height};
    EXPECT_FALSE(SDL_HasIntersection(&panel, &close)) << "hides the close button";
    saveShot(rig->surface, "selection-" + std::to_string(GetParam()) + "-" + std::to_string(hovered->region.id));
  }
}

INSTANTIATE_TEST_SUITE_P(TextSizes, SelectionDetailsAtTextSize, ::testing::Values(90, 100, 110, 120));

TEST_F(SelectionShot, EditorAndGameOverForALook) {
  frame({-10, -10});
  selector.openEditor({640, 360});
  for (int i = 0; i < 40; i++) frame({-10, -10}, 0.05f);
  EXPECT_TRUE(selector.editorZoom.finished());
  frame({-10, -10});
  saveShot(rig->surface, "editor");
  // The editor grows to hold its controls and stays on the screen.
  EXPECT_GE(selector.editorRect.x, 0);
  EXPECT_GE(selector.editorRect.y, 0);
  EXPECT_LE(selector.editorRect.x + selector.editorRect.w, 1280);
  EXPECT_LE(selector.editorRect.y + selector.editorRect.h, 720);

  GameOverScreen over;
  gRandom.seedFrom(3);
  over.init(rig->assets.get(), &rig->main->camera, GameOverScreen::modeScene);
  for (int i = 0; i < 70; i++) over.draw(0.1f);
  saveShot(rig->surface, "game_over_scene");
  SDL_Rect zone = over.textZone();
  AtlasImage* fish = rig->assets->getAtlasImage("build.png", "fish");
  ASSERT_NE(fish, nullptr);
  for (int i = 0; i < GameOverScreen::kStars; i++) {
    if (over.pictureScale[i] <= 0) continue;
    SDL_Rect picture{over.points[i].x, over.points[i].y, over.pictureScale[i] * fish->w, over.pictureScale[i] * fish->h};
    EXPECT_FALSE(SDL_HasIntersection(&picture, &zone)) << i;
  }
  over.init(rig->assets.get(), &rig->main->camera, GameOverScreen::modeStarField);
  for (int i = 0; i < 60; i++) over.draw(0.016f);
  saveShot(rig->surface, "game_over_stars");
}

}  // namespace
