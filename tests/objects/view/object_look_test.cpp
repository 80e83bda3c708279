// Writes a few objects and people at zoom 1 and 4 to <build>/screen-shots/ for a look; checks only that they drew.
#include "ViewTestSupport.h"

#include "core/anim/Sprite.h"
#include "objects/company/CompanySimContext.h"
#include "objects/persons/Person.h"
#include "objects/view/ObjectDraw.h"

namespace {

using view_test::ViewTest;

class ObjectLook : public ViewTest {
protected:
  // The canvas is larger than the default so that the zoom-4 scene has more room.
  ObjectLook() : ViewTest(1400, 900) {}
  // Draws the scene at a zoom with its first anchor at origin.
  int drawScene(float zoom, SDL_Point origin) {
    camera->zoom = zoom;
    // Anchors run in rows of five, 110 x zoom apart, with rows 150 x zoom apart. At zoom 1 from
    // {60, 120}, the seventh anchor (i = 6) lands at (170, 270).
    const int step = static_cast<int>(110 * zoom);
    int count = 0;
    int i = 0;
    auto next = [&] {
      SDL_Point p{origin.x + (i % 5) * step, origin.y + (i / 5) * static_cast<int>(150 * zoom)};
      i++;
      return p;
    };
    const SDL_Color lit{255, 255, 255, 255};
    // A desk with a person seated at it, and a person standing on a tile.
    InsidePerson seated{person, SDL_Rect{0, 0, static_cast<int>(48 * zoom), static_cast<int>(24 * zoom)}};
    const SDL_Point deskAt = next();
    // The seated person's box is centred on the desk's anchor, with its top at the anchor's
    // height.
    seated.rect.x = deskAt.x - seated.rect.w / 2;
    seated.rect.y = deskAt.y;
    count += world.drawObject(camera.get(), desk.get(), deskAt, 0, lit, drawOnTile, &seated);
    const SDL_Point standAt = next();
    // The walker is drawn in a box of the same size as the seated person's, placed at the second
    // anchor.
    count += world.drawPerson(camera.get(), facility, walker, SDL_Rect{standAt.x - seated.rect.w / 2, standAt.y, seated.rect.w, seated.rect.h},
                              0, true);
    for (Item* item : scene) count += world.drawObject(camera.get(), item, next(), 0, lit, drawOnTile, nullptr);
    // Drawing only queues overlay entries. They are painted here, either as a texture copy or as a
    // filled rectangle, so that they appear in the shot.
    for (const OverlayEntry& e : world.facilityFrame.overlayQueue) {
      if (e.texture) {
        SDL_RenderCopy(renderer, e.texture, &e.source, &e.destination);
      } else {
        SDL_SetRenderDrawColor(renderer, e.colour.r, e.colour.g, e.colour.b, e.colour.a);
        SDL_RenderFillRect(renderer, &e.destination);
      }
    }
    // Emptying the queue keeps the second scene from painting the first scene's overlays again.
    world.facilityFrame.overlayQueue.clear();
    camera->zoom = 1;
    return count;
  }

  // `owned` keeps the furniture alive, while `scene` only points at the items to draw after the
  // desk and walker.
  std::vector<std::unique_ptr<Item>> owned;
  std::vector<Item*> scene;
  std::unique_ptr<Item> desk;
  Facility* facility = nullptr;
  Person* person = nullptr;
  Person* walker = nullptr;
};

TEST_F(ObjectLook, RacksRigsCasesFurnitureAndPeople) {
  facility = world.globalState.addFacility();
  facility->setSize(4, 4, 1);
  // The new 4 x 4 x 1 facility becomes the current one before any person is added to it.
  world.globalState.setCurrentFacility(facility, false);
  world.globalState.clock.animationTime = 0.3;

  std::unique_ptr<Item> rack = make("rack2x1x45U");
  put(*rack, "caseBlack", 0, 0, 0);
  put(*rack, "caseGreen", 0, 0, 12);
  std::unique_ptr<Item> frame = make("frame2x1x45U");
  put(*frame, "asic-BTC-1", 0, 0, 0);
  put(*frame, "asic-BTC-2", 12, 0, 0);
  std::unique_ptr<Item> pc = make("caseGreen");
  pc->powered = 1;
  for (size_t s = 0; s < pc->type()->slot.size(); s++)
    if (pc->type()->slot[s].type == itFAN) put(*pc, "fanRed", 0, 0, static_cast<int>(s));
  for (const char* key : {"plant", "ac", "bed", "sofa"}) owned.push_back(make(key));
  scene = {rack.get(), frame.get(), pc.get()};
  for (auto& o : owned) scene.push_back(o.get());
  desk = make("desk");
  put(*desk, "caseBlack", 6, 0, 10);

  for (const char* name : {"Seated", "Walker"}) {
    auto p = std::make_unique<Person>(personEmployee, makeSimContext(world.globalState));
    p->name = name;
    p->x = p->y = 1;
    auto figure = std::make_unique<Sprite>(assets.get());
    figure->loadAmericaNorth();
    p->setSprite(std::move(figure));
    (name[0] == 'S' ? person : walker) = facility->addPerson(std::move(p));
  }
  std::unique_ptr<Item> bed = make("bed");
  // The research job at the desk is assigned to the walker.
  facility->jobs.add(Job(jobResearch, desk.get(), GridLocation{1, 1}))->assign(walker, facility->jobs);

  clear();
  // The check only asks for more than eight pictures counted; the pixels themselves are left for a
  // look at the saved shot.
  EXPECT_GT(drawScene(1, SDL_Point{60, 120}), 8);
  saveShot("objects_zoom1");
  clear();
  EXPECT_GT(drawScene(4, SDL_Point{200, 560}), 8);
  saveShot("objects_zoom4");
}

}  // namespace
