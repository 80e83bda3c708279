// Rising labels and the heat-update line: where a label stands over its life, when it goes, and the heat queue's line.
#include "OverlayTestSupport.h"

#include <cmath>

#include "core/Easing.h"
#include "objects/facility/Facility.h"

using namespace overlay_test;

namespace {

class Overlays : public ViewScreen {
protected:
  // The picture of the label's text drawn by hand where it should stand at that age.
  std::vector<Uint32> expectedAt(const FloatingText& label, float age) {
    clear();
    CachedText* t = text("contextMenu", label.text);
    const double p = std::min(static_cast<double>(age / label.duration), 1.0);
    t->draw(static_cast<int>(label.x - static_cast<float>(t->width) / 2),
            static_cast<int>(easeOutBack(p) * label.rise + label.y - t->height));
    return picture();
  }
};

TEST(FloatingTextRecord, MadeAtAPointWithItsDefaults) {
  FloatingText label(SDL_Point{100, 200}, "contextMenu");
  EXPECT_EQ(label.text, "");
  EXPECT_EQ(label.font, "contextMenu");
  EXPECT_EQ(label.x, 100.0f);
  EXPECT_EQ(label.y, 200.0f);
  EXPECT_EQ(label.rise, -30.0f);
  EXPECT_EQ(label.duration, 1.0f);
  EXPECT_EQ(label.age, 0.0f);
}

TEST_F(Overlays, LabelRisesOvershootsAndGoesAtTheEndOfItsDuration) {
  FloatingText label(SDL_Point{100, 200}, "contextMenu");
  label.text = "$ +120.00";
  world.floatingTexts.push_back(label);
  CachedText* t = text("contextMenu", label.text);
  // Frame times and the age after each; the label stays until its age reaches the duration.
  struct Step {
    float dt;
    float age;
    bool remains;
  };
  const Step steps[] = {{0.0f, 0.0f, true}, {0.25f, 0.25f, true}, {0.5f, 0.75f, true}, {0.25f, 1.0f, false}};
  for (const Step& s : steps) {
    clear();
    const int count = world.drawFloatingTexts(&camera, s.dt);
    EXPECT_EQ(count, pieces(t)) << s.age;  // drawn in every frame, the last one included
    const std::vector<Uint32> drawn = picture();
    EXPECT_EQ(drawn, expectedAt(label, s.age)) << s.age;
    EXPECT_EQ(world.floatingTexts.size(), s.remains ? 1u : 0u) << s.age;
  }
  // The first frame stands with its bottom at the point, the last 30 pixels higher; in between it overshoots.
  EXPECT_EQ(static_cast<int>(easeOutBack(0) * -30 + 200), 200);
  EXPECT_EQ(static_cast<int>(easeOutBack(1) * -30 + 200), 170);
  EXPECT_LT(easeOutBack(0.75) * -30 + 200, 170);
  EXPECT_EQ(world.drawFloatingTexts(&camera, 0.1f), 0);
}

TEST_F(Overlays, ExpiredLabelsGoAndTheRestKeepTheirOrder) {
  const char* words[] = {"first", "second", "third"};
  const float ages[] = {0.97f, 0.0f, 0.99f};
  for (int i = 0; i < 3; i++) {
    FloatingText label(SDL_Point{50 + 100 * i, 300}, "contextMenu");
    label.text = words[i];
    label.age = ages[i];
    world.floatingTexts.push_back(label);
  }
  FloatingText instant(SDL_Point{10, 10}, "contextMenu");
  instant.text = "now";
  instant.duration = 0;  // drawn once at its end position, then gone; no division by its zero duration
  world.floatingTexts.push_back(instant);
  world.drawFloatingTexts(&camera, 0.05f);
  ASSERT_EQ(world.floatingTexts.size(), 1u);
  EXPECT_EQ(world.floatingTexts[0].text, "second");
  world.floatingTexts.push_back(FloatingText(SDL_Point{0, 0}, "contextMenu"));
  world.floatingTexts.back().text = "later";
  world.drawFloatingTexts(&camera, 0.96f);
  ASSERT_EQ(world.floatingTexts.size(), 1u);
  EXPECT_EQ(world.floatingTexts[0].text, "later");
}

TEST_F(Overlays, LabelsAgeAndGoEvenWithoutTheirTexts) {
  assets.textCollections.erase("contextMenu");
  world.floatingTexts.push_back(FloatingText(SDL_Point{1, 1}, "contextMenu"));
  EXPECT_EQ(world.drawFloatingTexts(&camera, 0.6f), 0);
  EXPECT_EQ(world.floatingTexts.size(), 1u);
  world.drawFloatingTexts(&camera, 0.6f);
  EXPECT_TRUE(world.floatingTexts.empty());
}

TEST_F(Overlays, HeatLineTellsTheQueueAndRunsTheWork) {
  Facility facility;
  facility.setSize(8, 8, 6);
  uint32_t now = 0;
  world.hintBar.heatTicks = [&now] { return now; };  // the clock stands: the budget never runs out
  EXPECT_EQ(world.drawHeatUpdate(&camera, &facility), 0);
  EXPECT_EQ(world.hintBar.heat.get(), nullptr);  // nothing queued: not even made

  struct Case {
    int tiles;
    std::string text;
  };
  const Case cases[] = {{1, "Updating heat: 1 tile remaining"}, {2, "Updating heat: 2 tiles remaining"},
                        {17, "Updating heat: 17 tiles remaining"}};
  for (const Case& c : cases) {
    for (int i = 0; i < c.tiles; i++) facility.heatUpdater.addSource(GridLocation{i % 8, i / 8});
    ASSERT_EQ(static_cast<int>(facility.heatUpdater.count()), c.tiles);
    clear();
    const int count = world.drawHeatUpdate(&camera, &facility);
    ASSERT_NE(world.hintBar.heat.get(), nullptr);
    EXPECT_EQ(world.hintBar.heat->text, c.text);
    EXPECT_EQ(count, pieces(world.hintBar.heat.get())) << c.tiles;
    EXPECT_EQ(world.hintBar.heat->color.r, 250);
    EXPECT_EQ(facility.heatUpdater.count(), 0u) << c.tiles;  // the frame's work emptied the queue
  }

  // Placed below the top bar's cash text when there is one, else 8 pixels from the top.
  facility.heatUpdater.addSource(GridLocation{1, 1});
  clear();
  world.drawHeatUpdate(&camera, &facility);
  const std::vector<Uint32> top = picture();
  clear();
  world.hintBar.heat->draw(5, 8);
  EXPECT_EQ(picture(), top);
  CachedText* cash = text("twentyone1", "$ 1,000");
  world.hintBar.cashText = cash;
  facility.heatUpdater.addSource(GridLocation{1, 1});
  clear();
  world.drawHeatUpdate(&camera, &facility);
  const std::vector<Uint32> below = picture();
  clear();
  world.hintBar.heat->draw(5, cash->height + 8);
  EXPECT_EQ(picture(), below);
}

TEST_F(Overlays, HeatWorkKeepsToItsBudget) {
  Facility facility;
  facility.setSize(8, 8, 6);
  uint32_t now = 0;
  world.hintBar.heatTicks = [&now] { return now += 4; };  // every reading 4 ms later
  for (int x = 0; x < 8; x++)
    for (int y = 0; y < 8; y++) facility.heatUpdater.addSource(GridLocation{x, y});
  world.drawHeatUpdate(&camera, &facility);
  const size_t left = facility.heatUpdater.count();
  EXPECT_GT(left, 0u);
  EXPECT_LT(left, 64u);
  EXPECT_EQ(world.drawHeatUpdate(nullptr, nullptr), 0);
}

}  // namespace
