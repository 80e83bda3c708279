// Fans: colour modes, turning frames, the miner colour by parent, an unknown colour drawn white, fan slots of a case.
#include "ViewTestSupport.h"

#include "objects/view/ObjectDraw.h"

namespace {

using view_test::ViewTest;

// Compares only red, green and blue, so a tint with a different alpha still matches.
bool fanSameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST(FanLooks, ColourNamesGiveTintPictureAndSpeed) {
  // With this colour the plain tint in the table is each channel times 160/255, rounded down: 200
  // → 125, 100 → 62, 255 → 160.
  const SDL_Color thing{200, 100, 255, 255};
  struct Case {
    const char* name;
    SDL_Color tint;
    const char* drawnName;
    int speed;
  };
  const Case cases[] = {
      {"_plain_", {125, 62, 160, 255}, "_plain_", 29},  // the thing's tint at 160/255
      {"_rainbow_", {255, 255, 255, 255}, "_rainbow_", 17},
      {"red", {255, 0, 0, 255}, "_glow_", 29},
      {"green", {0, 255, 0, 255}, "_glow_", 29},
      {"teal", {10, 255, 255, 255}, "_glow_", 29},
      {"yellow", {255, 255, 10, 255}, "_glow_", 29},
      {"magenta", {255, 10, 255, 255}, "_glow_", 29},
      {"cycle", {128, 243, 31, 255}, "_glow_", 29},  // t = 0: sin(0), sin(2), sin(4)
      {"violet-ish", {255, 255, 255, 255}, "_glow_", 29},  // a name the game does not know: white
      {"", {255, 255, 255, 255}, "_glow_", 29},
  };
  // Every case is looked up at time 0, so the "cycle" colour is its starting value.
  for (const Case& c : cases) {
    const FanLook look = fanLook(c.name, thing, 0);
    EXPECT_TRUE(fanSameColour(look.tint, c.tint)) << c.name << ": " << int(look.tint.r) << "," << int(look.tint.g) << "," << int(look.tint.b);
    EXPECT_EQ(look.drawnName, c.drawnName) << c.name;
    EXPECT_EQ(look.speed, c.speed) << c.name;
  }
}

TEST(FanLooks, FramesTurnWithTime) {
  struct Case {
    double t;
    int speed, frame;
  };
  // The cases fit whole frames elapsed (t·speed truncated) taken modulo 4. For example, 0.5·17 =
  // 8.5 → 8 → 0, and 0.5·29 → 14 → 2. A negative time keeps C++'s negative remainder: -14 → -2.
  for (const Case& c : {Case{0, 29, 0}, Case{0.5, 29, 2}, Case{0.5, 17, 0}, Case{1, 29, 1}, Case{1, 17, 1}, Case{2, 29, 2},
                        Case{2, 17, 2}, Case{-0.5, 29, -2}})
    EXPECT_EQ(fanFrame(c.t, c.speed), c.frame) << c.t << " at " << c.speed;
  // The region name joins the fan type number, the drawn name and the frame.
  EXPECT_EQ(fanRegion(1, "_glow_", 2), "fans/type1_glow_2");
}

class FanDraw : public ViewTest {};

TEST_F(FanDraw, MinerFanIsGreenInACaseAndYellowAlone) {
  std::unique_ptr<Item> fan = make("fanRGB");
  fan->customData["fanRGB"] = "miner";
  std::unique_ptr<Item> pc = make("caseBlack");
  // The drawn pixel of the middle of the fan picture tells its colour.
  auto centreColour = [this](Item* parent, Item* fanItem) {
    // Clearing first keeps the previous call's fan out of the maxima.
    clear();
    // Zoom 4 enlarges the fan enough to fill the sampled area; it is set back to 1 so later draws
    // use the usual scale.
    camera->zoom = 4;
    const int n = world.drawFan(camera.get(), fanItem, parent, SDL_Rect{100, 100, 200, 200}, 0, SDL_Color{255, 255, 255, 255}, 1);
    camera->zoom = 1;
    EXPECT_EQ(n, 1);
    int r = 0, g = 0, b = 0;
    for (int y = 100; y < 300; y++)
      for (int x = 100; x < 300; x++) {
        const SDL_Color c = pixel(x, y);
        r = std::max<int>(r, c.r);
        g = std::max<int>(g, c.g);
        b = std::max<int>(b, c.b);
      }
    return SDL_Color{static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b), 255};
  };
  // The same "miner" name gives green with a case as parent and yellow with no parent.
  const SDL_Color inCase = centreColour(pc.get(), fan.get());
  EXPECT_GT(inCase.g, 150);
  EXPECT_LT(inCase.r, 60);
  const SDL_Color alone = centreColour(nullptr, fan.get());
  EXPECT_GT(alone.r, 150);
  EXPECT_GT(alone.g, 150);
  EXPECT_LT(alone.b, 60);
  fan->customData["fanRGB"] = "no-such-colour";
  // An unknown name is drawn white, which shows up as both red and blue being high.
  const SDL_Color unknown = centreColour(pc.get(), fan.get());
  EXPECT_GT(unknown.b, 150);
  EXPECT_GT(unknown.r, 150);
}

TEST_F(FanDraw, CaseFansSkipShapesOfOtherOrientationsAndFramesAdvance) {
  std::unique_ptr<Item> pc = make("caseGreen");
  pc->powered = 1;
  pc->animationOffset = 0;
  const Object* type = pc->type();
  for (int orientation = 0; orientation < 4; orientation++) {
    int shapes = 0;
    // A slot counts only if it holds a fan and has a shape for this orientation; -1 marks no
    // shape.
    for (const ObjectSlot& slot : type->slot) shapes += slot.type == itFAN && slot.fanShape[orientation] != -1;
    EXPECT_EQ(world.drawFans(camera.get(), pc.get(), type, pc->contents, SDL_Point{200, 100}, orientation, SDL_Color{255, 255, 255, 255}),
              shapes)
        << orientation;
  }
  // An unpowered case draws no fans at all.
  pc->powered = 0;
  EXPECT_EQ(world.drawFans(camera.get(), pc.get(), type, pc->contents, SDL_Point{200, 100}, 0, SDL_Color{255, 255, 255, 255}), 0);
  // At t = 0 and t = 1/2 s a glowing fan shows frames 0 and 2: two different pictures.
  std::unique_ptr<Item> fan = make("fanRed");
  CopyCapture capture;
  // The capture records the source and destination rectangles of the copy, so the test can tell
  // which atlas frame was used.
  camera->copyCapture = &capture;
  world.drawFan(camera.get(), fan.get(), pc.get(), SDL_Rect{10, 10, 0, 0}, 0, SDL_Color{255, 255, 255, 255}, 1);
  const SDL_Rect frame0 = capture.src;
  world.drawFan(camera.get(), fan.get(), pc.get(), SDL_Rect{10, 10, 0, 0}, 0.5, SDL_Color{255, 255, 255, 255}, 1);
  const SDL_Rect frameHalf = capture.src;
  // Detached so that no later draw writes through a pointer to this local capture.
  camera->copyCapture = nullptr;
  AtlasImage* f0 = assets->getAtlasImage("pack.png", "fans/type1_glow_0");
  AtlasImage* f2 = assets->getAtlasImage("pack.png", "fans/type1_glow_2");
  EXPECT_EQ(frame0.x, f0->x);
  EXPECT_EQ(frame0.y, f0->y);
  // With speed 29, t = 0.5 gives frame 2, matching the frame table above.
  EXPECT_EQ(frameHalf.x, f2->x);
  EXPECT_EQ(frameHalf.y, f2->y);
  EXPECT_EQ(capture.dst.x, 10);
}

}  // namespace
