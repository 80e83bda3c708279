// The object drawing on a software renderer: drawing order and render counts of racks, rigs and cases, tints, job marks.
#include "ViewTestSupport.h"

#include "objects/view/ObjectDraw.h"

#include <algorithm>
#include <vector>

namespace {

using view_test::ViewTest;

constexpr SDL_Color kWhite{255, 255, 255, 255};
const SDL_Point kCentre{320, 260};

class ObjectDraw : public ViewTest {
protected:
  // Draws with the context menu's part recording on and returns the items in drawing order.
  std::vector<Item*> drawnOrder(Item& item, int mode, int* count = nullptr) {
    world.contextMenu.pictureParts.clear();
    world.contextMenu.recordingParts = true;
    const int n = world.drawObject(camera.get(), &item, kCentre, 0, kWhite, mode, nullptr);
    world.contextMenu.recordingParts = false;
    if (count) *count = n;
    std::vector<Item*> order;
    for (const PicturePart& part : world.contextMenu.pictureParts) order.push_back(part.item);
    return order;
  }
  int draw(Item& item, int mode, SDL_Point at = kCentre, int orientation = 0) {
    return world.drawObject(camera.get(), &item, at, orientation, kWhite, mode, nullptr);
  }
};

TEST_F(ObjectDraw, HoldersDrawBackChildrenInOrderThenFront) {
  // A rack with two PCs, and an open frame with an ASIC on top: the holder's back, each child whole, the holder's front.
  struct Case {
    const char* holder;
    const char* child;
  };
  for (const Case& c : {Case{"rack2x1x45U", "caseBlack"}, Case{"frame2x1x45U", "asic-BTC-1"}}) {
    SCOPED_TRACE(c.holder);
    std::unique_ptr<Item> holder = make(c.holder);
    std::unique_ptr<Item> lone = make(c.child);
    const int holderAlone = draw(*holder, drawOnTile);
    const int childAlone = draw(*lone, drawOnTile);
    ASSERT_GE(holderAlone, 1);
    ASSERT_GE(childAlone, 1);
    Item* first = put(*holder, c.child, 0, 0, 0);
    Item* second = put(*holder, c.child, 0, 0, 10);
    int count = 0;
    const std::vector<Item*> order = drawnOrder(*holder, drawOnTile, &count);
    EXPECT_EQ(count, holderAlone + 2 * childAlone);
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(order.front(), holder.get());
    EXPECT_EQ(order[1], first);
    EXPECT_EQ(order[order.size() - 1 - static_cast<size_t>(childAlone)], first);
    EXPECT_EQ(order[order.size() - 1 - static_cast<size_t>(childAlone) + 1], second);
    EXPECT_EQ(order.back(), holder->type()->gfx.foreground(0).texture ? holder.get() : second);
  }
}

TEST_F(ObjectDraw, CaseFansTurnOnlyWhenPowered) {
  std::unique_ptr<Item> pc = make("caseBlack");
  const int unpowered = draw(*pc, drawOnTile);
  int fanSlots = 0;
  for (const ObjectSlot& slot : pc->type()->slot) fanSlots += slot.type == itFAN && slot.fanShape[0] != -1;
  ASSERT_GE(fanSlots, 1);
  pc->powered = 1;
  // Empty fan slots still show plain fans of their shape; a fitted fan too, one picture each.
  EXPECT_EQ(draw(*pc, drawOnTile), unpowered + fanSlots);
  for (size_t i = 0; i < pc->type()->slot.size(); i++)
    if (pc->type()->slot[i].type == itFAN) put(*pc, "fanRed", 0, 0, static_cast<int>(i));
  EXPECT_EQ(draw(*pc, drawOnTile), unpowered + fanSlots);
}

TEST_F(ObjectDraw, HeldPartShowsGreenInsideItsContainer) {
  std::unique_ptr<Item> rack = make("rack2x1x45U");
  Item* pc = put(*rack, "caseBlack", 0, 0, 0);
  // A dark rack: a green child would be the only green on the canvas.
  clear();
  world.drawObject(camera.get(), rack.get(), kCentre, 0, SDL_Color{60, 60, 60, 255}, drawOnTile, nullptr);
  auto greenPixels = [this] {
    int n = 0;
    for (int y = 0; y < kH; y++)
      for (int x = 0; x < kW; x++) {
        const SDL_Color c = pixel(x, y);
        n += c.g > 120 && c.r < 70 && c.b < 70;
      }
    return n;
  };
  EXPECT_EQ(greenPixels(), 0);
  pc->name = "__MAKE_IT_GREEN";
  clear();
  world.drawObject(camera.get(), rack.get(), kCentre, 0, SDL_Color{60, 60, 60, 255}, drawOnTile, nullptr);
  EXPECT_GT(greenPixels(), 50);
}

TEST_F(ObjectDraw, StampedRigFlashesBlueForFiveSecondsThenForgetsIt) {
  std::unique_ptr<Item> pc = make("caseBlue");
  clear();
  draw(*pc, drawInList);
  std::vector<SDL_Color> plain(static_cast<size_t>(kW) * kH);
  for (int y = 0; y < kH; y++)
    for (int x = 0; x < kW; x++) plain[static_cast<size_t>(y) * kW + x] = pixel(x, y);

  world.globalState.effectClock = 100;
  pc->highlightUntil = 102.5;  // half way: green and red at (1 - easeInSine(0.5)) x 255 = 180
  clear();
  draw(*pc, drawInList);
  int checked = 0;
  for (int y = 0; y < kH && checked < 200; y++)
    for (int x = 0; x < kW && checked < 200; x++) {
      const SDL_Color before = plain[static_cast<size_t>(y) * kW + x];
      const SDL_Color after = pixel(x, y);
      if (before.r < 120 || before.a != 255 || (before.r == 30 && before.g == 30 && before.b == 36)) continue;
      EXPECT_NEAR(after.r, before.r * 180 / 255, 2) << x << "," << y;
      EXPECT_EQ(after.b, before.b) << x << "," << y;
      checked++;
    }
  EXPECT_GT(checked, 20);
  EXPECT_EQ(pc->highlightUntil, 102.5);
  world.globalState.effectClock = 102.5;  // the five seconds are over
  draw(*pc, drawInList);
  EXPECT_EQ(pc->highlightUntil, 0);
}

TEST_F(ObjectDraw, MarkingsOfAnAsicStayOutOfLists) {
  std::unique_ptr<Item> asic = make("asic-BTC-1");
  const Object* type = asic->type();
  int shopMarks = 0;
  for (const Marking& m : type->mark) shopMarks += (m.layers & markShop) != 0 && m.gfx.texture;
  const SDL_Rect box{100, 100, 50, 50};
  EXPECT_EQ(drawMarkings(camera.get(), box, type, kWhite, drawInList), 0);
  EXPECT_EQ(drawMarkings(camera.get(), box, type, kWhite, drawFitted), shopMarks);
  // Another part in a list draws its shop layer.
  std::unique_ptr<Item> gpu = make("gpu-10-60-0");
  if (gpu->type() && !gpu->type()->mark.empty()) {
    int gpuShop = 0;
    for (const Marking& m : gpu->type()->mark) gpuShop += (m.layers & markShop) != 0 && m.gfx.texture;
    EXPECT_EQ(drawMarkings(camera.get(), box, gpu->type(), kWhite, drawInList), gpuShop);
  }
}

TEST_F(ObjectDraw, JobMarksFollowWhatWasDrawn) {
  std::unique_ptr<Item> pc = make("caseGreen");
  world.facilityFrame.jobMarks.clear();
  // Nothing pending, not worn out: no mark.
  draw(*pc, drawOnTile);
  EXPECT_TRUE(world.facilityFrame.jobMarks.empty());
  pc->backlog.set(jobSetUpHardware, 30);
  world.facilityFrame.seeThroughAlpha = 50;
  draw(*pc, drawOnTile);
  ASSERT_EQ(world.facilityFrame.jobMarks.count(pc.get()), 1u);
  const JobMark mark = world.facilityFrame.jobMarks[pc.get()];
  EXPECT_EQ(mark.alpha, 50);
  EXPECT_EQ(mark.jobItem, pc.get());
  EXPECT_GT(mark.rect.w, 0);
  // A mark made by the install pass (x = -1) takes the drawn rectangle; a later picture grows it.
  world.facilityFrame.jobMarks[pc.get()].rect.x = -1;
  draw(*pc, drawOnTile);
  EXPECT_EQ(world.facilityFrame.jobMarks[pc.get()].rect.x, mark.rect.x);
  draw(*pc, drawOnTile, SDL_Point{kCentre.x + 40, kCentre.y});
  EXPECT_EQ(world.facilityFrame.jobMarks[pc.get()].rect.w, mark.rect.w + 40);
  // Other modes keep no marks; a picture wholly outside the crop counts nothing and marks nothing.
  world.facilityFrame.jobMarks.clear();
  draw(*pc, drawInList);
  EXPECT_TRUE(world.facilityFrame.jobMarks.empty());
  const SDL_Rect far{0, 0, 10, 10};
  camera->setCropRect(&far);
  EXPECT_EQ(draw(*pc, drawOnTile), 0);
  camera->setCropRect(nullptr);
  EXPECT_TRUE(world.facilityFrame.jobMarks.empty());
}

TEST_F(ObjectDraw, WornOutPartBlinksOnTheBuildScreen) {
  std::unique_ptr<Item> pc = make("caseBlack");
  Item* board = nullptr;
  for (size_t i = 0; i < pc->type()->slot.size(); i++)
    if (pc->type()->slot[i].type == itMotherboard) board = put(*pc, "mboard-atx4-6-1", 0, 0, static_cast<int>(i));
  ASSERT_NE(board, nullptr);
  board->wear = 1;  // switched off: the wear as stored
  struct Case {
    double clock;
    int extra;  // the alert mark while the blink phase (clock x 0.5, fraction) is above 0.3
  };
  world.globalState.effectClock = 0.2;
  const int off = world.drawSlots(camera.get(), 50, 50, pc.get(), kWhite, nullptr);
  for (const Case& c : {Case{0.2, 0}, Case{0.6, 0}, Case{0.7, 1}, Case{1.9, 1}, Case{2.1, 0}}) {
    world.globalState.effectClock = c.clock;
    EXPECT_EQ(world.drawSlots(camera.get(), 50, 50, pc.get(), kWhite, nullptr), off + c.extra) << c.clock;
  }
}

TEST_F(ObjectDraw, WornOutItemPulsesRedInLists) {
  std::unique_ptr<Item> pc = make("caseBlue");
  pc->drawWearOutIcon = true;
  world.globalState.effectClock = 0.5;  // sin(1.5) x 127 + 128 = 254: nearly white
  clear();
  draw(*pc, drawInList);
  int bright = 0;
  for (int y = 0; y < kH; y++)
    for (int x = 0; x < kW; x++) bright += pixel(x, y).b > 150;
  world.globalState.effectClock = 1.57;  // sin(4.71) x 127 + 128 = 1: pure red
  clear();
  draw(*pc, drawInList);
  int blue = 0;
  for (int y = 0; y < kH; y++)
    for (int x = 0; x < kW; x++) blue += pixel(x, y).b > 150;
  EXPECT_GT(bright, 100);
  EXPECT_EQ(blue, 0);
}

TEST_F(ObjectDraw, MotherboardFitsItsLongerSideInLists) {
  std::unique_ptr<Item> board = make("mboard-atx4-6-1");
  const ImageRef& picture = board->type()->gfx.background(0);
  ASSERT_TRUE(picture.hasPicture());
  // The painted box of the board: its longer side is 136 x zoom, grown about the box at the given corner.
  auto paintedBox = [this] {
    SDL_Rect box{kW, kH, 0, 0};
    int right = -1, bottom = -1;
    for (int y = 0; y < kH; y++)
      for (int x = 0; x < kW; x++) {
        const SDL_Color c = pixel(x, y);
        if (c.r == 30 && c.g == 30 && c.b == 36) continue;
        box.x = std::min(box.x, x);
        box.y = std::min(box.y, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
    box.w = right - box.x + 1;
    box.h = bottom - box.y + 1;
    return box;
  };
  camera->zoom = 2;
  clear();
  EXPECT_GE(world.drawMotherboard(camera.get(), board.get(), board->type(), SDL_Point{100, 60}, kWhite, drawInList), 1);
  camera->zoom = 1;
  const SDL_Rect box = paintedBox();
  EXPECT_NEAR(std::max(box.w, box.h), 272, 1);
  const float f = 2.0f * 136 / std::max(picture.w, picture.h);
  EXPECT_NEAR(box.x, 100 - static_cast<int>(picture.w * (f - 2) * 0.5), 1);
  // Any other mode: scale 1, centred on the pointer.
  clear();
  world.drawMotherboard(camera.get(), board.get(), board->type(), SDL_Point{100, 60}, kWhite, drawHeld);
  const SDL_Rect held = paintedBox();
  EXPECT_EQ(std::max(held.w, held.h), std::max(picture.w, picture.h));
}

}  // namespace
