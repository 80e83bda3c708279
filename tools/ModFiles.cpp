// The example mod shipped in the data folder's mods/, with the list of files copied to the player's folder.
#include <cmath>
#include <string>

#include "Canvas.h"
#include "Generators.h"
#include "Iso.h"
#include "Rng.h"
#include "Text.h"

namespace {

// A wooden crate of servers: the example mod's item picture (one tile, 12 height units).
Image crateImage() {
  // forFootprint(1, 1, 12) puts the floor's top corner at (24, 24), and 12 height units lift it by
  // 24 px, so the crate's top reaches row 0; the 0.08 inset leaves a gap to the tile edges.
  Image img(48, 48);
  Iso iso = Iso::forFootprint(1, 1, 12);
  isoBox(img, iso, 0.08f, 0.08f, 0, 0.92f, 0.92f, 12, BoxLook{rgb(176, 122, 64)});
  // Lines at heights 3, 6 and 9 run along the +x face (x = 0.92) and the +y face (y = 0.92),
  // cutting each visible side into four slats.
  for (float z : {3.0f, 6.0f, 9.0f}) {
    Pt a = iso.pt(0.92f, 0.08f, z), b = iso.pt(0.92f, 0.92f, z);
    drawLine(img, a.x, a.y, b.x, b.y, rgb(110, 70, 34));
    Pt c = iso.pt(0.08f, 0.92f, z), d = iso.pt(0.92f, 0.92f, z);
    drawLine(img, c.x, c.y, d.x, d.y, rgb(96, 60, 30));
  }
  return img;
}

Image previewImage() {
  Image img(256, 256);
  fillGradientV(img, 0, 0, 256, 256, rgb(40, 70, 110), rgb(14, 22, 40));
  Image crate = crateImage();
  // Each crate pixel becomes a 3 x 3 block, so the 48 x 48 crate fills 144 x 144 px from (56, 60)
  // over the gradient.
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) fillRect(img, 56 + x * 3, 60 + y * 3, 3, 3, crate.get(x, y));
  drawTextCentred(img, "Demo mod", 26, true, rgb(255, 215, 0), 128, 28, true);
  return img;
}

// Writes one "time,value" line per day for 5841 days (16 x 365 + 1), each time advancing by 86400
// from start; dev is 0 on day 0, so the first value is exactly v0.
std::string series(long long start, double v0, double growth, double vol, uint64_t seed) {
  Rng rng(seed);
  std::string text;
  double dev = 0;
  for (int day = 0; day <= 16 * 365; day += 1) {
    // The value follows exponential growth per year plus a deviation that decays by 0.95 each day
    // and gains vol times a normal draw, e.g. v0 0.5 and growth 0.35 give about 0.71 at day 365 if
    // dev is 0.
    double v = v0 * std::exp(growth * day / 365.0 + dev);
    char buf[80];
    std::snprintf(buf, sizeof buf, "%lld,%.6f\n", start + day * 86400LL, v);
    text += buf;
    dev = dev * 0.95 + vol * rng.normal();
  }
  return text;
}

}  // namespace

// Every path listed in mods/files.txt at the end is written in this function; active.txt is
// written too but is not on that list.
void writeModFiles(GenContext& ctx) {
  const long long start = 1420106400;  // 2015-01-01 10:00
  ctx.writeText("mods/readme.txt",
                "Local mods live in this folder, one folder per mod.\n"
                "The folder demo holds an example: one item and one coin.\n"
                "Enable a mod by writing its folder name on a line of active.txt.\n");
  // The demo line starts with "#" like the comment lines above it.
  ctx.writeText("mods/active.txt",
                "# Enabled local mods, one folder name a line.\n"
                "# Every mod listed here joins every new free-play game.\n"
                "# demo\n");
  // The coin DMO and item demoCrate name the DMO.txt and demoCrate.txt files written below, and
  // algo DemoHash is the algorithm DMO.txt names.
  ctx.writeText("mods/demo/commands.txt",
                "name=Demo mod\n"
                "description=An example mod: a crate of servers and a small coin of its own.\n"
                "tags=example,furniture,coin\n"
                "minversion=4.1.3\n"
                "algo=DemoHash,Script,1.5\n"
                "coin=DMO\n"
                "item=demoCrate\n");
  ctx.writeText("mods/demo/demoCrate.txt",
                "type=itFurniture\n"
                "name=Server crate\n"
                "description=A wooden crate full of spare servers. It looks busy.\n"
                "price=120\n"
                "sizeColsU=12\n"
                "sizeRowsU=12\n"
                "sizeHeightU=12\n"
                "animationOff.frames.0.background.0=crate.png\n");
  // DMO.txt's start is the same value passed to both series, so the two CSVs begin at its start
  // time.
  ctx.writeText("mods/demo/DMO.txt",
                "start=" + std::to_string(start) +
                    "\n"
                    "name=Demo Coin\n"
                    "algo=DemoHash\n"
                    "hashes=DMOhash.csv\n"
                    "prices=DMOprice.csv\n"
                    "initialReward=50\n"
                    "halvingPeriod=126144000\n");
  // The hash series grows faster and varies less than the price series, and each series gets its
  // own seed.
  ctx.writeText("mods/demo/DMOhash.csv", series(start, 0.5, 0.35, 0.02, 201));
  ctx.writeText("mods/demo/DMOprice.csv", series(start, 0.2, 0.25, 0.05, 202));
  // A failed PNG write is counted through fail, as writeText does for text files.
  if (!savePng(crateImage(), ctx.path("mods/demo/crate.png"))) ctx.fail("cannot write the demo crate");
  if (!savePng(previewImage(), ctx.path("mods/demo/preview.png"))) ctx.fail("cannot write the demo preview");
  ctx.writeText("mods/files.txt",
                "readme.txt\n"
                "demo/commands.txt\n"
                "demo/demoCrate.txt\n"
                "demo/DMO.txt\n"
                "demo/DMOhash.csv\n"
                "demo/DMOprice.csv\n"
                "demo/crate.png\n"
                "demo/preview.png\n");
}
