// Regions: the parameter sets, rebuilding from a saved id, display names, the name files and random names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "core/Paths.h"
#include "core/Random.h"
#include "objects/story/Region.h"

namespace {

// Australia uses the "NorthAmerica" name key, and setNorthAmerica(false) differs from true only in
// hardware prices (0.6 against 1.0) and in having no contacts.
TEST(Region, ParameterSets) {
  struct Row {
    void (*apply)(Region&);
    const char* key;
    int id, experts;
    double wages, hardware, media, climate, government, realEstate;
    size_t contacts;
  };
  // The last row applies nothing: a default-built Region has id 8, an empty key, government 0.5
  // and real estate 100.
  const Row rows[] = {
      {[](Region& r) { r.setNorthAmerica(true); }, "NorthAmerica", 0, 20, 12.0, 1.0, 1.0, 0.5, 0.4, 120.0, 2},
      {[](Region& r) { r.setNorthAmerica(false); }, "NorthAmerica", 0, 20, 12.0, 0.6, 1.0, 0.5, 0.4, 120.0, 0},
      {[](Region& r) { r.setLatinAmerica(); }, "SouthAmerica", 1, 10, 1.5, 1.2, 0.3, 0.7, 0.2, 70.0, 3},
      {[](Region& r) { r.setWestEurope(); }, "EuropeWest", 2, 18, 10.0, 1.2, 0.9, 0.4, 0.6, 250.0, 2},
      {[](Region& r) { r.setEastEurope(); }, "EuropeEast", 3, 14, 4.0, 1.5, 0.7, 0.2, 0.5, 70.0, 2},
      {[](Region& r) { r.setMiddleEast(); }, "MiddleEast", 4, 9, 1.0, 2.0, 0.5, 1.0, 1.0, 80.0, 2},
      {[](Region& r) { r.setAsia(); }, "Asia", 5, 16, 2.0, 0.6, 0.8, 0.7, 1.0, 300.0, 1},
      {[](Region& r) { r.setAfrica(); }, "Africa", 6, 8, 0.36, 1.5, 0.1, 1.0, 0.3, 40.0, 2},
      {[](Region& r) { r.setAustralia(); }, "NorthAmerica", 7, 12, 10.0, 1.2, 0.3, 0.8, 0.7, 230.0, 1},
      {[](Region&) {}, "", 8, 20, 12.0, 0.6, 1.0, 0.5, 0.5, 100.0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    Region region;
    row.apply(region);
    EXPECT_EQ(region.nameListKey, row.key);
    EXPECT_EQ(region.id, row.id);
    EXPECT_EQ(region.experts, row.experts);
    // Exact comparisons on doubles, so each value must be stored exactly as the literal in its
    // row.
    EXPECT_EQ(region.wages, row.wages);
    EXPECT_EQ(region.hardwarePrices, row.hardware);
    EXPECT_EQ(region.mediaReach, row.media);
    EXPECT_EQ(region.climate, row.climate);
    EXPECT_EQ(region.government, row.government);
    EXPECT_EQ(region.realEstate, row.realEstate);
    ContactList contacts;
    region.setupContacts(contacts, nullptr);
    EXPECT_EQ(contacts.size(), row.contacts);
  }
}

TEST(Region, LoadFromSavedIdAndNames) {
  Region story;
  // Loading saved id 0 rebuilds North America with contacts, as its hardware price of 1.0 shows.
  story.load(0);
  EXPECT_EQ(story.hardwarePrices, 1.0);
  Region custom;
  custom.setAsia();
  // Id 8 restores the defaults (hardware 0.6, experts 20) over the Asia values, and builds no
  // contacts.
  custom.load(8);
  EXPECT_EQ(custom.id, 8);
  EXPECT_EQ(custom.hardwarePrices, 0.6);
  EXPECT_EQ(custom.experts, 20);
  ContactList none;
  custom.setupContacts(none, nullptr);
  EXPECT_TRUE(none.empty());
  Region odd;
  odd.setAsia();
  // An id beyond the known ones keeps the id but leaves Asia's parameters as they were, such as
  // wages of 2.0.
  odd.load(12);
  EXPECT_EQ(odd.id, 12);
  EXPECT_EQ(odd.wages, 2.0);

  odd.maleFirstNames.push_back("x");
  // reset keeps the key and the parameters but empties the loaded name lists.
  odd.reset();
  EXPECT_EQ(odd.nameListKey, "Asia");
  EXPECT_EQ(odd.wages, 2.0);
  EXPECT_TRUE(odd.maleFirstNames.empty());

  EXPECT_EQ(Region::getName(0), "North America");
  EXPECT_EQ(Region::getName(7), "Australasia");
  EXPECT_EQ(Region::getName(8), "Custom region");
  EXPECT_EQ(Region::getName(12), "Custom region");
}

// Name files under the data folder for one test key, removed afterwards.
class NameFiles : public ::testing::Test {
protected:
  // Makes sure the names folder exists before any test writes its files.
  void SetUp() override { std::filesystem::create_directories(getDataDir("data/names/")); }
  void TearDown() override {
    for (const char* n : {"1", "2", "3"}) std::filesystem::remove(path(n));
  }
  // File 1 holds male first names, 2 female first names and 3 last names, as the draws below use
  // them.
  std::string path(const char* number) const { return getDataDir("data/names/") + key + "_" + number + ".txt"; }
  void write(const char* number, const std::string& text) const { std::ofstream(path(number), std::ios::binary) << text; }

  // The gtest random seed gives each run a key of its own, so these files do not collide with the
  // game's name lists.
  std::string key = "StoryTest" + std::to_string(::testing::UnitTest::GetInstance()->random_seed());
};

TEST_F(NameFiles, ReadingTrimsSkipsAndNeverCutsACharacter) {
  std::string longLine;
  for (int i = 0; i < 150; i++) longLine += "\xC3\xA9";  // 300 bytes of two-byte characters
  // A comment line and a blank line are skipped; trailing spaces, the carriage return and the tab
  // are trimmed.
  write("1", "# men\nAdam  \r\n\nBob\t\n");
  write("2", "Cleo\n");
  write("3", longLine + "\n");
  Region region;
  region.nameListKey = key;
  region.loadNames();
  EXPECT_EQ(region.maleFirstNames, (std::vector<std::string>{"Adam", "Bob"}));
  // The 300-byte line is split into two pieces of at most 255 bytes, and together they rebuild the
  // line exactly.
  ASSERT_EQ(region.lastNames.size(), 2u);
  EXPECT_LE(region.lastNames[0].size(), 255u);
  EXPECT_EQ(region.lastNames[0] + region.lastNames[1], longLine);
  // Since each character is two bytes, an odd-sized piece would mean a character was split between
  // pieces.
  for (const std::string& piece : region.lastNames) EXPECT_EQ(piece.size() % 2, 0u) << "cut inside a character";
}

TEST_F(NameFiles, RandomNamesFollowTheSeedAndTheRules) {
  write("1", "Adam\nBob\n");
  write("2", "Cleo\nDana\n");
  write("3", "Ash\nBirch\nCedar\n");
  // A fresh Region for each call, so the names are loaded again and each draw depends only on the
  // seed.
  auto draw = [this](int regionId, bool male, uint32_t seed, int count) {
    Region region;
    region.nameListKey = key;
    region.id = regionId;
    MersenneTwister generator(seed);
    std::vector<std::string> names;
    for (int i = 0; i < count; i++) names.push_back(region.getRandomName(male, &generator));
    return names;
  };
  EXPECT_EQ(draw(0, true, 42, 20), draw(0, true, 42, 20));
  const std::set<std::string> first = {"Cleo", "Dana"}, last = {"Ash", "Birch", "Cedar"};
  bool doubled = false;
  // A female name is a first name from file 2, a space, then either one surname or two different
  // ones joined by a dash.
  for (const std::string& name : draw(0, false, 5, 400)) {
    size_t blank = name.find(' ');
    ASSERT_NE(blank, std::string::npos);
    EXPECT_TRUE(first.count(name.substr(0, blank))) << name;
    std::string surnames = name.substr(blank + 1);
    size_t dash = surnames.find('-');
    if (dash == std::string::npos) {
      EXPECT_TRUE(last.count(surnames)) << name;
      continue;
    }
    doubled = true;
    EXPECT_NE(surnames.substr(0, dash), surnames.substr(dash + 1)) << name;
  }
  EXPECT_TRUE(doubled);
  // Drawn for region 4, none of the 400 names may contain a dash.
  for (const std::string& name : draw(4, false, 5, 400)) EXPECT_EQ(name.find('-'), std::string::npos) << name;
}

TEST_F(NameFiles, AMissingFileIsReadOnceAndEmptyListsDrawNothing) {
  write("3", "Ash\n");  // no first names at all
  Region region;
  region.nameListKey = key;
  MersenneTwister generator(1);
  // The first-name list is empty, so the name is only a space followed by the surname.
  EXPECT_EQ(region.getRandomName(true, &generator), " Ash");
  region.getRandomName(false, &generator);
  // The second draw does not load the last names again.
  EXPECT_EQ(region.lastNames.size(), 1u);  // not appended again on the second draw

  Region nothing;
  nothing.nameListKey = key + "Missing";
  // With no files at all, both parts are empty and only the space remains.
  EXPECT_EQ(nothing.getRandomName(true, &generator), " ");
}

}  // namespace
