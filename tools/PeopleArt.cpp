// The people.png page: every layer of the person figures in 72 frames (8 directions x stand + 8 walk).
#include <cmath>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Generators.h"

namespace {

// Untrimmed frames are 64 x 96 with the feet (anchor) 32 px from the left and 12 px above the bottom.
constexpr int kW = 64, kH = 96;
// Anchor x: every horizontal coordinate below is an offset from this column, so the feet stay at
// the same spot in every frame and every layer.
constexpr float kAx = 32;

// The pose of one frame: facing and walking phase.
struct Pose {
  float front;  // 1 facing the viewer, -1 facing away
  float side;   // -1 facing left, 1 facing right
  float swing;  // walking phase, -1..1 (0 = standing)
  bool female;
  // Width factor for the body: 1 in front and back views, down to 0.62 in pure side views, so the
  // figure narrows as it turns. For a diagonal, front = cos 45° ≈ 0.707, giving about 0.89.
  float wf() const { return 0.62f + 0.38f * std::fabs(front); }
  // The head shifts 1.5 px toward the side the figure faces, and none in front or back views where
  // side is 0.
  float headX() const { return kAx + side * 1.5f; }
  float headY() const { return 17; }
};

// Frames come in 9 per direction, so frames 0..71 give 8 directions. Direction d turns the figure
// by d × 45°: d = 0 faces the viewer, d = 2 faces left (side = -1), d = 4 faces away and d = 6
// faces right. Within a direction, k = 0 is standing and k = 1..8 is one walk cycle.
Pose poseFor(int frame, bool female) {
  int d = frame / 9, k = frame % 9;
  float a = d * 0.78539816f;
  Pose p;
  p.front = std::cos(a);
  p.side = -std::sin(a);
  // Snapping to an exact 0 keeps sign tests such as side > 0 in limbs from being decided by tiny
  // float leftovers of cos 90° or sin 180°.
  if (std::fabs(p.front) < 1e-4f) p.front = 0;
  if (std::fabs(p.side) < 1e-4f) p.side = 0;
  // The walk starts neutral. k = 1 gives sin 0 = 0, k = 3 gives 1, k = 5 snaps to 0 and k = 7
  // gives -1, so each leg reaches full stride once per cycle.
  p.swing = k == 0 ? 0.0f : std::sin(6.2831853f * (k - 1) / 8.0f);
  if (std::fabs(p.swing) < 1e-4f) p.swing = 0;
  p.female = female;
  return p;
}

// Leg and arm end points for a pose; i = 0 the figure's left limb, 1 the right one.
struct Limbs {
  // Each array holds one point per side: index 0 for the figure's left limb and 1 for its right.
  Pt hip[2], ankle[2], shoulder[2], hand[2];
  bool farLeft;  // in side views the left limbs are the far ones when facing right
};

// Limb end points are shared by the skin, shirt, pants and shoes layers, so the clothing lines up
// with the body drawn underneath it.
Limbs limbs(const Pose& p) {
  Limbs L;
  float wf = p.wf();
  // sw is the half-distance between the shoulders and hw the half-distance between the hips. Both
  // are scaled by the width factor, and the female shoulders are narrower.
  float sw = (p.female ? 8.0f : 9.5f) * wf, hw = 3.6f * wf;
  for (int i = 0; i < 2; ++i) {
    float sgn = i == 0 ? -1.0f : 1.0f;
    // The two legs swing in opposite phase: when the left is at +1, the right is at -1.
    float ph = i == 0 ? p.swing : -p.swing;
    // Stride along the walking direction on screen: sideways for side views, up/down for front views.
    float stride = ph * 6.0f;
    L.hip[i] = {kAx + sgn * hw, 52};
    // In side views the ankle slides along x by the stride. In front views the leg whose phase is
    // positive lifts by up to 4 px and also moves by a quarter of the stride. Front view with
    // swing = 1: the left ankle is at (28.76, 81 - 4 + 1.5 = 78.5) and the right at (35.24, 79.5).
    L.ankle[i] = {kAx + sgn * hw * 0.9f + stride * p.side, 81 - std::max(0.0f, ph) * 4.0f * std::fabs(p.front) + stride * 0.25f * p.front};
    L.shoulder[i] = {kAx + sgn * sw, 29};
    // The arm moves against the same-side leg (note the minus on the stride), and it rises
    // slightly at both ends of the swing.
    L.hand[i] = {kAx + sgn * (sw + 1) - stride * 0.8f * p.side, 53 + ph * 3.0f * std::fabs(p.front) - std::fabs(ph) * 1.5f};
  }
  // In a side view facing right (side > 0), the figure's left limbs are the ones away from the
  // viewer. This decides which limbs are drawn first and darker.
  L.farLeft = p.side > 0;
  return L;
}

// ---- Variant looks ---------------------------------------------------------------------------------

const Rgba kSkins[] = {rgb(250, 220, 196), rgb(236, 192, 158), rgb(206, 150, 110), rgb(160, 105, 70), rgb(100, 64, 44)};
// Eye colours are picked with (variant - 1) % 4, so variants 1..4 map one-to-one onto these
// entries.
const Rgba kEyes[] = {rgb(70, 45, 25), rgb(50, 100, 170), rgb(60, 120, 70), rgb(30, 30, 30)};
// There are 10 hair colours, chosen in hairPlan with a modulo of 10.
const Rgba kHair[] = {rgb(30, 25, 22), rgb(72, 46, 30), rgb(115, 74, 42), rgb(222, 190, 112), rgb(170, 72, 32),
                      rgb(172, 172, 172), rgb(236, 226, 200), rgb(60, 90, 200), rgb(214, 88, 160), rgb(130, 50, 30)};
// There are 15 cloth colours, indexed modulo 15 by shirtLayer.
const Rgba kCloth[] = {rgb(200, 50, 50),   rgb(50, 100, 190), rgb(60, 150, 80),  rgb(240, 240, 240), rgb(40, 40, 46),
                       rgb(240, 190, 40),  rgb(130, 70, 160), rgb(240, 130, 40), rgb(90, 180, 200), rgb(150, 150, 156),
                       rgb(120, 80, 50),   rgb(230, 120, 160), rgb(30, 60, 110), rgb(90, 120, 60),  rgb(180, 30, 90)};
// There are 12 pants colours, used by pantsLayer with (variant - 1) % 12.
const Rgba kPants[] = {rgb(50, 80, 140),  rgb(30, 30, 34),  rgb(190, 170, 120), rgb(110, 110, 116), rgb(90, 60, 40), rgb(70, 100, 170),
                       rgb(40, 60, 40),   rgb(150, 40, 40), rgb(220, 220, 220), rgb(60, 60, 90),    rgb(120, 90, 60), rgb(20, 30, 60)};
// There are 12 shoe colours, used by shoesLayer with (variant - 1) % 12.
const Rgba kShoes[] = {rgb(30, 30, 30),  rgb(120, 70, 40), rgb(240, 240, 240), rgb(200, 40, 40), rgb(60, 60, 70),  rgb(180, 140, 90),
                       rgb(40, 80, 160), rgb(90, 50, 30),  rgb(230, 200, 60),  rgb(100, 100, 100), rgb(150, 60, 120), rgb(20, 90, 60)};

// A thick segment with round caps of the same diameter at both ends, so joints and limb ends look
// rounded rather than square.
void limb(Image& img, Pt a, Pt b, float width, Rgba c) {
  drawThickLine(img, a.x, a.y, b.x, b.y, width, c);
  fillEllipse(img, b.x, b.y, width / 2, width / 2, c);
  fillEllipse(img, a.x, a.y, width / 2, width / 2, c);
}

// Centres of the eyes seen in a pose: one in a side view, two otherwise (glasses sit on the same spots).
std::vector<float> eyeXs(const Pose& p) {
  float hx = p.headX();
  // In a side view only the eye nearer the viewer is visible. It sits 3.5 px from the head centre
  // toward the facing side.
  if (std::fabs(p.side) > 0.9f) return {hx + p.side * 3.5f};
  // Two eyes sit 2.8 px either side of a centre shifted toward the facing side. Facing left at a
  // diagonal (front ≈ 0.707, side ≈ -0.707), the eyes land at about hx - 3.5 and hx + 0.4.
  return {hx + p.side * 2.2f - 2.8f * p.front, hx + p.side * 2.2f + 2.8f * p.front};
}

// ---- Layers ----------------------------------------------------------------------------------------

Image skinLayer(const Pose& p, Rgba skin) {
  Image img(kW, kH);
  Limbs L = limbs(p);
  Rgba farSkin = shade(skin, 0.85f);
  // This is the index of the far limbs, taken from the farLeft rule in limbs.
  int farIdx = L.farLeft ? 0 : 1;
  bool sideView = std::fabs(p.side) > 0.9f;
  // Pass 0 draws only the far limbs and pass 1 the rest, so near limbs paint over far ones.
  // Outside pure side views nothing counts as far, and everything is drawn in pass 1.
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < 2; ++i) {
      bool far = sideView && i == farIdx;
      if ((pass == 0) != far) continue;
      Rgba c = far ? farSkin : skin;
      limb(img, L.hip[i], L.ankle[i], 4.5f, c);
      limb(img, L.shoulder[i], L.hand[i], 3.2f, c);
    }
  // Neck and head.
  fillRect(img, static_cast<int>(p.headX()) - 2, 24, 5, 6, shade(skin, 0.9f));
  // The head is 7 px wide at the front or back and narrows to 5.95 px in side views. The ear
  // positions and the nose use this same radius.
  float rx = 7.0f * (0.85f + 0.15f * std::fabs(p.front));
  fillEllipse(img, p.headX(), p.headY(), rx, 8.5f, skin);
  // Ears on the sides, nose in side views.
  if (std::fabs(p.front) > 0.3f) {
    // Ears sit on the head outline and are only drawn when the head is turned at most partly to
    // the side (|front| > 0.3).
    fillEllipse(img, p.headX() - rx, p.headY() + 1, 1.5f, 2, shade(skin, 0.9f));
    fillEllipse(img, p.headX() + rx, p.headY() + 1, 1.5f, 2, shade(skin, 0.9f));
  }
  // The nose bump appears only when the face is at least partly turned sideways and not mostly
  // away, on the edge toward the facing side.
  if (p.front > -0.5f && std::fabs(p.side) > 0.3f) fillEllipse(img, p.headX() + p.side * (rx - 0.5f), p.headY() + 2, 1.5f, 1.2f, shade(skin, 0.92f));
  outlineAlpha(img, rgb(40, 26, 20, 110));
  return img;
}

Image eyesLayer(const Pose& p, int variant) {
  Image img(kW, kH);
  // Facing away still returns a full-size blank frame, so the eyes layer keeps all 72 frames like
  // the others.
  if (p.front < -0.2f) return img;  // facing away: no eyes
  Rgba c = kEyes[(variant - 1) % 4];
  float hx = p.headX(), hy = p.headY();
  std::vector<float> xs = eyeXs(p);
  for (float x : xs) {
    fillRect(img, static_cast<int>(x) - 1, static_cast<int>(hy), 2, 2, rgb(255, 255, 255));
    fillRect(img, static_cast<int>(x) + (p.side > 0 ? 0 : -1), static_cast<int>(hy), 1, 2, c);
    // Only the even variants (2 and 4) get brows.
    if (variant % 2 == 0) fillRect(img, static_cast<int>(x) - 1, static_cast<int>(hy) - 2, 3, 1, rgb(60, 40, 30));  // brows
  }
  // Mouth.
  if (p.front > 0.3f) fillRect(img, static_cast<int>(hx + p.side * 2) - 2, static_cast<int>(hy) + 5, 4, 1, rgb(150, 70, 60));
  return img;
}

Image shirtLayer(const Pose& p, int variant) {
  Image img(kW, kH);
  Limbs L = limbs(p);
  // Since 4 and 15 share no factor, variants 1..15 step through all 15 colours. Female figures are
  // offset by 3, so variant 1 is colour 4 for males and colour 7 for females.
  Rgba c = kCloth[(variant * 4 + (p.female ? 3 : 0)) % 15];
  // Only female variants 13 to 15 are dresses.
  bool dress = p.female && variant > 12;
  // Variants 3, 6, 9, 12 and 15 have long sleeves.
  bool longSleeve = variant % 3 == 0;
  float wf = p.wf();
  float sw = (p.female ? 8.0f : 9.5f) * wf;
  // Sleeves first (far one darker), then the torso over them.
  int farIdx = L.farLeft ? 0 : 1;
  for (int i = 0; i < 2; ++i) {
    // A short sleeve ends 45% of the way from shoulder to hand.
    Pt end = longSleeve ? L.hand[i] : Pt{(L.shoulder[i].x * 0.55f + L.hand[i].x * 0.45f), (L.shoulder[i].y * 0.55f + L.hand[i].y * 0.45f)};
    // A long sleeve stops at 85% of the way to the hand, leaving the hand end of the skin limb
    // uncovered.
    Pt stop = longSleeve ? Pt{L.shoulder[i].x + (end.x - L.shoulder[i].x) * 0.85f, L.shoulder[i].y + (end.y - L.shoulder[i].y) * 0.85f} : end;
    // In pure side views the far sleeve is drawn 20% darker, matching the darker far arm in
    // skinLayer.
    limb(img, L.shoulder[i], stop, 4.2f, std::fabs(p.side) > 0.9f && i == farIdx ? shade(c, 0.8f) : c);
  }
  // Torso half-width at the waist and hem, narrower than the shoulders.
  float hw = (p.female ? 6.5f : 7.0f) * wf;
  float bottom = dress ? 70.0f : 55.0f;
  // A dress flares 5 px wider on each side at its hem and reaches y = 70 instead of 55.
  float hem = dress ? hw + 5 : hw;
  // A six-point torso runs from the shoulders at y = 28, through the waist at y = 44, to the hem.
  // It is shaded vertically from 1.05 at the shoulders down to 0.90 at the hem.
  fillPolygon(img, {{kAx - sw, 28}, {kAx + sw, 28}, {kAx + hw + 0.5f, 44}, {kAx + hem, bottom}, {kAx - hem, bottom}, {kAx - hw - 0.5f, 44}},
              [&](int, int y) { return shade(c, 1.05f - 0.15f * (y - 28) / (bottom - 28)); });
  // Details by style: stripes, a collar, a zip, a print.
  int style = variant % 5;
  // Style 1 draws horizontal stripes every 5 px from y = 33 until 2 px above the hem.
  if (style == 1)
    for (float y = 33; y < bottom - 2; y += 5) fillRect(img, static_cast<int>(kAx - hw), static_cast<int>(y), static_cast<int>(2 * hw) + 1, 1, shade(c, 0.7f));
  // Style 2 draws a white V collar and a darker zip line down the middle, visible only from the
  // front.
  if (style == 2 && p.front > 0.2f) {
    fillPolygon(img, {{kAx - 4, 27}, {kAx, 32}, {kAx + 4, 27}}, rgb(245, 245, 245));
    fillRect(img, static_cast<int>(kAx), 32, 1, static_cast<int>(bottom) - 34, shade(c, 0.6f));
  }
  // Style 3 draws a lighter chest print, shifted toward the facing side, on front views.
  if (style == 3 && p.front > 0.2f) fillEllipse(img, kAx + p.side * 2, 39, 3.5f, 3, shade(c, 1.5f));
  // Style 4 draws a darker 3 px band along the hem.
  if (style == 4) fillRect(img, static_cast<int>(kAx - hw), static_cast<int>(bottom) - 3, static_cast<int>(2 * hw) + 1, 3, shade(c, 0.75f));
  outlineAlpha(img, rgb(20, 20, 30, 110));
  return img;
}

Image glassesLayer(const Pose& p, int variant) {
  Image img(kW, kH);
  // Glasses are not drawn when the figure faces away, but the frame stays blank at full size.
  if (p.front < -0.2f) return img;
  // The frame colour repeats every three variants.
  Rgba frame = variant % 3 == 0 ? rgb(180, 40, 40) : variant % 3 == 1 ? rgb(20, 20, 24) : rgb(200, 180, 90);
  // Variants 5 and 6 get dark, mostly opaque lenses under the frame.
  bool sun = variant >= 5;
  float hx = p.headX(), hy = p.headY() + 0.5f;
  std::vector<float> xs = eyeXs(p);
  for (float x : xs) {
    if (sun) fillRect(img, static_cast<int>(x) - 2, static_cast<int>(hy) - 1, 4, 3, rgb(20, 20, 30, 230));
    strokeRect(img, static_cast<int>(x) - 2, static_cast<int>(hy) - 1, 4, 3, frame);
  }
  // The bridge is drawn only when both eyes are visible, between the inner edges of the lenses.
  if (xs.size() == 2) drawLine(img, xs[0] + 2, hy, xs[1] - 2, hy, frame);
  // In turned views a temple arm runs from near the head centre backward, away from the facing
  // side.
  if (std::fabs(p.side) > 0.3f) drawLine(img, hx - p.side * 1, hy, hx - p.side * 6, hy - 0.5f, frame);
  return img;
}

// Hair: part 0 the whole style, 1 the front (A) of a split style, 2 the back (B) of a split style.
Image hairLayer(const Pose& p, int style, Rgba c, int part) {
  Image img(kW, kH);
  float hx = p.headX(), hy = p.headY();
  // The hair ellipse is 1.2 px wider and 1.2 px taller than the head, so hair covers the head
  // outline.
  float rx = 7.0f * (0.85f + 0.15f * std::fabs(p.front)) + 1.2f, ry = 9.7f;
  bool away = p.front < -0.2f;
  // Cap pixels lie inside the enlarged ellipse. Seen from behind, the cap covers down to 6 px
  // below the centre. From other angles it covers above the hairline, plus the back half of the
  // head down to 4 px below centre.
  auto capPixel = [&](float x, float y, float hairline) {
    float u = (x - hx) / rx, v = (y - hy) / ry;
    if (u * u + v * v > 1) return false;
    if (away) return y < hy + 6;
    // A pixel counts as back of the head when it lies more than 1.5 px from the centre on the side
    // opposite the facing.
    bool back = std::fabs(p.side) > 0.3f && (x - hx) * p.side < -1.5f;
    return y < hairline || (back && y < hy + 4);
  };
  Rgba dark = shade(c, 0.75f);
  // The back part of split styles is drawn alone and returns before any cap is painted. Style 8
  // gets a large dark mass; every other style gets a ponytail.
  if (part == 2) {
    // Back mass of long hair or a ponytail, behind the head and shoulders.
    if (style == 8) {
      fillEllipse(img, hx - p.side * 1.5f, hy + 8, rx + 1.5f, 15, dark);
    } else {
      // The ponytail hangs 6 px behind the head against the facing side, and is centred when the
      // figure faces away.
      float tx = hx - p.side * 6, ty = hy + 2;
      if (away) tx = hx;
      fillEllipse(img, tx, ty + 8, 3.2f, 9, dark);
      fillEllipse(img, tx, ty, 3, 3, c);
    }
    return img;
  }
  // The default hairline is 3.5 px above the head centre. Style 2 raises it to 5 px.
  float hairline = hy - 3.5f;
  if (style == 2) hairline = hy - 5;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      // Each pixel is tested at its centre, so a pixel is filled when its centre falls inside the
      // shape.
      float px = x + 0.5f, py = y + 0.5f;
      bool in = false;
      switch (style) {
        // Style 6 keeps only a band from 4 px above to 3 px below the centre, and only within 2.5
        // px of the sides. Seen from behind, the whole band is kept.
        case 6: {  // bald on top, hair at the sides and back
          float u = (px - hx) / rx, v = (py - hy) / ry;
          in = u * u + v * v <= 1 && py > hy - 4 && py < hy + 3 && (std::fabs(px - hx) > rx - 2.5f || away);
          break;
        }
        // Style 7 is a 4 px wide strip running from the hairline region up to 4 px above the top
        // of the ellipse.
        case 7: {  // mohawk
          in = std::fabs(px - hx) < 2 && py < hy - 3 && py > hy - ry - 4;
          break;
        }
        case 5: {  // afro: a big cloud around the head, face left free
          // The afro ellipse is 4 px wider and 3 px taller than the hair ellipse, and raised by 3
          // px. A face-sized ellipse is cut out of it unless the figure faces away.
          float u = (px - hx) / (rx + 4), v = (py - hy + 3) / (ry + 3);
          bool face = !away && ((px - hx) / (rx - 1)) * ((px - hx) / (rx - 1)) + ((py - hy - 2) / 7.5f) * ((py - hy - 2) / 7.5f) <= 1;
          in = u * u + v * v <= 1 && !face;
          break;
        }
        case 11: {  // bob down to the chin
          // The bob reaches 8 px below the head centre. The face cut-out is shifted 1.5 px toward
          // the facing side and starts at the hairline.
          float u = (px - hx) / (rx + 1), v = (py - hy - 1) / (ry + 1);
          bool face = !away && std::fabs(px - hx - p.side * 1.5f) < rx - 2.5f && py > hairline;
          in = u * u + v * v <= 1 && py < hy + 8 && !face;
          break;
        }
        // Styles 0 to 4, 8, 9 and 10 all start from the plain cap, and some get extra shapes added
        // below.
        default:
          in = capPixel(px, py, hairline);
      }
      // Pixels where (x + y) is a multiple of 5 use the darker colour, giving a diagonal texture.
      if (in) img.set(x, y, (x + y) % 5 == 0 ? dark : c);
    }
  // Five triangular spikes are spaced 3 px apart and rise 4 px above the ellipse top.
  if (style == 3)  // spikes
    for (int k = -2; k <= 2; ++k) fillPolygon(img, {{hx + k * 3 - 2, hy - 6}, {hx + k * 3 + 0.5f, hy - ry - 4}, {hx + k * 3 + 3, hy - 6}}, c);
  // Nine circles are spread evenly across the head width, alternating between the darker and the
  // base colour.
  if (style == 4)  // curls
    for (int k = 0; k < 9; ++k) fillEllipse(img, hx - rx + 1 + k * (2 * rx - 2) / 8, hy - 5 - (k % 2) * 2, 2.2f, 2.2f, k % 2 ? c : dark);
  if (style == 1 && !away)  // side-swept fringe
    fillPolygon(img, {{hx - rx + 1, hy - 6}, {hx + rx - 1, hy - 7}, {hx + 2 * p.side - 2, hy - 1}}, c);
  // The bun sits on top of the head, 2 px toward the back.
  if (style == 10)  // bun on top
    fillEllipse(img, hx - p.side * 2, hy - ry, 3.5f, 3, dark);
  // The front part of long hair adds 12 px side locks at both head edges. From behind, it instead
  // hangs a long mass that covers the back of the head and shoulders.
  if (style == 8 && part == 1 && !away) {  // long hair: side locks framing the face
    fillRect(img, static_cast<int>(hx - rx), static_cast<int>(hy - 2), 2, 12, c);
    fillRect(img, static_cast<int>(hx + rx) - 2, static_cast<int>(hy - 2), 2, 12, c);
  }
  if (style == 8 && part == 1 && away) fillEllipse(img, hx, hy + 8, rx + 1, 14, c);
  outlineAlpha(img, rgb(20, 14, 10, 90));
  return img;
}

Image shoesLayer(const Pose& p, int variant) {
  Image img(kW, kH);
  Limbs L = limbs(p);
  Rgba c = kShoes[(variant - 1) % 12];
  for (int i = 0; i < 2; ++i) {
    // The shoe sits 2 px below the ankle and is pushed 2.5 px toward the facing side. Its width
    // grows from 3.2 px in front views to 4.7 px in side views.
    float fx = L.ankle[i].x + p.side * 2.5f, fy = L.ankle[i].y + 2;
    fillEllipse(img, fx, fy, 3.2f + 1.5f * std::fabs(p.side), 2.3f, c);
  }
  outlineAlpha(img, rgb(10, 10, 10, 120));
  return img;
}

Image pantsLayer(const Pose& p, int variant) {
  Image img(kW, kH);
  Limbs L = limbs(p);
  Rgba c = kPants[(variant - 1) % 12];
  // Variants 5 and 11 are shorts.
  bool shorts = variant % 6 == 5;
  int farIdx = L.farLeft ? 0 : 1;
  for (int i = 0; i < 2; ++i) {
    // Shorts end halfway between hip and ankle. Long trousers end 1 px above the ankle.
    Pt end = shorts ? Pt{(L.hip[i].x + L.ankle[i].x) / 2, (L.hip[i].y + L.ankle[i].y) / 2} : Pt{L.ankle[i].x, L.ankle[i].y - 1};
    limb(img, L.hip[i], end, 5.2f, std::fabs(p.side) > 0.9f && i == farIdx ? shade(c, 0.8f) : c);
  }
  float hw = (p.female ? 6.5f : 7.0f) * p.wf();
  // The waistband spans y = 50 to 55, over the hip joints at y = 52. Its top row is then darkened
  // as a belt.
  fillRect(img, static_cast<int>(kAx - hw), 50, static_cast<int>(2 * hw) + 1, 6, c);
  fillRect(img, static_cast<int>(kAx - hw), 50, static_cast<int>(2 * hw) + 1, 1, shade(c, 0.6f));  // belt line
  outlineAlpha(img, rgb(10, 10, 20, 110));
  return img;
}

Image hatLayer(const Pose& p, int variant) {
  Image img(kW, kH);
  float hx = p.headX(), hy = p.headY();
  // Hats are 1.5 px wider than the head, so they cover the head edge.
  float rx = 7.0f * (0.85f + 0.15f * std::fabs(p.front)) + 1.5f;
  switch (variant) {
    case 1:  // baseball cap, peak toward the facing
      fillEllipse(img, hx, hy - 5, rx, 6, rgb(200, 40, 40));
      fillRect(img, static_cast<int>(hx - rx), static_cast<int>(hy - 5), static_cast<int>(2 * rx), 5, rgb(0, 0, 0, 0));
      fillPolygon(img, {{hx - rx, hy - 5}, {hx + rx, hy - 5}, {hx + rx, hy - 3}, {hx - rx, hy - 3}}, rgb(200, 40, 40));
      // The cap peak is drawn only when the face is not turned away. It sits 6 px toward the
      // facing side and is widest in front views.
      if (p.front > -0.2f) fillEllipse(img, hx + p.side * 6, hy - 3, 4.5f + 2 * std::fabs(p.front), 1.5f, rgb(160, 30, 30));
      break;
    case 2:  // beanie
      fillEllipse(img, hx, hy - 5, rx, 7, rgb(60, 110, 180));
      fillRect(img, static_cast<int>(hx - rx), static_cast<int>(hy - 4), static_cast<int>(2 * rx) + 1, 2, rgb(40, 80, 140));
      // A white pompom sits 12 px above the head centre.
      fillEllipse(img, hx, hy - 12, 2, 2, rgb(240, 240, 240));
      break;
    case 3:  // hard hat
      fillEllipse(img, hx, hy - 5, rx, 6.5f, rgb(250, 200, 30));
      // The hard-hat brim sticks out 2 px beyond the crown on the left and 3 px on the right.
      fillRect(img, static_cast<int>(hx - rx - 2), static_cast<int>(hy - 4), static_cast<int>(2 * rx) + 5, 2, rgb(220, 170, 20));
      break;
    case 4:  // fedora
      // The fedora brim is drawn first. The crown is painted over it and then gets a dark band.
      fillRect(img, static_cast<int>(hx - rx - 3), static_cast<int>(hy - 5), static_cast<int>(2 * rx) + 7, 2, rgb(60, 50, 40));
      fillEllipse(img, hx, hy - 8, rx - 1, 5, rgb(80, 66, 50));
      fillRect(img, static_cast<int>(hx - rx + 1), static_cast<int>(hy - 7), static_cast<int>(2 * rx) - 1, 1, rgb(30, 24, 20));
      break;
    case 5:  // beret
      fillEllipse(img, hx - p.side * 1.5f, hy - 7, rx + 1, 4, rgb(150, 30, 50));
      break;
    // Variant 6 and any other number outside 1..5 draw headphones.
    default:  // headphones
      drawThickLine(img, hx - rx, hy, hx - rx + 2, hy - 9, 1.5f, rgb(40, 40, 46));
      drawThickLine(img, hx + rx, hy, hx + rx - 2, hy - 9, 1.5f, rgb(40, 40, 46));
      drawThickLine(img, hx - rx + 2, hy - 9, hx + rx - 2, hy - 9, 1.5f, rgb(40, 40, 46));
      // Two ear cups are drawn in front and back views. In side views the single visible cup sits
      // over the head centre.
      if (std::fabs(p.front) > 0.3f) {
        fillEllipse(img, hx - rx, hy + 1, 2, 3, rgb(230, 60, 60));
        fillEllipse(img, hx + rx, hy + 1, 2, 3, rgb(230, 60, 60));
      } else {
        fillEllipse(img, hx, hy + 1, 2.5f, 3, rgb(230, 60, 60));
      }
  }
  outlineAlpha(img, rgb(10, 10, 10, 100));
  return img;
}

struct HairPlan {
  int style;
  Rgba colour;
};

// Hair style and colour of a variant; split variants get the long or ponytail styles.
HairPlan hairPlan(bool female, int v, bool split) {
  // The male list holds 10 styles and the female list 8. Styles 8 and 9 appear only through split
  // variants.
  static const int maleStyles[] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11};
  static const int femaleStyles[] = {11, 10, 1, 4, 5, 0, 3, 2};
  HairPlan h;
  if (split)
    h.style = (v % 2 == 0) ? 8 : 9;
  else
    h.style = female ? femaleStyles[(v * 3) % 8] : maleStyles[(v * 7) % 10];
  // Female figures are offset by one colour. Male v = 1 uses colour 3, and female v = 1 uses
  // colour 4.
  h.colour = kHair[(v * 3 + (female ? 1 : 0)) % 10];
  return h;
}

}  // namespace

void drawPeoplePage(AtlasBuilder& atlas) {
  // Each call adds 72 images, named layer + "-00" to "-71", each built from the pose of that frame
  // and trimmed by the atlas.
  auto frames = [&](const std::string& layer, bool female, auto draw) {
    for (int f = 0; f < 72; ++f) {
      char suffix[8];
      std::snprintf(suffix, sizeof suffix, "-%02d", f);
      atlas.addTrimmed(layer + suffix, draw(poseFor(f, female)));
    }
  };
  // Zero-pads a variant number to two digits: 1 becomes "01".
  auto two = [](int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return std::string(b);
  };
  for (int g = 0; g < 2; ++g) {
    bool female = g == 1;
    std::string G = female ? "Female_" : "Male_";
    // The drawing lambdas capture v and h by reference. This works because frames calls them at
    // once, inside the same loop iteration.
    for (int v = 1; v <= 5; ++v) frames(G + "Skin_" + two(v), female, [&](const Pose& p) { return skinLayer(p, kSkins[v - 1]); });
    for (int v = 1; v <= 4; ++v) frames(G + "Eyes_" + two(v), female, [&](const Pose& p) { return eyesLayer(p, v); });
    for (int v = 1; v <= 15; ++v) frames(G + "Shirt_" + two(v), female, [&](const Pose& p) { return shirtLayer(p, v); });
    for (int v = 1; v <= 12; ++v) frames(G + "Shoes_" + two(v), female, [&](const Pose& p) { return shoesLayer(p, v); });
    for (int v = 1; v <= 12; ++v) frames(G + "Pants_" + two(v), female, [&](const Pose& p) { return pantsLayer(p, v); });
    for (int v = 1; v <= 30; ++v) {
      // Split hair variants are 5 to 8 and 21 to 28 for females, and 25 to 28 for males. Each of
      // them produces an _A layer and a _B layer instead of one.
      bool split = female ? ((v >= 5 && v <= 8) || (v >= 21 && v <= 28)) : (v >= 25 && v <= 28);
      HairPlan h = hairPlan(female, v, split);
      if (split) {
        frames(G + "Hair_" + two(v) + "_A", female, [&](const Pose& p) { return hairLayer(p, h.style, h.colour, 1); });
        frames(G + "Hair_" + two(v) + "_B", female, [&](const Pose& p) { return hairLayer(p, h.style, h.colour, 2); });
      } else {
        frames(G + "Hair_" + two(v), female, [&](const Pose& p) { return hairLayer(p, h.style, h.colour, 0); });
      }
    }
  }
  // Glasses and hats use the male pose. Their drawing depends only on the head position and
  // facing, which do not vary with gender.
  for (int v = 1; v <= 6; ++v) {
    // The unisex names use the plain variant number with no underscore or padding, for example
    // "Unisex_Glasses1".
    frames("Unisex_Glasses" + std::to_string(v), false, [&](const Pose& p) { return glassesLayer(p, v); });
    frames("Unisex_Hat" + std::to_string(v), false, [&](const Pose& p) { return hatLayer(p, v); });
  }
}
