// What a person was doing when its facility was saved comes back with the load: a facility saved in the middle of
// a walk, an install, research or the way home goes on as the one left unsaved; damaged work keys load safely.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>

#include "core/CircularLog.h"
#include "core/Storage.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/catalogue/Skill.h"
#include "objects/facility/JobBoardSave.h"
#include "objects/persons/PersonTestSupport.h"
#include "objects/persons/PersonWorkSave.h"
#include "support/StorageDiff.h"

namespace {

using namespace persons_test;

std::string bytesOf(const Facility& facility) {
  std::unique_ptr<Storage> node = facility.save(buildTypeKeys(items_test::catalogue()));
  std::string out;
  EXPECT_TRUE(node->saveToMemory(out));
  return out;
}

std::string differences(const Facility& first, const Facility& second) {
  const TypeKeys keys = buildTypeKeys(items_test::catalogue());
  return storage_diff::differences(*first.save(keys), *second.save(keys), 20);
}

// A switched-on PC in a new rack at (12, rackY) with an install waiting, and the founder, who can do it, at the
// door.
void founderAndAnInstall(SmallFacility& t, int rackY = 1) {
  Item* rack = t.place("rack2x1x45U", 12, rackY);
  Item* pc = addTo(*rack, items_test::buildPC().release());
  pc->powerUp(true, true, t.state.datum);
  t.home->registerJob(Job(jobInstallWinOS, pc, GridLocation{12, rackY}), 600);
  t.hire(personFounder, 1, 5).addSkill(skillWindowsUser);
}

struct Moment {
  const char* name;
  std::function<void(SmallFacility&)> setUp;
  double before;  // seconds played before the save
};

// A facility saved and loaded into a second company, both played on side by side.
class SavedAndLoaded : public SmallFacility {
public:

  // The facility saved now and loaded into a second company at the same time with the same random numbers.
  void saveAndLoad() {
    std::string saved = bytesOf(*home);
    Storage node;
    ASSERT_TRUE(node.loadFromMemory(saved.data(), saved.size(), "facility"));
    copy.datum = state.datum;
    copy.clock.speed = 1;
    copy.random = state.random;
    loaded = copy.addFacility();
    const SimContext context = contextOf(copy);
    ASSERT_TRUE(loaded->load(node, items_test::catalogue(), nullptr, &context));
    ASSERT_EQ(differences(*home, *loaded), "") << "the load changed the facility";
    ASSERT_EQ(bytesOf(*loaded), saved);
  }

  // Both companies played on side by side, frame by frame.
  void playBoth(double seconds) {
    const double end = state.datum + seconds;
    while (state.datum < end - 1e-9) {
      state.update(0.25);
      copy.update(0.25);
    }
  }

  GlobalState copy{1u};
  Facility* loaded = nullptr;
};

class PersonWorkSave : public SavedAndLoaded, public ::testing::WithParamInterface<Moment> {};

// The founder walking to a far rack's install; at the rack installing; an employee on the way home after its
// shift; the founder researching at a desk; two persons, one waiting for a blocked target.
const Moment kMoments[] = {
    {"WalkingToAnInstall",
     [](SmallFacility& t) { founderAndAnInstall(t, 1); },
     1.3},
    // Saved standing on a tile of its route (5 tiles walked): the loaded person leaves that tile along the saved
    // route and counts on no tile the unsaved one does not count on.
    {"OnATileOfItsRoute",
     [](SmallFacility& t) { founderAndAnInstall(t, 5); },
     1.25},
    {"Installing",
     [](SmallFacility& t) { founderAndAnInstall(t, 1); },
     20},
    {"OnTheWayHome",
     [](SmallFacility& t) {
       Person& late = t.hire(personEmployee, 14, 10);
       late.shift = 3;
     },
     1.1},
    {"Researching",
     [](SmallFacility& t) {
       t.placeDesk("deskred", 6, 2);
       Person& founder = t.hire(personFounder, 5, 5);
       founder.currentResearch = skillLinuxUserAdvanced;
       founder.addSkill(skillLinuxUser);
     },
     30},
    {"WaitingForAFreeDesk",
     [](SmallFacility& t) {
       t.placeDesk("deskred", 6, 2);
       for (const char* name : {"Ann", "Bo"}) {
         Person& founder = t.hire(personFounder, 5, 5, name);
         founder.currentResearch = skillLinuxUserAdvanced;
         founder.addSkill(skillLinuxUser);
       }
     },
     30},
};

TEST_P(PersonWorkSave, AFacilitySavedAndLoadedGoesOnAsTheUnsavedOne) {
  PersonWorkSave& t = *this;
  GetParam().setUp(t);
  // Lit as placing the items in the game lights them (a load lights the floor afresh).
  home->updateLights(0, 0, home->getWidth() - 1, home->getHeight() - 1);
  t.run(GetParam().before);
  ASSERT_NO_FATAL_FAILURE(t.saveAndLoad());
  ASSERT_EQ(t.loaded->people.size(), t.home->people.size());
  for (size_t i = 0; i < t.home->people.size(); i++) {
    const Person& unsaved = *t.home->people[i];
    const Person& back = *t.loaded->people[i];
    EXPECT_EQ(back.x, unsaved.x);
    EXPECT_EQ(back.y, unsaved.y);
    EXPECT_EQ(back.walkTarget, unsaved.walkTarget);
    EXPECT_EQ(back.walkDirection, unsaved.walkDirection);
    EXPECT_EQ(back.currentJobType, unsaved.currentJobType);
    EXPECT_EQ(t.loaded->jobs.getCurrentJob(&back) != nullptr, t.home->jobs.getCurrentJob(&unsaved) != nullptr);
    EXPECT_EQ(back.errorCode, unsaved.errorCode);
  }
  t.playBoth(120);
  EXPECT_EQ(differences(*t.home, *t.loaded), "") << "the loaded facility went on otherwise";
}

INSTANTIATE_TEST_SUITE_P(Moments, PersonWorkSave, ::testing::ValuesIn(kMoments),
                         [](const ::testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

// The PC the founder walks to is taken to the garage while its job type is another (tired, it looks for a bed there
// is none of): the PC stays its job item. Saved then, the person is saved as its next step leaves it, without the
// item and the walk to it, so the game's own save loads without an error and goes on as the unsaved game.
TEST_F(SavedAndLoaded, AJobItemTakenToTheGarageOnTheWayIsNotSaved) {
  founderAndAnInstall(*this);
  Person& founder = *home->people[0];
  run(1.3);
  founder.timeSinceLastRest = kMaxAwake + 60;
  run(0.5);
  Item* rack = home->getTileAt(12, 1)->items[slotFloor];
  Item* pc = rack->contents[0];
  ASSERT_TRUE(founder.isWalking());
  ASSERT_EQ(founder.currentJobType, jobSleep);
  ASSERT_EQ(founder.currentJobItem, pc);
  // As the world takes a PC out of its rack to the garage.
  home->jobs.removeItem(pc);
  std::unique_ptr<Item> inGarage = home->removeSubitem(rack, pc, nullptr, true);
  ASSERT_EQ(founder.currentJobItem, pc);

  const int before = gAppLog.getLastIndex();
  ASSERT_NO_FATAL_FAILURE(saveAndLoad());
  for (int i = gAppLog.getLastIndex(); i != before; i = gAppLog.getPreviousIndex(i))
    EXPECT_EQ(gAppLog.lines[i].find("ERROR"), std::string::npos) << gAppLog.lines[i];
  const Person& back = *loaded->people[0];
  EXPECT_EQ(back.currentJobItem, nullptr);
  EXPECT_EQ(back.walkTarget, back.tile());
  EXPECT_TRUE(back.path.empty());
  playBoth(120);
  EXPECT_EQ(differences(*home, *loaded), "") << "the loaded facility went on otherwise";
}

// Work keys that do not fit the facility: the load logs an error, the person stands on the floor and works on.
struct Damage {
  const char* name;
  std::function<void(Storage& person, Storage& facility)> apply;
  const char* logged;
};

const Damage kDamages[] = {
    {"JobItemMissing", [](Storage& p, Storage&) { p.setInt("jobItem", 99); }, "the item of the saved job is not in the facility"},
    {"UnknownJobType", [](Storage& p, Storage&) { p.setInt("job", 42); }, "unknown job type 42"},
    {"WalkTargetOffTheFloor", [](Storage& p, Storage&) { p.setInt("walkTargetX", 500); }, "a walk target off the floor"},
    {"StepTooLong", [](Storage& p, Storage&) { p.setInt("walkStepX", 3); }, "a step that is not to a neighbouring tile"},
    {"RouteOffTheFloor", [](Storage& p, Storage&) { p.getObject(std::string_view("route"))->items[0]->setInt("toX", -7); },
     "a route off the floor"},
    {"PositionOffItsTile", [](Storage& p, Storage&) { p.setDouble("positionX", 9.5); }, "not on that tile"},
    {"BoardJobWithoutItem", [](Storage&, Storage& f) { f.getObject(std::string_view("jobs"))->items[0]->setInt("item", 99); },
     "names no item with that work"},
};

class PersonWorkDamage : public SmallFacility, public ::testing::WithParamInterface<Damage> {};

TEST_P(PersonWorkDamage, LoadsAsAnIdlePersonWithALoggedError) {
  founderAndAnInstall(*this);
  run(1.3);
  std::unique_ptr<Storage> node = home->save(buildTypeKeys(items_test::catalogue()));
  Storage& person = *node->getObject(std::string_view("people"))->items[0];
  ASSERT_TRUE(person.getObject(std::string_view("route")) && person.values.contains("positionX"));
  GetParam().apply(person, *node);
  GlobalState copy{1u};
  copy.datum = state.datum;
  copy.clock.speed = 1;
  Facility* loaded = copy.addFacility();
  const SimContext context = contextOf(copy);
  loaded->load(*node, items_test::catalogue(), nullptr, &context);
  EXPECT_NE(items_test::lastLogLine().find(GetParam().logged), std::string::npos) << items_test::lastLogLine();
  copy.update(0.25);
  for (int i = 0; i < 240; i++) copy.update(0.25);
  const Person& back = *loaded->people[0];
  EXPECT_TRUE(loaded->isPositionValid(back.tile().x, back.tile().y));
}

INSTANTIATE_TEST_SUITE_P(Damages, PersonWorkDamage, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// Writes the facility and person loaders' fuzz seeds with work into <VARNHOLLOW_FUZZ_SEEDS>/facility_load_fuzz and
// <VARNHOLLOW_FUZZ_SEEDS>/person_load_fuzz (point it at tests/fuzz/corpus): the lab with the founder walking to an
// install, one person researching at the only desk and another waiting for it, and the board of their jobs; and a
// tired founder walking to the bed of the person fuzzer's own 8 x 8 floor, with its work keys for that floor.
// Run on demand: varnhollow_sim_tests --gtest_also_run_disabled_tests --gtest_filter='*WriteWorkFuzzSeeds'
TEST_F(SavedAndLoaded, DISABLED_WriteWorkFuzzSeeds) {
  const char* folder = std::getenv("VARNHOLLOW_FUZZ_SEEDS");
  ASSERT_NE(folder, nullptr);
  auto write = [&](const std::string& name, Storage& node) {
    std::string bytes;
    ASSERT_TRUE(node.saveToMemory(bytes));
    FILE* f = std::fopen((std::string(folder) + "/" + name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  };
  const TypeKeys keys = buildTypeKeys(items_test::catalogue());

  founderAndAnInstall(*this, 1);
  Item* rack = place("rack2x1x45U", 12, 9);
  Item* pc = addTo(*rack, items_test::buildPC().release());
  pc->powerUp(true, true, state.datum);
  home->registerJob(Job(jobInstallWinOS, pc, GridLocation{12, 9}), 600);
  placeDesk("deskred", 6, 2);
  for (const char* name : {"Ann", "Bo"}) {
    Person& researcher = hire(personFounder, 5, 5, name);
    researcher.currentResearch = skillLinuxUserAdvanced;
    researcher.addSkill(skillLinuxUser);
  }
  home->updateLights(0, 0, home->getWidth() - 1, home->getHeight() - 1);
  run(1.3);
  std::unique_ptr<Storage> lab = home->save(keys);
  const Storage& walker = *lab->getObject(std::string_view("people"))->items[0];
  ASSERT_TRUE(walker.getObject(std::string_view("route")) && walker.values.contains("positionX") &&
              walker.values.contains("jobItem"));
  ASSERT_NE(lab->getObject(std::string_view("jobs")), nullptr);
  write("facility_load_fuzz/lab_at_work", *lab);

  // The person fuzzer's floor, its items in the same order (so the job item's number names the same bed there).
  Facility& floor = *state.addFacility();
  floor.setSize(8, 8, 6);
  floor.addBuilding(0, 0, 8, 8, 3);
  for (const auto& [key, x, y] : {std::tuple{"doorGlass", 0, 3}, std::tuple{"bed", 2, 5}, std::tuple{"deskred", 5, 5}}) {
    Item* item = make(key);
    item->posX = static_cast<int16_t>(x);
    item->posY = static_cast<int16_t>(y);
    floor.items.push_back(item);
    floor.setItemTiles(item);
  }
  auto tired = std::make_unique<Person>(personFounder, company());
  tired->name = "Founder";
  tired->x = 6;
  tired->y = 1;
  tired->walkTarget = GridLocation{6, 1};
  tired->timeSinceLastRest = kMaxAwake + 60;
  Person& sleeper = *floor.addPerson(std::move(tired));
  run(1.1);
  std::unique_ptr<Storage> person = sleeper.save(true);
  savePersonWork(*person, sleeper, floor, ItemNumbers(floor));
  ASSERT_TRUE(person->getObject(std::string_view("route")) && person->values.contains("positionX"));
  ASSERT_EQ(person->getInt("job", 0), jobSleep);
  ASSERT_EQ(person->getInt("jobItem", -1), 1);  // the bed
  write("person_load_fuzz/walking_to_bed", *person);
}

}  // namespace
