// A company save with a thousand damaged entries of a kind in its facility and its shop: the load logs five lines of
// each kind and, once the whole load is done, one line that counts the rest.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/CircularLog.h"
#include "core/LogLines.h"
#include "core/Paths.h"
#include "core/Storage.h"
#include "core/mods/ModLoader.h"
#include "objects/world/WorldTestSupport.h"

namespace {

using logtest::linesWith;
using logtest::logLinesSince;
using world_test::WorldTest;

// The first line that holds the part, from the start; lines.size() when none does.
size_t firstWith(const std::vector<std::string>& lines, const std::string& part, size_t from = 0) {
  for (size_t i = from; i < lines.size(); i++)
    if (lines[i].find(part) != std::string::npos) return i;
  return lines.size();
}

class WorldLoadRefusals : public WorldTest {
protected:
  void SetUp() override {
    WorldTest::SetUp();
    world.modLoaderForTests = &loader;
  }
  ModLoader loader;
};

TEST_F(WorldLoadRefusals, EachKindIsCountedOnceOverTheWholeLoad) {
  startGame(0, 5);
  ASSERT_TRUE(world.save(false));
  Storage tree;
  ASSERT_TRUE(tree.loadFile(getSavePath(5), true));
  Storage* facility = tree.getObject("facilities")->items[0];
  auto jobs = std::make_unique<Storage>();
  for (int i = 0; i < 1000; i++) {
    Storage* job = jobs->items.add();
    job->setInt("type", 999);
    job->setInt("item", 0);
  }
  facility->setObject("jobs", std::move(jobs));
  Storage* schedule = tree.getObject("shop")->getObject("activationRequired", true);
  for (int i = 0; i < 1000; i++) {
    Storage* entry = schedule->items.add();
    entry->setDouble("dt", NAN);
    entry->setString("obj", std::string(4000, 'k'));
  }
  ASSERT_TRUE(tree.saveToFile(getSavePath(5)));

  const int64_t start = gAppLog.linesCommitted;
  world.load(5, nullptr);
  ASSERT_EQ(world.globalState.loadError, "");
  ASSERT_LT(gAppLog.linesCommitted - start, 60) << "a handful of lines, not one a damaged entry";
  const std::vector<std::string> lines = logLinesSince(start);
  EXPECT_EQ(linesWith(lines, "a saved job of type 999"), 5);
  EXPECT_EQ(linesWith(lines, "] has no valid date, skipped"), 5);
  EXPECT_EQ(linesWith(lines, "ERROR: shop entry [" + std::string(80, 'k') + "...] has no valid date"), 5)
      << "the quoted key is cut";
  // The facility's and the shop's own loads join the company's: each kind's count comes once, at its end.
  const size_t done = firstWith(lines, "Load complete.");
  ASSERT_LT(done, lines.size());
  const std::vector<std::string> closing = {
      "ERROR: 995 more refusals of the kind \"a saved job names no item with that work\" in this load were not logged.",
      "ERROR: 995 more refusals of the kind \"a shop entry without a date\" in this load were not logged.",
  };
  for (const std::string& line : closing) {
    SCOPED_TRACE(line);
    EXPECT_EQ(linesWith(lines, line), 1);
    EXPECT_GT(firstWith(lines, line), done);
  }
}

// The lists a load names in the log (the mods a save refers to, its contacts) keep to a few lines however much a
// damaged save holds: a hundred thousand entries would fill full.log for the rest of the session.
TEST_F(WorldLoadRefusals, LongListsOfModsAndContactsAreToldInAFewLines) {
  startGame(0, 5);
  ASSERT_TRUE(world.save(false));
  struct Case {
    const char* what;
    std::function<void(Storage&)> damage;
    std::vector<std::string> told;  // a line of each part's closing count
  };
  const Case cases[] = {
      {"mods",
       [](Storage& tree) {
         Storage* local = tree.getObject("localMods", true);
         for (int i = 0; i < 2000; i++) local->items.add()->setString("path", std::to_string(i) + std::string(3000, 'm'));
         Storage* workshop = tree.getObject("workshopMods", true);
         for (int i = 0; i < 100000; i++) workshop->items.add()->setString("id", std::to_string(1000000 + i));
       },
       {"... and 1980 more", "... and 99980 more"}},
      {"contacts",
       [](Storage& tree) {
         Storage* contacts = tree.getObject("contacts", true);
         for (int i = 0; i < 20000; i++) {
           Storage* contact = contacts->items.add();
           contact->setInt("id", 100000 + i);
           contact->setString("name", std::string(3000, 'c'));
         }
       },
       {" more contacts"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(world.save(false));
    Storage tree;
    ASSERT_TRUE(tree.loadFile(getSavePath(5), true));
    c.damage(tree);
    ASSERT_TRUE(tree.saveToFile(getSavePath(5)));
    const int64_t start = gAppLog.linesCommitted;
    world.load(5, nullptr);
    EXPECT_LT(gAppLog.linesCommitted - start, 120) << "a few lines, not one an entry";
    const std::vector<std::string> lines = logLinesSince(start);
    for (const std::string& line : c.told) EXPECT_EQ(linesWith(lines, line), 1) << line;
    for (const std::string& line : lines) EXPECT_LE(line.size(), 200u) << "a long name is quoted cut";
    startGame(0, 5);
  }
}

}  // namespace
