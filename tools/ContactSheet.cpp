// The contact sheet: a preview PNG of the room view's pictures, for judging the art without the game.
// It lays the generated regions out as the facility view would (walls, floors, items, people, heat
// colouring) at zoom 1, with a 4x close-up, plus every room-view picture on its own.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Generators.h"

namespace {

// Copies a picture scaled by an integer factor (nearest neighbour), colour-modulated like SDL does.
void drawScaled(Image& dst, const Image& src, int sx, int sy, int sw, int sh, int dx, int dy, int z, Rgba mod = rgb(255, 255, 255)) {
  for (int y = 0; y < sh * z; ++y)
    for (int x = 0; x < sw * z; ++x) {
      int px = sx + x / z, py = sy + y / z;
      if (px < 0 || py < 0 || px >= src.w || py >= src.h) continue;
      Rgba c = src.get(px, py);
      c.r = static_cast<uint8_t>(c.r * mod.r / 255);
      c.g = static_cast<uint8_t>(c.g * mod.g / 255);
      c.b = static_cast<uint8_t>(c.b * mod.b / 255);
      dst.blend(dx + x, dy + y, c);
    }
}

// The overlay palette of the game's floor colouring (index 0..80), repeated here for the preview only.
Rgba overlayPalette(double v) {
  double s = (v + 3100) * 0.2 * 0.3;
  auto byte = [](double d) { return static_cast<int>(d <= 0 ? 0 : d >= 255 ? 255 : d); };
  return rgb(byte(std::sin(s) * 127 + 128), byte(std::sin(s + 2) * 100 + 99), byte(std::sin(s + 3.3) * 100 + 99));
}
Rgba temperatureColour(double t) {
  int v = t < 22 ? std::max(0, static_cast<int>(t + 15)) : std::min(80, static_cast<int>((t - 22) * 0.5 + 37));
  return overlayPalette(v);
}
Rgba noiseColour(double n) { return overlayPalette(std::clamp((n - 20) * 2, 15.0, 80.0)); }

struct Scene {
  const AtlasBuilder& pack;
  const AtlasBuilder& people;
  Image& img;
  int ox, oy;  // screen position of the top corner of tile (0, 0)

  int rx(int x, int y) const { return ox + 24 * (y - x) - 24; }
  int ry(int x, int y) const { return oy + 12 * (x + y); }

  void region(const std::string& name, int dx, int dy, Rgba mod = rgb(255, 255, 255)) {
    AtlasBuilder::View v = pack.find(name);
    if (!v.img) {
      std::fprintf(stderr, "contact sheet: no region %s\n", name.c_str());
      return;
    }
    drawScaled(img, *v.img, 0, 0, v.img->w, v.img->h, dx, dy, 1, mod);
  }
  void wallPiece(int sx, int sy, int w, int h, int dx, int dy) {
    AtlasBuilder::View v = pack.find("BaseRoom");
    drawScaled(img, *v.img, sx, sy, w, h, dx, dy, 1);
  }
  // The full-height walls of a room whose back edges are x = 0 and y = 0, and its floor.
  void room(int cols, int rows, const std::vector<std::string>& floors, bool low) {
    for (int s = 0; s < cols + rows; ++s)
      for (int x = 0; x < cols; ++x) {
        int y = s - x;
        if (y < 0 || y >= rows) continue;
        int X = rx(x, y), Y = ry(x, y);
        bool w0 = y == 0, w1 = x == 0;
        if (low) {
          if (w0) wallPiece(56, 193, 24, 18, X, Y - 7);
          if (w1) wallPiece(45, 159, 24, 18, X + 24, Y - 7);
        } else if (w0 && w1) {
          wallPiece(38, 0, 48, 159, X, Y - 148);
        } else if (w0) {
          wallPiece(14, 12, 24, 159, X, Y - 148);
          if (x == cols - 1) wallPiece(0, 24, 14, 176, X - 14, Y - 136);
        } else if (w1) {
          wallPiece(86, 12, 24, 159, X + 24, Y - 148);
          if (y == rows - 1) wallPiece(110, 24, 14, 176, X + 48, Y - 136);
        }
        if (low && w0 && x == cols - 1) wallPiece(39, 177, 14, 34, X - 14, Y + 5);
        if (low && w1 && y == rows - 1) wallPiece(72, 159, 14, 34, X + 48, Y + 5);
        if (x == cols - 1) wallPiece(12, 171, 24, 40, X, Y + 12);
        if (y == rows - 1) wallPiece(88, 171, 24, 40, X + 24, Y + 12);
        region("tiles/" + floors[static_cast<size_t>((x / 2 + y / 2) % static_cast<int>(floors.size()))], X, Y);
      }
  }
  // An item picture per the room view's placement rule: c x r tiles at (x, y), moved by the offset.
  void item(const std::string& name, int x, int y, int c, int r, int offX = 0, int offY = 0) {
    AtlasBuilder::View v = pack.find(name);
    if (!v.img) {
      std::fprintf(stderr, "contact sheet: no region %s\n", name.c_str());
      return;
    }
    int tx = rx(x, y) + 24, ty = ry(x, y) + 11;
    region(name, tx - 24 * c + offX, ty - (v.img->h - 12 * (c + r - 1)) + offY);
  }
  // A figure standing on tile (x, y), facing direction d, in walking frame f.
  void person(int x, int y, int d, int f, const std::vector<std::string>& layers) {
    int ax = rx(x, y) + 24, ay = ry(x, y) + 11;
    char frame[8];
    std::snprintf(frame, sizeof frame, "-%02d", 9 * d + f);
    for (const std::string& layer : layers) {
      AtlasBuilder::View v = people.find(layer + frame);
      if (!v.img || v.img->w < 2) continue;
      int left = ax - 32, bottom = ay + 12;
      drawScaled(img, *v.img, 0, 0, v.img->w, v.img->h, left + v.offsetX, bottom - v.offsetY - v.img->h, 1);
    }
  }
  // A floor of cols x rows white tiles tinted by colour(x, y).
  template <class F>
  void tinted(int cols, int rows, F colour) {
    for (int x = 0; x < cols; ++x)
      for (int y = 0; y < rows; ++y) region("tiles/tile", rx(x, y), ry(x, y), colour(x, y));
  }
};

const std::vector<std::string> kMan = {"Male_Skin_02", "Male_Eyes_01", "Male_Shirt_02", "Male_Hair_03", "Male_Shoes_01", "Male_Pants_02"};
const std::vector<std::string> kWoman = {"Female_Hair_05_B", "Female_Skin_04", "Female_Eyes_02", "Female_Shirt_05", "Unisex_Glasses2",
                                         "Female_Hair_05_A", "Female_Shoes_03", "Female_Pants_01"};

// The demo room: every kind of item the player must tell apart, on mixed floors.
void furnishedRoom(Scene& s, bool low) {
  s.room(9, 9, {"K3", "E2", "A1", "O5", "B1", "V1", "H1"}, low);
  s.item("mining/rack2x1backA", 1, 0, 2, 1);
  s.item("mining/asicA", 1, 0, 1, 1, 3, -40);
  s.item("mining/rack2x1frontA", 1, 0, 2, 1);
  s.item("mining/frame2x1backA", 4, 0, 2, 1);
  s.item("mining/caseBlackE", 4, 0, 1, 1, 3, -24);
  s.item("mining/frame2x1frontA", 4, 0, 2, 1);
  s.item("furn/plant", 7, 0, 1, 1, 0, -6);
  s.item("mining/hvac", 0, 3, 1, 1, 0, -2);
  s.item("mining/hvacBlue", 0, 5, 1, 1, 0, -2);
  s.item("mining/caseBlackA", 2, 2, 1, 1, 15, -8);
  s.item("mining/caseBlueB", 2, 3, 1, 1, 1, -8);
  s.item("mining/caseGreenA", 3, 2, 1, 1, 15, -8);
  s.item("mining/asicA", 3, 4, 1, 1, 3, -2);
  s.item("mining/asicB", 4, 3, 1, 1, 1, -2);
  s.item("mining/fpgaA", 4, 4, 1, 1, 15, -8);
  s.item("furn/deskAback", 6, 3, 2, 2, 0, -3);
  s.item("mining/caseBlackE", 6, 3, 1, 1, 3, -26);
  s.person(7, 4, 3, 0, kWoman);
  s.item("furn/deskAfront", 6, 3, 2, 2, 0, -3);
  s.item("furn/deskredBback", 2, 6, 2, 2, 24, -3);
  s.item("furn/deskredBfront", 2, 6, 2, 2, 24, -3);
  s.person(5, 6, 0, 3, kMan);
  s.person(6, 6, 6, 5, kWoman);
  s.item("furn/plantb", 8, 4, 1, 1, 0, -6);
  s.item("furn/lamp", 8, 7, 1, 1, 15, -8);
  s.item("furn/planto", 7, 8, 1, 1, 0, -6);
}

void sheetRow(Image& img, const AtlasBuilder& pack, const std::vector<std::string>& names, int x, int y, int z) {
  for (const std::string& n : names) {
    AtlasBuilder::View v = pack.find(n);
    if (!v.img) continue;
    fillRect(img, x, y, v.img->w * z, v.img->h * z, rgb(70, 74, 84));
    drawScaled(img, *v.img, 0, 0, v.img->w, v.img->h, x, y, z, n.rfind("fans/", 0) == 0 && n.find("rainbow") == std::string::npos ? rgb(120, 220, 255) : rgb(255, 255, 255));
    x += v.img->w * z + 4;
  }
}

}  // namespace

int writeContactSheet(const std::string& outPng) {
  AtlasBuilder pack("pack.png"), people("people.png");
  drawPackPage(pack);
  drawPeoplePage(people);
  Image sheet(1560, 1440);
  fillRect(sheet, 0, 0, sheet.w, sheet.h, rgb(28, 30, 38));

  // The furnished room at zoom 1, and the same room with low walls.
  Image room(470, 420);
  fillRect(room, 0, 0, room.w, room.h, rgb(20, 22, 28));
  Scene s{pack, people, room, 240, 170};
  furnishedRoom(s, false);
  copyInto(sheet, room, 0, 0);
  Image lowRoom(470, 300);
  fillRect(lowRoom, 0, 0, lowRoom.w, lowRoom.h, rgb(20, 22, 28));
  Scene sl{pack, people, lowRoom, 240, 50};
  furnishedRoom(sl, true);
  copyInto(sheet, lowRoom, 0, 425);

  // A 4x close-up of the room's middle.
  drawScaled(sheet, room, 130, 150, 200, 150, 480, 0, 4);

  // Floor colouring: temperature rises to the right (10 to 60 degrees), dust and noise likewise.
  Image heat(470, 190);
  fillRect(heat, 0, 0, heat.w, heat.h, rgb(20, 22, 28));
  Scene sh{pack, people, heat, 90, 4};
  sh.tinted(3, 14, [](int, int y) { return temperatureColour(10 + y * 50.0 / 13); });
  Scene sn{pack, people, heat, 90, 84};
  sn.tinted(3, 14, [](int, int y) { return noiseColour(20 + y * 40.0 / 13); });
  copyInto(sheet, heat, 0, 730);
  drawScaled(sheet, heat, 280, 100, 150, 60, 480, 610, 4);

  // Every room-view picture on its own, at zoom 1 and some at 4.
  int y = 930;
  sheetRow(sheet, pack, {"mining/rack2x1backA", "mining/rack2x1frontA", "mining/rack2x1frontB", "mining/rack2x1frontC", "mining/rack2x1frontD",
                         "mining/frame2x1backA", "mining/frame2x1frontA", "mining/frame2x1frontC", "mining/shelfDoubleA", "mining/hvac", "mining/hvacoff",
                         "mining/hvacBlue", "furn/plant", "furn/plantb", "furn/planto", "furn/lamp"},
           0, y, 1);
  y += 130;
  sheetRow(sheet, pack, {"mining/caseBlackA", "mining/caseBlackB", "mining/caseBlackC", "mining/caseBlackD", "mining/caseBlueA", "mining/caseGreenA",
                         "mining/caseBlackE", "mining/caseBlackF", "mining/caseGreenE", "mining/asicA", "mining/asicB", "mining/asicC", "mining/asicD",
                         "mining/fpgaA", "mining/fpgaB", "furn/deskAback", "furn/deskAfront", "furn/deskredCback", "furn/deskredCfront"},
           0, y, 1);
  y += 80;
  sheetRow(sheet, pack, {"tiles/A1", "tiles/B1", "tiles/C4", "tiles/D1", "tiles/D2", "tiles/E2", "tiles/G1", "tiles/H1", "tiles/K3", "tiles/O5", "tiles/S4",
                         "tiles/V1", "tiles/V2", "tiles/tile", "tiles/object0", "tiles/object3", "tiles/object12"},
           0, y, 1);
  y += 30;
  sheetRow(sheet, pack, {"fans/type0_plain_0", "fans/type0_plain_1", "fans/type1_glow_0", "fans/type2_rainbow_0", "fans/type3_plain_0", "fans/type4_plain_0",
                         "fans/type5_plain_0"},
           0, y, 4);
  sheetRow(sheet, pack, {"tiles/K3", "tiles/O5", "tiles/A1", "tiles/E2"}, 500, y, 2);
  sheetRow(sheet, pack, {"BaseRoom"}, 1290, 0, 2);
  // People at zoom 2: several looks, each direction's standing pose and a walking frame.
  {
    const std::vector<std::string> looks[] = {
        kMan,
        kWoman,
        {"Male_Hair_25_B", "Male_Skin_05", "Male_Eyes_03", "Male_Shirt_09", "Male_Hair_25_A", "Male_Shoes_04", "Male_Pants_05", "Unisex_Hat2"},
        {"Female_Skin_01", "Female_Eyes_03", "Female_Shirt_14", "Female_Hair_12", "Female_Shoes_02"},
    };
    Image strip(1040, 100);
    fillRect(strip, 0, 0, strip.w, strip.h, rgb(60, 64, 74));
    Scene sp{pack, people, strip, 0, 0};
    for (int i = 0; i < 16; ++i) {
      const std::vector<std::string>& look = looks[i % 4];
      int d = i / 2 % 8, f = i % 2 ? 4 : 0;
      // Stand each figure at its own x; the tile maths is not needed here.
      sp.ox = 32 + i * 64 - 0 + 24 - 24;
      sp.oy = 70;
      sp.person(0, 0, d, f, look);
    }
    drawScaled(sheet, strip, 0, 0, strip.w, strip.h, 0, 1240, 2);
  }
  if (!savePng(sheet, outPng)) return 1;
  return 0;
}
