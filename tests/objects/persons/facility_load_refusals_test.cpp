// A facility save with many damaged entries of one kind logs a few short lines and one count, not a line an entry:
// a board of 100,000 jobs of an unknown type, or 2,500 people of long names saved off the floor, leave full.log room
// for every later line; the save of a facility of a long name quotes it cut.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/CircularLog.h"
#include "core/LogLines.h"
#include "core/Storage.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/persons/PersonTestSupport.h"

namespace {

using logtest::linesWith;
using logtest::logLinesSince;
using namespace persons_test;

std::string repeatedText(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; i++) out += text;
  return out;
}

// The program log writes full.log at a path of the test's own, with the game's size limit, for the test's length.
class OwnLogFile {
public:
  OwnLogFile()
      : path((std::filesystem::temp_directory_path() / ("varnhollow-refusals-" + std::to_string(getpid()) + ".log"))
                 .string()),
        savedFile(gAppLog.file),
        savedBytes(gAppLog.fileBytes),
        savedLimit(gAppLog.fileLimit),
        savedFull(gAppLog.fileFull) {
    gAppLog.file = std::fopen(path.c_str(), "w+");
    gAppLog.fileBytes = 0;
    gAppLog.fileLimit = CircularLog::kFileLimit;
    gAppLog.fileFull = false;
  }
  ~OwnLogFile() {
    if (gAppLog.file) std::fclose(gAppLog.file);
    gAppLog.file = savedFile;
    gAppLog.fileBytes = savedBytes;
    gAppLog.fileLimit = savedLimit;
    gAppLog.fileFull = savedFull;
    std::remove(path.c_str());
  }
  OwnLogFile(const OwnLogFile&) = delete;
  OwnLogFile& operator=(const OwnLogFile&) = delete;
  // Read as text, as the log writes it (a Windows build ends its lines with CR LF).
  std::string text() const {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }

private:
  std::string path;
  FILE* savedFile;
  int64_t savedBytes;
  int64_t savedLimit;
  bool savedFull;
};

class FacilityLoadRefusals : public SmallFacility {
public:
  std::unique_ptr<Storage> saved() { return home->save(buildTypeKeys(items_test::catalogue())); }
  // The node loaded into a facility of a second company.
  Facility* load(Storage& node) {
    copy.datum = state.datum;
    Facility* loaded = copy.addFacility();
    const SimContext context = contextOf(copy);
    loaded->load(node, items_test::catalogue(), nullptr, &context);
    return loaded;
  }
  GlobalState copy{1u};
};

// A facility of a long name whose save repeats one kind of damage, each line of which quoted the names whole: the
// load logs five short lines of it and one count, and full.log keeps room for every later line.
struct FloodingDamage {
  const char* name;
  std::function<void(Storage& facility)> apply;
  std::string refused;  // the line logged five times
  std::string counted;  // the load's closing line
};

// The facility's name in the tests below, 4,080 bytes, and as a refusal line quotes it.
const std::string kLongLetter = "\xC3\x91";
const std::string kLongFacilityName = repeatedText(kLongLetter, 2040);
const std::string kQuotedFacilityName = repeatedText(kLongLetter, 80) + "...";

const FloodingDamage kFloodingDamages[] = {
    // A name of 4,080 bytes made every line 4 KB long: 4,103 of them filled full.log.
    {"AHundredThousandJobsOfAnUnknownType",
     [](Storage& f) {
       auto jobs = std::make_unique<Storage>();
       for (int i = 0; i < 100000; i++) {
         Storage* job = jobs->items.add();
         job->setInt("type", 999);
         job->setInt("item", 0);
       }
       f.setObject("jobs", std::move(jobs));
     },
     "ERROR: Facility " + kQuotedFacilityName + ": a saved job of type 999 names no item with that work; it is left out.",
     "ERROR: 99995 more refusals of the kind \"a saved job names no item with that work\" in this load were not "
     "logged."},
    // 2,500 people of 4,000-byte names saved off the floor: a line of 8 KB each, 2,079 of them filled full.log.
    {"TwoThousandFiveHundredPeopleOfLongNamesOffTheFloor",
     [](Storage& f) {
       StorageList& people = f.getObject("people")->items;
       std::unique_ptr<Storage> person = copyStorage(*people[0]);
       person->setString("name", repeatedText("Ada ", 1000));
       person->setInt("x", 9000);
       person->setInt("walkTargetX", 3);
       person->setInt("walkTargetY", 3);
       people.clear();
       for (int i = 0; i < 2500; i++) people.push_back(copyStorage(*person));
     },
     "Person " + repeatedText("Ada ", 20) + "...: position outside the floor of " + kQuotedFacilityName +
         "; placed at the door 0,5.",
     "ERROR: 2495 more refusals of the kind \"a position outside the floor\" in this load were not logged."},
};

void PrintTo(const FloodingDamage& damage, std::ostream* out) { *out << damage.name; }

class FacilityLoadFlood : public FacilityLoadRefusals, public ::testing::WithParamInterface<FloodingDamage> {};

TEST_P(FacilityLoadFlood, LogsSixShortLinesAndTheLogGoesOn) {
  home->building.name = kLongFacilityName;
  hire(personEmployee, 5, 5);
  std::unique_ptr<Storage> node = saved();
  GetParam().apply(*node);

  OwnLogFile log;
  const int64_t start = gAppLog.linesCommitted;
  load(*node);
  const int64_t logged = gAppLog.linesCommitted - start;
  gAppLog.log("The line after the load.");
  const std::string written = log.text();
  EXPECT_LT(written.size(), 2000u);
  EXPECT_EQ(written.substr(written.size() - 25), "The line after the load.\n") << "full.log took no later line";

  EXPECT_EQ(logged, 6);
  const std::vector<std::string> lines = logLinesSince(start);
  ASSERT_GE(lines.size(), 6u);
  for (int i = 0; i < 5; i++) EXPECT_EQ(lines[i], GetParam().refused);
  EXPECT_EQ(lines[5], GetParam().counted);
}

INSTANTIATE_TEST_SUITE_P(Floods, FacilityLoadFlood, ::testing::ValuesIn(kFloodingDamages),
                         [](const ::testing::TestParamInfo<FloodingDamage>& info) { return std::string(info.param.name); });

// A facility of a long name holding items of a long name whose type the save cannot name (a damaged game): the lines
// of the save quote both names cut, so saving it leaves full.log room for what follows.
TEST_F(FacilityLoadRefusals, AnItemNotSavedIsLoggedWithItsNamesCut) {
  home->building.name = kLongFacilityName;
  door->name = repeatedText("Door ", 800);
  TypeKeys keys = buildTypeKeys(items_test::catalogue());
  keys.erase(door->type());
  OwnLogFile log;
  const int64_t start = gAppLog.linesCommitted;
  home->save(keys);
  const std::vector<std::string> lines = logLinesSince(start);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].find("FATAL ERROR: No object ("), 0u);
  EXPECT_EQ(lines[0].substr(lines[0].find(") found for item ")), ") found for item " + repeatedText("Door ", 16) + "...");
  EXPECT_EQ(lines[1], "ERROR: Facility " + kQuotedFacilityName + ": item not saved: " + repeatedText("Door ", 16) + "...");
  EXPECT_LT(log.text().size(), 1000u);
}

// One kind of damage repeated in 1,000 entries of a facility save: five lines of it, one count of the rest.
struct RepeatedDamage {
  const char* name;
  std::function<void(Storage& facility)> apply;
  std::vector<const char*> logged;  // a part of each kind's lines
};

// The facility's one person, damaged, as all of 1,000 persons.
void thousandPersonsWith(Storage& facility, const std::function<void(Storage&)>& damage) {
  StorageList& people = facility.getObject("people")->items;
  std::unique_ptr<Storage> person = copyStorage(*people[0]);
  damage(*person);
  people.clear();
  for (int i = 0; i < 1000; i++) people.push_back(copyStorage(*person));
}

const RepeatedDamage kRepeatedDamages[] = {
    {"ItemsOfAnUnknownType",
     [](Storage& f) {
       StorageList& items = f.getObject("items")->items;
       for (int i = 0; i < 1000; i++) {
         Storage* item = items.add();
         item->setString("oid", std::string(3000, 'q'));
         item->setString("name", "Thing");
       }
     },
     {"unknown item type qqq", "cannot find definition for object of type"}},
    {"PersonsOfAnUnknownShift", [](Storage& f) { thousandPersonsWith(f, [](Storage& p) { p.setInt("shift", 9); }); },
     {"unknown shift 9"}},
    {"PersonsOfAnUnknownKind", [](Storage& f) { thousandPersonsWith(f, [](Storage& p) { p.setInt("type", 77); }); },
     {"unknown kind 77"}},
    {"PersonsBornAtNoTime", [](Storage& f) { thousandPersonsWith(f, [](Storage& p) { p.setDouble("dob", NAN); }); },
     {"saved dob is not a number"}},
    {"PersonsOffTheirTiles",
     [](Storage& f) { thousandPersonsWith(f, [](Storage& p) { p.setDouble("positionX", 9.5); }); },
     {"not on that tile"}},
    {"PersonsWorkingOnAMissingItem",
     [](Storage& f) { thousandPersonsWith(f, [](Storage& p) { p.setInt("jobItem", 99999); }); },
     {"the item of the saved job is not in the facility"}},
    {"PersonsOffTheFloor", [](Storage& f) { thousandPersonsWith(f, [](Storage& p) { p.setInt("x", 9000); }); },
     {"a walk target off the floor in the save", "position outside the floor of"}},
    {"PersonsOfAnUnknownJob", [](Storage& f) { thousandPersonsWith(f, [](Storage& p) { p.setInt("job", 42); }); },
     {"unknown job type 42"}},
};

void PrintTo(const RepeatedDamage& damage, std::ostream* out) { *out << damage.name; }

class FacilityLoadDamage : public FacilityLoadRefusals, public ::testing::WithParamInterface<RepeatedDamage> {};

TEST_P(FacilityLoadDamage, IsLoggedFiveTimesAKindThenCounted) {
  hire(personEmployee, 5, 5, repeatedText("Ada ", 500));
  std::unique_ptr<Storage> node = saved();
  GetParam().apply(*node);
  const int64_t start = gAppLog.linesCommitted;
  load(*node);
  const size_t kinds = GetParam().logged.size();
  ASSERT_EQ(gAppLog.linesCommitted - start, static_cast<int64_t>(6 * kinds));
  const std::vector<std::string> lines = logLinesSince(start);
  for (const char* part : GetParam().logged) {
    SCOPED_TRACE(part);
    EXPECT_EQ(linesWith(lines, part), 5);
  }
  EXPECT_EQ(linesWith(lines, ": 995 more refusals of the kind \""), static_cast<int>(kinds));
  for (const std::string& line : lines) EXPECT_LT(line.size(), 500u) << "a quoted name is cut";
}

INSTANTIATE_TEST_SUITE_P(Damages, FacilityLoadDamage, ::testing::ValuesIn(kRepeatedDamages),
                         [](const ::testing::TestParamInfo<RepeatedDamage>& info) { return std::string(info.param.name); });

}  // namespace
