// Reference shots of the shop with its cart and of the garage's build screen; a disabled test rewrites them.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "ShopScreenTestSupport.h"
#include "objects/items/Item.h"

using namespace shop_screen_test;

namespace {

constexpr int kChannelTolerance = 24;
constexpr double kDifferentFraction = 0.002;

std::string referencePath(const std::string& name) { return std::string(VARNHOLLOW_TEST_DATA_DIR) + "/screens/" + name + ".png"; }

std::string shotPath(const std::string& name) {
  std::string dir = std::string(VARNHOLLOW_BUILD_DIR) + "/screen-shots/";
  std::filesystem::create_directories(dir);
  return dir + name + ".png";
}

SDL_Surface* asRgba(SDL_Surface* canvas) { return SDL_ConvertSurfaceFormat(canvas, SDL_PIXELFORMAT_RGBA32, 0); }

void writePng(SDL_Surface* canvas, const std::string& path) {
  SDL_Surface* shot = asRgba(canvas);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(IMG_SavePNG(shot, path.c_str()), 0) << path;
  SDL_FreeSurface(shot);
}

// The shot is always written to <build>/screen-shots/ for a look.
void expectMatchesReference(SDL_Surface* canvas, const std::string& name) {
  writePng(canvas, shotPath(name));
  SDL_Surface* loaded = IMG_Load(referencePath(name).c_str());
  ASSERT_NE(loaded, nullptr) << "no reference " << referencePath(name) << "; the shot is in " << shotPath(name);
  SDL_Surface* reference = asRgba(loaded);
  SDL_FreeSurface(loaded);
  SDL_Surface* shot = asRgba(canvas);
  ASSERT_EQ(reference->w, shot->w);
  ASSERT_EQ(reference->h, shot->h);
  long different = 0;
  for (int y = 0; y < shot->h; ++y) {
    const Uint8* a = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch;
    const Uint8* b = static_cast<const Uint8*>(reference->pixels) + y * reference->pitch;
    for (int x = 0; x < shot->w * 4; x += 4)
      for (int c = 0; c < 3; ++c)
        if (std::abs(a[x + c] - b[x + c]) > kChannelTolerance) {
          ++different;
          break;
        }
  }
  EXPECT_LE(static_cast<double>(different) / (shot->w * shot->h), kDifferentFraction)
      << name << ": " << different << " pixels differ; see " << shotPath(name);
  SDL_FreeSurface(reference);
  SDL_FreeSurface(shot);
}

}  // namespace

class ShopShots : public ShopScreenRig {
protected:
  // The shop on the CPU tab with a CPU under the pointer and two lines in the cart.
  void drawShopScene() {
    Shop& panel = shop();
    panel.showBuildAndCart();
    panel.build.setActive(buildTabCart);
    panel.setSideTab(itCPU);
    world->globalState.finance.usd = 5000;
    std::vector<Item*> cpus = panel.getCurrentItems();
    ASSERT_GE(cpus.size(), 2u);
    cart().clear();
    const double now = world->globalState.datum;
    const double factor = world->globalState.scenario.region.hardwarePrices;
    cart().addItem(Shop::copyForSale(*cpus[0], now, factor))->count = 2;
    cart().addItem(Shop::copyForSale(*panel.getItems(topTabComponents, 0).at(0), now, factor));
    frame(panel);
    pointAt({shop().panelX + 48 + 10 + 5 + 73 + 34, shop().panelY + 67 + 45 + 5 + 34});
    frame(panel);
    frame(panel);
  }
  // The garage's build screen with an empty PC case from the garage on it.
  void drawBuildScene() {
    pointAt(kNowhere);
    Shop& panel = garage();
    Object* type = world->registry.get("caseBlack");
    ASSERT_NE(type, nullptr);
    Item* rig = panel.addItem(Shop::makeCatalogueItem(*type), false);
    panel.showBuildAndCart();
    panel.build.setActive(buildTabBuild);
    panel.build.setCurrentItem(rig, nullptr, originStorage);
    panel.build.dropEffect.armedItem = nullptr;
    frame(panel);
    frame(panel);
  }
};

TEST_F(ShopShots, ShopWithItsCart) {
  drawShopScene();
  expectMatchesReference(surface, "shop");
}

TEST_F(ShopShots, GarageBuildScreen) {
  drawBuildScene();
  expectMatchesReference(surface, "build");
}

// Run by hand (--gtest_also_run_disabled_tests) after a deliberate change of these screens or of the art.
TEST_F(ShopShots, DISABLED_WriteReferences) {
  drawShopScene();
  writePng(surface, referencePath("shop"));
  drawBuildScene();
  writePng(surface, referencePath("build"));
}
