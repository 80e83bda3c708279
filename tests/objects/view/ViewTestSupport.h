// Shared by the view tests: a world on a software-rendered canvas with the generated data set's pictures and fonts.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/Paths.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/mods/ModTestSupport.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/world/World.h"
#include "platform/Files.h"

namespace view_test {

class ViewTest : public ::testing::Test {
protected:
  static constexpr int kW = 640;
  static constexpr int kH = 400;

  ViewTest() : world(4242u) {}
  void SetUp() override {
    // GTEST_SKIP in SetUp skips the test body, but TearDown still runs. That is why TearDown
    // checks renderer and surface for null.
    if (!fileExists(getDataDir("gfx/main/pack.atlas"))) GTEST_SKIP() << "the data set was not generated";
    // RGBA32 stores bytes in R, G, B, A order in memory on any byte order, which pixel relies on
    // when it reads p[0] as red.
    surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    // An ASSERT failure ends SetUp here; the test body is then not run.
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    camera = std::make_unique<Camera>(renderer, kW, kH);
    assets = std::make_unique<AssetManager>(renderer, false);
    assets->camera = camera.get();
    assets->imageManager.initData();
    // Three fonts are loaded with no outline: chat from main.ttf at 16, and thin and thin16 from
    // regular.ttf at 12 and 16.
    for (auto [name, file, size] : {std::tuple{"chat", "main.ttf", 16}, {"thin", "regular.ttf", 12}, {"thin16", "regular.ttf", 16}})
      assets->loadFont(name, file, size, 0);
    addTexts("chatGray", "chat", SDL_Color{170, 170, 170, 255});
    world.init(assets.get(), nullptr);
    clear();
  }
  void TearDown() override {
    // Teardown runs in this order: the world's held object and global state first, then the assets
    // and camera they draw with, then the renderer, and finally the surface the renderer draws
    // into.
    world.manipulatedObject.reset();
    world.globalState.reset();
    assets.reset();
    camera.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  void addTexts(const char* name, const char* font, SDL_Color colour) {
    auto* collection = new CachedTextCollection();
    collection->init(camera.get(), assets->getFont(font), colour, 0);
    // When the asset manager refuses the collection, it is deleted here; otherwise the asset
    // manager keeps it.
    if (!assets->addCachedTexts(name, collection)) delete collection;
  }
  void clear() {
    SDL_SetRenderDrawColor(renderer, 30, 30, 36, 255);
    SDL_RenderClear(renderer);
  }
  // A new item of a catalogue type, owned by the caller.
  std::unique_ptr<Item> make(const std::string& key) {
    Object* type = world.registry.get(key);
    // EXPECT rather than ASSERT, so an unknown key is reported but an Item is still built with a
    // null type.
    EXPECT_NE(type, nullptr) << key;
    auto item = std::make_unique<Item>(type);
    item->name = key;
    return item;
  }
  // Adds a child at a position inside its parent and returns it (owned by the parent).
  Item* put(Item& parent, const std::string& key, int x, int y, int h) {
    std::unique_ptr<Item> child = make(key);
    // Positions are narrowed to int16_t, so values outside −32768 to 32767 wrap around.
    child->posX = static_cast<int16_t>(x);
    child->posY = static_cast<int16_t>(y);
    child->posH = static_cast<int16_t>(h);
    Item* raw = child.get();
    parent.contents.push_back(std::move(child));
    return raw;
  }
  SDL_Color pixel(int x, int y) const {
    // Rows are pitch bytes apart and pixels are 4 bytes each, so (x, y) starts at y * pitch + x *
    // 4.
    const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return SDL_Color{p[0], p[1], p[2], p[3]};
  }
  // Writes the canvas to <build>/screen-shots/<name>.png for a look.
  void saveShot(const std::string& name) const {
    // The folder comes from the VARNHOLLOW_BUILD_DIR macro and is created with any missing parents
    // before the PNG is written.
    const std::string dir = std::string(VARNHOLLOW_BUILD_DIR) + "/screen-shots/";
    std::filesystem::create_directories(dir);
    IMG_SavePNG(surface, (dir + name + ".png").c_str());
  }

  modtest::TempUserHome home;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<Camera> camera;
  std::unique_ptr<AssetManager> assets;
  World world;
};

}  // namespace view_test
