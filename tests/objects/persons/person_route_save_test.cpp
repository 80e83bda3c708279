// A saved route as long as a large floor: loaded in one sort and saved back, routes no walk of the game leaves
// (more links than the floor has tiles, a tile left twice) refused with a logged error, and a crowd on that floor
// keeping routes in step with their length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/CircularLog.h"
#include "core/Storage.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/persons/PersonTestSupport.h"

namespace {

using namespace persons_test;

using Links = std::vector<std::pair<GridLocation, GridLocation>>;

constexpr int kSide = 256;

// Through every tile of the hall, column by column, down and up in turn, from (0, 0) to (kSide - 1, 0); then one
// link from there (the target's own, which a walk never follows): as many links as the hall has tiles.
Links throughEveryTile() {
  Links links;
  GridLocation at{0, 0};
  for (int x = 0; x < kSide; x++)
    for (int i = 0; i < kSide; i++) {
      const GridLocation tile{x, x % 2 == 0 ? i : kSide - 1 - i};
      if (tile != at) links.emplace_back(at, tile);
      at = tile;
    }
  links.emplace_back(at, GridLocation{at.x, at.y + 1});
  return links;
}

// A saved route of those links.
std::unique_ptr<Storage> routeOf(const Links& links) {
  auto route = std::make_unique<Storage>();
  route->items.reserve(links.size());
  for (const auto& [from, to] : links) {
    Storage* link = route->items.add();
    link->setInt("x", from.x);
    link->setInt("y", from.y);
    link->setInt("toX", to.x);
    link->setInt("toY", to.y);
  }
  return route;
}

// The error lines logged after the line at that index, one a line.
std::string errorsSince(int before) {
  std::string errors;
  for (int i = gAppLog.getLastIndex(); i != before; i = gAppLog.getPreviousIndex(i))
    if (gAppLog.lines[i].find("ERROR") != std::string::npos) errors = gAppLog.lines[i] + "\n" + errors;
  return errors;
}

// A square hall (kSide tiles a side unless a test builds a smaller one), the founder at (0, 0) on its way to the
// far end of the top row but at home until tomorrow.
class LongRoute : public SmallFacility {
public:
  void SetUp() override {
    SmallFacility::SetUp();
    build(kSide);
  }
  void build(int side) {
    if (hall) state.removeFacility(hall);
    delete hall;
    hall = state.addFacility();
    hall->building.name = "Hall";
    hall->setSize(side, side, 6);
    hall->addBuilding(0, 0, side, side, kIndoorFloor);
    auto founder = std::make_unique<Person>(personFounder, company());
    founder->name = "Alex";
    founder->walkTarget = GridLocation{side - 1, 0};
    founder->stayHomeUntil = state.datum + 20 * kHour;
    hall->addPerson(std::move(founder));
  }

  // The hall's save with that route for the founder's.
  std::unique_ptr<Storage> savedWith(std::unique_ptr<Storage> route) const {
    std::unique_ptr<Storage> node = hall->save(keys);
    node->getObject(std::string_view("people"))->items[0]->setObject("route", std::move(route));
    return node;
  }
  std::unique_ptr<Storage> savedWith(const Links& links) const { return savedWith(routeOf(links)); }

  // The glass door in the west wall at (0, kSide / 2), the one way out.
  GridLocation placeExit() {
    const GridLocation exit{0, kSide / 2};
    Item* glass = items_test::make("doorGlass");
    glass->posX = static_cast<int16_t>(exit.x);
    glass->posY = static_cast<int16_t>(exit.y);
    glass->ori = 1;
    hall->items.push_back(glass);
    hall->setItemTiles(glass);
    return exit;
  }
  // A person of the night shift (1:00 to 9:00: at 10:00 it goes home) standing at `at` on its way to the exit.
  Person& addHomeward(GridLocation at, GridLocation exit, const std::string& name) {
    auto person = std::make_unique<Person>(personEmployee, company());
    person->name = name;
    person->x = at.x;
    person->y = at.y;
    person->shift = 0;
    person->walkTarget = exit;
    return *hall->addPerson(std::move(person));
  }

  // The node loaded as a facility of a second company.
  Facility& load(Storage& node) {
    copy.datum = state.datum;
    copy.clock.speed = 1;
    Facility* loaded = copy.addFacility();
    const SimContext context = contextOf(copy);
    loaded->load(node, items_test::catalogue(), nullptr, &context);
    return *loaded;
  }

  const TypeKeys keys = buildTypeKeys(items_test::catalogue());
  Facility* hall = nullptr;
  GlobalState copy{1u};
};

// A route through every tile loads packed (no link in a list searched one by one, so each costs little however
// long the route), and the founder, at home, keeps it and saves the links it will follow.
TEST_F(LongRoute, ARouteThroughEveryTileLoadsPackedAndSavesBack) {
  const Links links = throughEveryTile();
  ASSERT_EQ(links.size(), static_cast<size_t>(kSide * kSide));
  std::unique_ptr<Storage> node = savedWith(links);
  const int before = gAppLog.getLastIndex();
  Facility& back = load(*node);
  EXPECT_EQ(errorsSince(before), "");
  const Person& founder = *back.people[0];
  EXPECT_EQ(founder.path.size(), links.size());
  EXPECT_EQ(founder.path.heapBytes(), 4 * links.size());

  for (int i = 0; i < 8; i++) copy.update(0.25);
  ASSERT_EQ(founder.walkTarget, (GridLocation{kSide - 1, 0}));
  ASSERT_EQ(founder.path.size(), links.size());
  std::unique_ptr<Storage> again = back.save(keys);
  const Storage* route = again->getObject(std::string_view("people"))->items[0]->getObject(std::string_view("route"));
  ASSERT_NE(route, nullptr);
  ASSERT_EQ(route->items.size(), links.size() - 1);  // up to the target
  for (size_t i = 0; i < route->items.size(); i++) {
    const Storage& link = *route->items[i];
    const auto& [from, to] = links[i];
    ASSERT_EQ((GridLocation{link.getInt("x", -1), link.getInt("y", -1)}), from) << i;
    ASSERT_EQ((GridLocation{link.getInt("toX", -1), link.getInt("toY", -1)}), to) << i;
  }
}

// A route that comes back to a tile (hand-made: no route of the game does) loads, and is saved up to that tile, so
// that the save loads again without an error.
TEST_F(LongRoute, ALoopIsSavedUpToWhereItComesBack) {
  build(8);
  const Links loop = {{{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}, {{1, 1}, {0, 0}}};
  std::unique_ptr<Storage> node = savedWith(loop);
  Facility& back = load(*node);
  std::unique_ptr<Storage> saved = back.save(keys);
  const Storage* route = saved->getObject(std::string_view("people"))->items[0]->getObject(std::string_view("route"));
  ASSERT_NE(route, nullptr);
  EXPECT_EQ(route->items.size(), loop.size());
  const int before = gAppLog.getLastIndex();
  Facility& twice = load(*saved);
  EXPECT_EQ(errorsSince(before), "");
  EXPECT_EQ(twice.people[0]->path.size(), loop.size());
}

// A crowd on the large floor, each on its way to the door with a saved route of one link: each person keeps its
// route's links alone, as loaded and once its first frames have planned the rest of its way (a route of up to a
// couple of hundred links), never a store the size of the floor (65,536 tiles, some 266 KB a person). A crowd of
// 8,000 such took 2.5 GB.
TEST_F(LongRoute, ACrowdKeepsRoutesInStepWithTheirLength) {
  constexpr int kCrowd = 60;
  const GridLocation exit = placeExit();
  for (int i = 0; i < kCrowd; i++)
    addHomeward(GridLocation{40 + (i % 10) * 20, 10 + (i / 10) * 40}, exit, "Crowd " + std::to_string(i));
  std::unique_ptr<Storage> node = hall->save(keys);
  StorageList& people = node->getObject(std::string_view("people"))->items;
  ASSERT_EQ(people.size(), static_cast<size_t>(kCrowd + 1));
  for (size_t i = 1; i < people.size(); i++) {
    const GridLocation at{people[i]->getInt("x", -1), people[i]->getInt("y", -1)};
    people[i]->setObject("route", routeOf({{at, GridLocation{at.x - 1, at.y}}}));
  }

  const int before = gAppLog.getLastIndex();
  Facility& back = load(*node);
  EXPECT_EQ(errorsSince(before), "");
  ASSERT_EQ(back.people.size(), people.size());
  for (size_t i = 1; i < back.people.size(); i++) {
    const Person& person = *back.people[i];
    ASSERT_EQ(person.path.size(), 1u) << person.name;
    EXPECT_LE(person.path.heapBytes(), 16u) << person.name;
  }

  for (int frame = 0; frame < 4; frame++) copy.update(0.25);
  size_t planned = 0;
  for (size_t i = 1; i < back.people.size(); i++) {
    const Person& person = *back.people[i];
    ASSERT_EQ(person.walkTarget, exit) << person.name;
    planned += person.path.size() > 1;
    EXPECT_LE(person.path.size(), static_cast<size_t>(kSide)) << person.name;
    EXPECT_LE(person.path.heapBytes(), 4 * std::max<size_t>(person.path.size(), 32)) << person.name;
  }
  EXPECT_EQ(planned, static_cast<size_t>(kCrowd)) << "every person planned its way to the door";
}

// A crowd on its way out through the one door of the large floor: the routes planned before count on the tiles by
// the door and make every way out dear, so each search covers much of the floor, and without a bound the first frame
// searched over a million tiles. The searches of a frame take no more tiles than the facility's budget (here twice
// the floor, so that any one search fits); who is put off stands where it is, in a line, gets its route in a later
// frame in the order it was put off, and everyone gets home.
TEST_F(LongRoute, ACrowdSearchesWithinTheFrameBudgetAndEveryoneGetsHome) {
  constexpr int kCrowd = 120;
  constexpr size_t kBudget = 2 * kSide * kSide;
  constexpr int kFrames = 80;
  hall->routeSearches = RouteSearchBudget(kBudget);
  const GridLocation exit = placeExit();
  for (int i = 0; i < kCrowd; i++)
    addHomeward(GridLocation{40 + (i % 12) * 16, 20 + (i / 12) * 22}, exit, "Crowd " + std::to_string(i));
  state.clock.speed = 60;  // a 0.25 s frame is 15 game seconds: 60 tiles of walking

  struct Seen {
    uint64_t turn = 0;  // its first place in the line
    int routed = -1;    // the frame after which it had its route (or was home)
  };
  std::vector<Seen> seen(static_cast<size_t>(kCrowd));
  size_t mostWaiting = 0;
  int frame = 0;
  auto everyoneHome = [&] {
    for (size_t i = 1; i < hall->people.size(); i++)
      if (hall->people[i]->stayHomeUntil <= state.datum) return false;
    return true;
  };
  for (; frame < kFrames && !everyoneHome(); frame++) {
    state.update(0.25);
    ASSERT_LE(hall->routeSearches.spentThisFrame(), kBudget) << "frame " << frame;
    size_t waiting = 0;
    for (int i = 0; i < kCrowd; i++) {
      const Person& person = *hall->people[static_cast<size_t>(i) + 1];
      Seen& mine = seen[static_cast<size_t>(i)];
      if (person.routeSearchTurn != 0) {
        waiting++;
        if (mine.turn == 0) mine.turn = person.routeSearchTurn;
        // It waits where it stands: on a tile, not walking.
        EXPECT_FALSE(person.isWalking()) << person.name;
        EXPECT_EQ(person.x, std::floor(person.x)) << person.name;
        EXPECT_EQ(person.y, std::floor(person.y)) << person.name;
      } else if (mine.routed < 0 && (!person.path.empty() || person.stayHomeUntil > state.datum)) {
        mine.routed = frame;
      }
    }
    mostWaiting = std::max(mostWaiting, waiting);
  }
  EXPECT_TRUE(everyoneHome()) << "after " << frame << " frames";
  EXPECT_GT(mostWaiting, static_cast<size_t>(kCrowd / 2)) << "the budget put most of the crowd off";
  for (const Seen& a : seen) {
    ASSERT_GE(a.routed, 0);
    for (const Seen& b : seen)
      if (a.turn != 0 && b.turn != 0 && a.turn < b.turn) {
        EXPECT_LE(a.routed, b.routed) << "served in the line's order";
      }
  }
}

// Routes no walk of the game leaves: refused with the error line, the founder standing on its tile.
struct Refused {
  const char* name;
  std::function<std::unique_ptr<Storage>()> route;
  const char* logged;
};

const Refused kRefused[] = {
    {"RepeatedThirtyTimes",
     [] {
       const Links once = throughEveryTile();
       Links links;
       links.reserve(once.size() * 30);
       for (int i = 0; i < 30; i++) links.insert(links.end(), once.begin(), once.end());
       return routeOf(links);
     },
     "ERROR: Person Alex: a route with more links than the floor has tiles in the save; the person looks for work afresh."},
    {"LeavingATileTwice",
     [] {
       Links links = throughEveryTile();
       links.resize(1000);
       links.emplace_back(GridLocation{0, 44}, GridLocation{1, 44});  // (0, 44) was left for (0, 45)
       return routeOf(links);
     },
     "ERROR: Person Alex: a route that leaves a tile twice in the save; the person looks for work afresh."},
};

class LongRouteRefused : public LongRoute, public ::testing::WithParamInterface<Refused> {};

TEST_P(LongRouteRefused, WithAnErrorTheFounderStandsOnItsTile) {
  std::unique_ptr<Storage> node = savedWith(GetParam().route());
  const int before = gAppLog.getLastIndex();
  Facility& back = load(*node);
  EXPECT_EQ(errorsSince(before), std::string(GetParam().logged) + "\n");
  const Person& founder = *back.people[0];
  EXPECT_EQ(founder.x, 0);
  EXPECT_EQ(founder.y, 0);
  EXPECT_EQ(founder.walkTarget, (GridLocation{0, 0}));
  EXPECT_TRUE(founder.path.empty());
}

INSTANTIATE_TEST_SUITE_P(Routes, LongRouteRefused, ::testing::ValuesIn(kRefused),
                         [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

}  // namespace
