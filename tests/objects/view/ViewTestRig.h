// Shared by the facility view tests: a world with the generated data on a software renderer, and scene builders.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

#include "core/GameTime.h"
#include "core/Random.h"
#include "core/anim/Sprite.h"
#include "core/Settings.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "core/mods/ModTestSupport.h"
#include "objects/company/CompanySimContext.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"
#include "objects/world/World.h"

namespace view_test {

// A running world on a software canvas with the generated pictures (no fonts); the facility, when made, is the
// current one.
class ViewRig {
public:
  explicit ViewRig(int width = 1280, int height = 800) : world(4242u) {
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    static bool images = [] {
      IMG_Init(IMG_INIT_PNG);
      return true;
    }();
    (void)images;
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    assetManager = std::make_unique<AssetManager>(renderer, false);
    loadGameSettings(assetManager.get(), getSettings());
    assetManager->imageManager.initData();
    view = std::make_unique<Camera>(renderer, width, height);
    assetManager->camera = view.get();
    gRandom.seedFrom(11);
    world.init(assetManager.get(), nullptr);
    world.camera = view.get();
  }
  ~ViewRig() {
    world.manipulatedObject.reset();
    world.globalState.reset();
    assetManager.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
  ViewRig(const ViewRig&) = delete;
  ViewRig& operator=(const ViewRig&) = delete;

  Camera& camera() { return *view; }
  AssetManager* assets() { return assetManager.get(); }

  // A started company with a sizeX x sizeY facility; indoor (a building of floor type 3) unless outdoor.
  Facility* makeFacility(int sizeX, int sizeY, bool indoor = true) {
    world.globalState.startNewGame(static_cast<double>(makeTime(2020, 1, 19, 10, 0, 0)), world.registry);
    Facility* facility = world.globalState.addFacility();
    facility->setSize(sizeX, sizeY, 6);
    if (indoor) facility->addBuilding(0, 0, sizeX, sizeY, 3);
    facility->updateLights(0, 0, sizeX, sizeY);
    world.globalState.setCurrentFacility(facility, true);
    camera().zoom = 1;
    World::centerFacilityCamera(&camera(), *facility);
    return facility;
  }
  // A person with a figure standing at (x, y).
  Person* addPerson(Facility* facility, double x, double y, int pose = 0, int direction = 0) {
    auto person = std::make_unique<Person>(personEmployee, makeSimContext(world.globalState));
    person->name = "Test person";
    person->x = x;
    person->y = y;
    auto figure = std::make_unique<Sprite>(assets());
    figure->loadRandomHuman(true);
    figure->setAnimation(pose, direction);
    person->setSprite(std::move(figure));
    return facility->addPerson(std::move(person));
  }
  void clear() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  // Far from every edge and tile: no scrolling, no cursor.
  static SDL_Point nowhere() { return SDL_Point{1000, 790}; }
  // The centre of a tile's diamond.
  SDL_Point over(int x, int y) {
    SDL_Rect r = World::getTargetRect(camera(), x, y);
    return SDL_Point{r.x + r.w / 2, r.y + r.h / 2};
  }
  int drawFacility(SDL_Point pointer) {
    return world.drawFacility(&camera(), 0.0f, world.globalState.getCurrentFacility(), pointer, 0);
  }

  modtest::TempUserHome home;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<AssetManager> assetManager;
  std::unique_ptr<Camera> view;
  World world;
};

}  // namespace view_test
