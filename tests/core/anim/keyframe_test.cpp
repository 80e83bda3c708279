// Keyframe insertion, lookup, animation switching and the interpolated draw plan of animated sprites.
#include "core/anim/AnimatedSprite.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds keyframes on the heap and hands the raw pointers to the add calls; they are not deleted
// here.
FramePosition* pos(int frame, int x, int y = 0, bool visible = true) { return new FramePosition(frame, x, y, visible); }
FrameRotation* rot(int frame, double angle = 0, int cx = 0, int cy = 0) {
  return new FrameRotation(frame, angle, cx, cy, false, false);
}

// Every view is 1280 by 800, which decides where the culling cases fall.
SpriteView view(int viewX = 0, int viewY = 0, float zoom = 1.0f) { return SpriteView{viewX, viewY, zoom, 1280, 800}; }

std::vector<int> framesOf(const TransformTable& table, const std::string& animation) {
  std::vector<int> out;
  for (const FrameTransform* k : table.at(animation)) out.push_back(k->frame);
  return out;
}

}  // namespace

// addPositionFrame keeps keyframes sorted by frame and still stores a repeat, but answers false
// for it: {1, 4, 4, 2} ends as 1, 2, 4, 4 with results true, true, false, true.
TEST(Keyframes, InsertionKeepsOrderAndReportsDuplicates) {
  struct Case {
    std::vector<int> inserted;
    std::vector<int> order;
    std::vector<bool> results;
  };
  const Case cases[] = {
      {{5}, {5}, {true}},
      {{5, 2, 9}, {2, 5, 9}, {true, true, true}},
      {{4, 4}, {4, 4}, {true, false}},
      {{1, 4, 4, 2}, {1, 2, 4, 4}, {true, true, false, true}},
      {{9, 0, 9, 9}, {0, 9, 9, 9}, {true, true, false, false}},
  };
  for (const Case& c : cases) {
    // A fresh image per case keeps one case's keyframes out of the next.
    Image image(nullptr, "main/pack.png", "i", 0, 0, 8, 8);
    std::vector<bool> results;
    for (int f : c.inserted) results.push_back(image.addPositionFrame("idle", pos(f, f)));
    EXPECT_EQ(framesOf(image.positionFrames, "idle"), c.order);
    EXPECT_EQ(results, c.results);
  }
}

// Of the two keyframes on frame 4, a lookup at 4 yields A as previous and no next, while at 5 it
// yields B, the later one, as previous and 300 as next.
TEST(Keyframes, EqualFramesStayInInsertionOrderForLookup) {
  Image image(nullptr, "main/pack.png", "i", 0, 0, 8, 8);
  image.addPositionFrame("idle", pos(0, 100));
  image.addPositionFrame("idle", pos(4, 1));  // A
  EXPECT_FALSE(image.addPositionFrame("idle", pos(4, 2)));  // B
  image.addPositionFrame("idle", pos(8, 300));
  struct Case {
    int frame;
    int previousX;  // -1: absent
    int nextX;
  };
  // On any keyframe next is absent; before every keyframe only next is set (frame -1 gives 100);
  // past the last only previous is set (frame 12 gives 300).
  const Case cases[] = {
      {0, 100, -1}, {2, 100, 1}, {4, 1, -1}, {5, 2, 300}, {8, 300, -1}, {12, 300, -1}, {-1, -1, 100},
  };
  for (const Case& c : cases) {
    auto found = image.findPositionFrames("idle", c.frame);
    EXPECT_EQ(found.previous ? found.previous->x : -1, c.previousX) << "frame " << c.frame;
    EXPECT_EQ(found.next ? found.next->x : -1, c.nextX) << "frame " << c.frame;
  }
  // An animation with no keyframes finds neither side.
  auto missing = image.findPositionFrames("hover", 0);
  EXPECT_EQ(missing.previous, nullptr);
  EXPECT_EQ(missing.next, nullptr);
}

TEST(Keyframes, CopiesKeepKindAndValues) {
  // getCopy returns a new object of the same concrete kind, owned here by unique_ptr.
  std::unique_ptr<FrameTransform> p(FramePosition(3, 4, 5, false).getCopy());
  std::unique_ptr<FrameTransform> r(FrameRotation(1, 45, 2, 3, true, false).getCopy());
  std::unique_ptr<FrameTransform> c(FrameColor(2, 1, 2, 3, 4).getCopy());
  EXPECT_EQ(p->getTypeName(), "Position");
  EXPECT_EQ(r->getTypeName(), "Rotation");
  EXPECT_EQ(c->getTypeName(), "Color");
  auto* pc = dynamic_cast<FramePosition*>(p.get());
  ASSERT_NE(pc, nullptr);
  EXPECT_EQ(pc->frame, 3);
  EXPECT_EQ(pc->y, 5);
  EXPECT_FALSE(pc->visible);
  EXPECT_EQ(dynamic_cast<FrameRotation*>(r.get())->angle, 45);
  EXPECT_EQ(dynamic_cast<FrameColor*>(c.get())->alpha, 4);
}

TEST(AnimatedSprite, PlacementByPosition) {
  AnimatedSprite sprite(nullptr);
  Image* a = sprite.addImage("main/pack.png", "a", "TOP", 0, 0, 1, 1);
  // "TOP" appends, so the second "a" is a new image placed after the first.
  Image* a2 = sprite.addImage("main/pack.png", "a", "TOP", 0, 0, 1, 1);
  EXPECT_NE(a, a2);
  Image* b = sprite.addImage("main/pack.png", "b", "a", 0, 0, 1, 1);  // after the last "a"
  // A name already present returns the existing image whatever position is asked.
  Image* again = sprite.addImage("main/pack.png", "b", "x", 0, 0, 1, 1);
  EXPECT_EQ(again, b);
  // A position naming no image puts the new one first, giving c, a, a2, b.
  Image* c = sprite.addImage("main/pack.png", "c", "nothing", 0, 0, 1, 1);  // at the front
  ASSERT_EQ(sprite.images.size(), 4u);
  EXPECT_EQ(sprite.images[0], c);
  EXPECT_EQ(sprite.images[1], a);
  EXPECT_EQ(sprite.images[2], a2);
  EXPECT_EQ(sprite.images[3], b);
}

TEST(AnimatedSprite, SwitchingAndAdvancing) {
  AnimatedSprite sprite(nullptr);
  sprite.addImage("main/pack.png", "a", "TOP", 0, 0, 1, 1);
  // walk has 3 frames, so two advances reach frame 2 and a third wraps to 0.
  sprite.addAnimation("walk", 3);
  sprite.addAnimation("still", 0);
  sprite.setAnimation("walk", 0, 0);
  sprite.advanceAnimations();
  sprite.advanceAnimations();
  EXPECT_EQ(sprite.animations["walk"].currentFrame, 2);
  sprite.setAnimation("walk", 0, 0);  // already shown: runs on
  EXPECT_EQ(sprite.animations["walk"].currentFrame, 2);
  sprite.advanceAnimations();
  EXPECT_EQ(sprite.animations["walk"].currentFrame, 0);  // wraps
  EXPECT_EQ(sprite.animations["still"].currentFrame, 0);  // frameCount 0 stays at 0
  // This advance takes walk to 1; mode 2 then resets it to 0, and after the next advance mode 1
  // leaves it at 1.
  sprite.advanceAnimations();
  sprite.setAnimation("walk", 2, 0);  // mode 2 restarts
  EXPECT_EQ(sprite.animations["walk"].currentFrame, 0);
  sprite.advanceAnimations();
  sprite.setAnimation("walk", 1, 0);  // mode 1 never restarts
  EXPECT_EQ(sprite.animations["walk"].currentFrame, 1);
  sprite.setAnimation("fresh", 0, 0);  // missing record is made
  EXPECT_EQ(sprite.animations["fresh"].frameCount, 1);
  EXPECT_EQ(sprite.images[0]->animationName, "fresh");
}

TEST(AnimatedSprite, LinearPositionInterpolation) {
  AnimatedSprite sprite(nullptr);
  Image* image = sprite.addImage("main/pack.png", "a", "TOP", 0, 0, 10, 10);
  // Keyframes at frames 0 and 10 move x from 0 to 10; without the rotation keyframe nothing would
  // be drawn, as the skip test shows.
  image->addPositionFrame("idle", pos(0, 0));
  image->addPositionFrame("idle", pos(10, 10));
  image->addRotationFrame("idle", rot(0));
  sprite.addAnimation("idle", 11);
  // Over 11 frames x grows by 1 a frame from the anchor 100, e.g. frame 5 lies halfway and gives
  // 105, and the twelfth step wraps to frame 0 and 100.
  const int expected[] = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 100};
  for (int frame = 0; frame < 12; ++frame) {
    auto calls = sprite.planDraw(view(), 100, 50, 1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].destination.x, expected[frame]) << "frame " << frame;
    EXPECT_EQ(calls[0].destination.y, 50);
    sprite.advanceAnimations();
  }
}

TEST(AnimatedSprite, DrawPlanCases) {
  struct Case {
    const char* what;
    int firstKeyframe;
    int frame;
    int direction;
    SpriteView v;
    int anchorX;
    bool drawn;
    SDL_Rect destination;
    int flip;
  };
  // With a 20 by 10 image keyed at offset 10 from anchor (100, 40) the plain case lands at (110,
  // 40); view (50, 40) subtracts to (60, 0); mirroring places it 100 - 10 - 20 = 70; zoom 2
  // doubles offset and size to 120 and 40 by 20; anchor 1300 puts x past 1280; anchor -30 gives x
  // -20, whose right edge just reaches 0 and still counts.
  const Case cases[] = {
      {"before the first keyframe", 3, 2, 1, view(), 100, false, {}, 0},
      {"at the first keyframe", 3, 3, 1, view(), 100, true, {110, 40, 20, 10}, 0},
      {"after the last keyframe holds", 3, 7, 1, view(), 100, true, {110, 40, 20, 10}, 0},
      {"view subtracted", 3, 3, 1, view(50, 40), 100, true, {60, 0, 20, 10}, 0},
      {"mirrored", 3, 3, -1, view(), 100, true, {70, 40, 20, 10}, SDL_FLIP_HORIZONTAL},
      {"zoom 2 scales the offset from the anchor", 3, 3, 1, view(0, 0, 2.0f), 100, true, {120, 40, 40, 20}, 0},
      {"culled right of the view", 3, 3, 1, view(), 1300, false, {}, 0},
      {"touching the left edge stays", 3, 3, 1, view(), -30, true, {-20, 40, 20, 10}, 0},
  };
  for (const Case& c : cases) {
    AnimatedSprite sprite(nullptr);
    Image* image = sprite.addImage("main/pack.png", "a", "TOP", 0, 0, 20, 10);
    image->addPositionFrame("idle", pos(c.firstKeyframe, 10, 0));
    image->addRotationFrame("idle", rot(0));
    sprite.addAnimation("idle", 8);
    // Each advance moves the 8-frame animation by one, so frame 7 lies past the keyframe at 3 and
    // before the wrap.
    for (int i = 0; i < c.frame; ++i) sprite.advanceAnimations();
    auto calls = sprite.planDraw(c.v, c.anchorX, 40, c.direction);
    ASSERT_EQ(calls.size(), c.drawn ? 1u : 0u) << c.what;
    if (!c.drawn) continue;
    const SDL_Rect& d = calls[0].destination;
    EXPECT_EQ(d.x, c.destination.x) << c.what;
    EXPECT_EQ(d.y, c.destination.y) << c.what;
    EXPECT_EQ(d.w, c.destination.w) << c.what;
    EXPECT_EQ(d.h, c.destination.h) << c.what;
    EXPECT_EQ(calls[0].flip, c.flip) << c.what;
  }
}

TEST(AnimatedSprite, SkipsImagesWithoutKeyframesOrHidden) {
  AnimatedSprite sprite(nullptr);
  Image* hover = sprite.addImage("main/pack.png", "hover", "TOP", 0, 0, 10, 10);
  hover->addPositionFrame("hover", pos(0, 0));
  hover->addRotationFrame("hover", rot(0));
  Image* noRotation = sprite.addImage("main/pack.png", "n", "TOP", 0, 0, 10, 10);
  noRotation->addPositionFrame("hover", pos(0, 0));
  Image* hidden = sprite.addImage("main/pack.png", "h", "TOP", 0, 0, 10, 10);
  hidden->addPositionFrame("hover", pos(0, 0, 0, false));
  hidden->addRotationFrame("hover", rot(0));
  sprite.addAnimation("hover", 1);
  // The sprite starts on "idle", for which no image has keyframes.
  EXPECT_TRUE(sprite.planDraw(view(), 10, 10, 1).empty());  // still "idle"
  sprite.setAnimation("hover", 0, 0);
  // Only hover is drawn: the second image lacks a rotation keyframe and the third's position
  // keyframe is invisible.
  auto calls = sprite.planDraw(view(), 10, 10, 1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].image, hover);
  sprite.setAnimation("gone", 1, 0);  // no record: skipped
  // Erasing the record setAnimation made leaves the images on an animation without one.
  sprite.animations.erase("gone");
  EXPECT_TRUE(sprite.planDraw(view(), 10, 10, 1).empty());
}

TEST(AnimatedSprite, ColorAndRotationInterpolation) {
  AnimatedSprite sprite(nullptr);
  Image* image = sprite.addImage("main/pack.png", "a", "TOP", 0, 0, 10, 10);
  image->addPositionFrame("idle", pos(0, 0));
  // Rotation goes from 0 to 90 over frames 0 to 4, so frame 1 shows a quarter, 22.5.
  image->addRotationFrame("idle", rot(0, 0, 5, 5));
  image->addRotationFrame("idle", rot(4, 90, 1, 1));
  // Colour runs from (255, 255, 255, 128) to (55, 155, 255, 0) over 4 frames; a quarter way red is
  // 255 - 50 = 205, green 255 - 25 = 230, alpha 128 - 32 = 96.
  image->addColorFrame("idle", new FrameColor(0, 255, 255, 255, 128));
  image->addColorFrame("idle", new FrameColor(4, 55, 155, 255, 0));
  sprite.addAnimation("idle", 5);
  auto first = sprite.planDraw(view(), 100, 100, 1);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_FALSE(first[0].colorModulated);  // white keeps the colour, only the alpha changes
  EXPECT_EQ(first[0].color.a, 128);
  sprite.advanceAnimations();
  auto second = sprite.planDraw(view(), 100, 100, 1);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_DOUBLE_EQ(second[0].angle, 22.5);
  EXPECT_EQ(second[0].center.x, 5);  // centre from the previous keyframe, not interpolated
  EXPECT_TRUE(second[0].colorModulated);
  EXPECT_EQ(second[0].color.r, 205);
  EXPECT_EQ(second[0].color.g, 230);
  EXPECT_EQ(second[0].color.a, 96);
}

TEST(AnimatedSprite, TurnedImageReachingIntoTheViewIsKept) {
  // Unturned it lies just left of the view; turned by 45 degrees about its right-hand centre a corner reaches in.
  AnimatedSprite sprite(nullptr);
  Image* image = sprite.addImage("main/pack.png", "a", "TOP", 0, 0, 40, 40);
  // The 40 by 40 image at x -42 spans -42 to -2; turned 45 degrees about its right-edge middle at
  // x -2, a right-hand corner 20 pixels from that centre swings about 14 pixels right, near x 12.
  image->addPositionFrame("idle", pos(0, -42, 0));
  image->addRotationFrame("idle", rot(0, 45, 40, 20));
  EXPECT_EQ(sprite.planDraw(view(), 0, 100, 1).size(), 1u);
  // The turned keyframe is replaced by an unturned one about the same centre, leaving the image
  // wholly left of x 0.
  Image::deleteTransforms(image->rotationFrames);
  image->addRotationFrame("idle", rot(0, 0, 40, 20));
  EXPECT_EQ(sprite.planDraw(view(), 0, 100, 1).size(), 0u);
}

TEST(AnimatedSprite, RotatePoint) {
  // Turning (10, 0) by 90 about (0, 0) gives (0, 10), clockwise with y pointing down.
  SDL_Point p = AnimatedSprite::rotatePoint(0, 0, 10, 0, 90);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 10);  // the sum is rounded to single precision before truncation
  // A point on the centre stays put at any angle.
  p = AnimatedSprite::rotatePoint(5, 5, 5, 5, 33);
  EXPECT_EQ(p.x, 5);
  EXPECT_EQ(p.y, 5);
}
