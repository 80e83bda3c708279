// Cutting people figures and planning animated-sprite draws: time per operation beside a plain baseline.
#include "core/anim/AnimatedSprite.h"
#include "core/anim/Sprite.h"
#include "core/gfx/ImageManager.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace {
double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

int main() {
  // A people page where every layer frame exists, so every cut does its full work.
  std::map<std::string, AtlasImage> page;
  PeopleRegionSource source = [&page](const std::string& name) {
    AtlasImage& a = page[name];
    if (a.kind == 0) {
      a.kind = 2;
      a.w = 20;
      a.h = 40;
      a.offsetX = 22;
      a.offsetY = 4;
    }
    return &a;
  };
  Sprite figure(nullptr);
  figure.regionSource = source;
  figure.loadAmericaSouth();  // fills the page once
  const int cuts = 200;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < cuts; ++i) figure.loadAmericaSouth();
  const double cutSeconds = secondsSince(start) / cuts;

  // Baseline: the same number of region lookups by name, without cutting.
  start = std::chrono::steady_clock::now();
  const auto names = figure.reload(true);
  size_t found = 0;
  for (int i = 0; i < cuts; ++i) {
    for (int call = 0; call < 144; ++call) {
      for (const std::string& n : names) found += source(n + "-00")->w;
    }
  }
  const double lookupSeconds = secondsSince(start) / cuts;

  AnimatedSprite sprite(nullptr);
  for (const char* look : {"idle", "hover", "pressed"}) {
    Image* image = sprite.addImage("main/pack.png", look, "TOP", 0, 0, 40, 30);
    image->addPositionFrame(look, new FramePosition(0, -20, -30, true));
    image->addRotationFrame(look, new FrameRotation(0, 0, 0, 0, false, false));
    sprite.addAnimation(look, 1);
  }
  const int plans = 200000;
  size_t planned = 0;
  start = std::chrono::steady_clock::now();
  for (int i = 0; i < plans; ++i) planned += sprite.planDraw(SpriteView{0, 0, 1.0f, 1920, 1080}, 100, 100, 1).size();
  const double planSeconds = secondsSince(start) / plans;

  std::printf("figure cut (144 frames, %zu layers): %.1f us; baseline lookups alone: %.1f us\n", names.size(),
              cutSeconds * 1e6, lookupSeconds * 1e6);
  std::printf("button sprite draw plan: %.3f us per draw (%zu images planned)\n", planSeconds * 1e6, planned);
  return found == 0 ? 1 : 0;
}
