// Reference shots of the world screen: a small furnished room and the demo room, compared pixel for pixel.
#include "core/GameTime.h"
#include "core/Random.h"
#include "core/anim/Sprite.h"
#include "core/menu/MenuTestUtil.h"
#include "objects/company/CompanySimContext.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"
#include "objects/world/World.h"
#include "support/ScreenShots.h"

#include <gtest/gtest.h>

using namespace screen_shots;

namespace {

// The program's fonts and pictures on a 1280 x 800 software canvas, and a world drawing into it.
class ViewRig {
public:
  ViewRig() : rig(1280, 800), world(4242u) {
    rig.start(false);
    gRandom.seedFrom(11);
    world.init(rig.assets.get(), nullptr);
    world.camera = &camera();
  }
  Camera& camera() { return rig.main->camera; }
  void clear() {
    SDL_SetRenderDrawColor(rig.renderer, 0, 0, 0, 255);
    SDL_RenderClear(rig.renderer);
  }

  TempHome home;
  MenuRig rig;
  World world;
};

// A 10 x 10 room with a rack, a desk with a PC on it and a person, at zoom 1.
void buildFurnishedRoom(ViewRig& view) {
  World& world = view.world;
  world.globalState.startNewGame(static_cast<double>(makeTime(2020, 1, 19, 10, 0, 0)), world.registry);
  world.globalState.profile.companyName = "Shot Mining";
  Facility* facility = world.globalState.addFacility();
  facility->setSize(10, 10, 6);
  facility->addBuilding(0, 0, 10, 10, 3);
  world.setupObject(facility, "rack2x1x45U", 0, 2, 2, 0);
  if (Item* desk = world.setupObject(facility, "desk", 0, 6, 3, 0)) desk->contents.push_back(world.setupPC());
  facility->updateLights(0, 0, 10, 10);
  gRandom.seedFrom(5);
  auto person = std::make_unique<Person>(personEmployee, makeSimContext(world.globalState));
  person->name = "Ada Shot";
  person->x = 4;
  person->y = 6;
  auto figure = std::make_unique<Sprite>(view.rig.assets.get());
  figure->loadRandomHuman(true);
  figure->setAnimation(0, 0);
  person->setSprite(std::move(figure));
  facility->addPerson(std::move(person));
  world.globalState.setCurrentFacility(facility, true);
  world.screenMode = 0;
  view.camera().zoom = 1;
  World::centerFacilityCamera(&view.camera(), *facility);
}

void buildDemoRoom(ViewRig& view) {
  gRandom.seedFrom(5);
  view.camera().zoom = 1;
  view.world.createDemoRoom(&view.camera());
  view.world.screenMode = 0;
}

// Draws one world frame with no time passing.
void drawFrame(ViewRig& view) {
  view.clear();
  view.world.draw(&view.camera(), 0.0f);
}

struct Scene {
  const char* name;
  void (*build)(ViewRig&);
};
const Scene kScenes[] = {{"facility_room", buildFurnishedRoom}, {"facility_demo", buildDemoRoom}};

TEST(FacilityShots, MatchTheReferences) {
  for (const Scene& scene : kScenes) {
    ViewRig view;
    scene.build(view);
    drawFrame(view);
    expectMatchesReference(view.rig.surface, scene.name, Tolerance{0, 0});
  }
}

// Run on demand after a deliberate change of the drawing or the generated art: writes the references.
TEST(FacilityShots, DISABLED_WriteTheReferences) {
  for (const Scene& scene : kScenes) {
    ViewRig view;
    scene.build(view);
    drawFrame(view);
    writePng(view.rig.surface, referencePath(scene.name));
  }
}

}  // namespace
