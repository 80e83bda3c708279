// Every text a load takes can be saved again: a company name as long as a saved text loads, and the slot save and
// the autosave that follow succeed, labelled with as much of the name as the header holds; news quoting it too.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Paths.h"
#include "core/Storage.h"
#include "core/mods/ModLoader.h"
#include "core/StorageValues.h"
#include "core/Utf8Text.h"
#include "objects/catalogue/Skill.h"
#include "objects/company/CompanyEvents.h"
#include "objects/world/PendingSave.h"
#include "objects/world/WorldTestSupport.h"

namespace {

using world_test::WorldTest;

std::string lettersOf(const std::string& letter, int times) {
  std::string out;
  for (int i = 0; i < times; i++) out += letter;
  return out;
}

class WorldSaveLongTexts : public WorldTest {
protected:
  void SetUp() override {
    WorldTest::SetUp();
    world.modLoaderForTests = &loader;
  }
  // The slot's file with the tree changed by edit, loaded into the world.
  void editAndLoad(int slot, const std::function<void(Storage&)>& edit) {
    Storage tree;
    ASSERT_TRUE(tree.loadFile(getSavePath(slot), true));
    edit(tree);
    ASSERT_TRUE(tree.saveToFile(getSavePath(slot)));
    world.load(slot, nullptr);
    ASSERT_EQ(world.globalState.loadError, "");
  }
  // The autosave through the worker, as the game makes it; true when the frame after it tells a success.
  bool autosave() {
    float& timer = world.saveMessages.autosaveMessageTimer;
    timer = 2;
    world.saveWithMessage(nullptr, 0.02f, timer, true);
    if (!world.pendingSave) return false;
    world.pendingSave->join();
    world.saveWithMessage(nullptr, 0.02f, timer, true);
    return timer == 1;
  }
  static std::string headerOf(const std::string& path) {
    Storage tree;
    EXPECT_TRUE(tree.loadFile(path, true));
    return tree.header();
  }
  ModLoader loader;
};

TEST_F(WorldSaveLongTexts, ACompanyNameAsLongAsASavedTextLoadsAndSavesAgain) {
  struct Case {
    const char* what;
    std::string name;
  };
  // The header is the date (10 bytes), a blank and the name: 4,084 bytes of name fill it.
  const std::string euro = "\xE2\x82\xAC";
  const Case cases[] = {
      {"a name that just fits the header", std::string(4084, 'x')},
      {"one byte more", std::string(4085, 'x')},
      {"as long as a saved text", std::string(4095, 'x')},
      {"three-byte letters across the header's end", lettersOf(euro, 1365)},
      {"two-byte letters", lettersOf("\xC3\xA9", 2047)},
  };
  startGame(0, 4);
  ASSERT_TRUE(world.save(false));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(editAndLoad(4, [&](Storage& tree) { tree.setString("companyName", c.name); }));
    ASSERT_EQ(world.globalState.profile.companyName, c.name);
    EXPECT_TRUE(world.save(false)) << "the slot save";
    EXPECT_TRUE(autosave()) << "the autosave";
    const std::string label = GameTime(world.globalState.datum).asDateString() + " " + c.name;
    for (int slot : {4, -1}) {
      SCOPED_TRACE(slot);
      const std::string header = headerOf(getSavePath(slot));
      EXPECT_LE(header.size(), Storage::kMaxStringLength);
      EXPECT_GE(utf8Length(header), 0) << "the header is cut on a letter";
      EXPECT_EQ(label.compare(0, header.size(), header), 0) << "the header is the date and the name's head";
      EXPECT_GT(header.size(), std::min<size_t>(label.size(), Storage::kMaxStringLength) - 3) << "as much as fits";
    }
    world.load(4, nullptr);
    EXPECT_EQ(world.globalState.profile.companyName, c.name) << "the name itself is saved whole";
  }
}

// Every value of a played save that holds a text (not a number) made as long as a file's text may be, but the item
// types: a shop item whose type is not in the catalogue stops the load (the save is refused, not loaded).
TEST_F(WorldSaveLongTexts, EveryTextOfASaveAtItsLongestSavesAgainAfterTheLoad) {
  startGame(0, 6);
  frames(200);
  ASSERT_TRUE(world.save(false));
  const std::string longText(Storage::kMaxStringLength, 'z');
  std::function<void(Storage&)> lengthen = [&](Storage& node) {
    std::vector<std::string> keys;
    for (const auto& entry : node.values) {
      double number = 0;
      const std::string_view key = entry.first;
      if (!parseDouble(entry.second, number) && key != "oid")
        keys.emplace_back(key);
    }
    for (const std::string& key : keys) node.setString(key, longText);
    for (const auto& [key, child] : node.objects)
      if (child) lengthen(*child);
    for (Storage* child : node.items)
      if (child) lengthen(*child);
  };
  ASSERT_NO_FATAL_FAILURE(editAndLoad(6, lengthen));
  EXPECT_EQ(world.globalState.profile.companyName, longText);
  EXPECT_TRUE(world.save(false)) << "the slot save";
  EXPECT_TRUE(autosave()) << "the autosave";
}

// A loaded company name of nearly a saved text's length, quoted in the news of a technology the company finished:
// the news is kept to what a save holds, so the saves after it still succeed.
TEST_F(WorldSaveLongTexts, NewsQuotingALongLoadedNameStillSaves) {
  startGame(0, 4);
  ASSERT_TRUE(world.save(false));
  const std::string name = lettersOf("\xE2\x82\xAC", 1340);  // 4,020 bytes, three to a letter
  ASSERT_NO_FATAL_FAILURE(editAndLoad(4, [&](Storage& tree) { tree.setString("companyName", name); }));
  GlobalState& state = world.globalState;
  int finished = 0;
  for (int id = techSTART + 1; id < techCommonEND && !finished; id++) {
    const double publicDate = getTechnologyPublicDate(id);
    if (state.knowledge.discoveredTechnologies.count(id) || (publicDate != 0 && state.datum > publicDate)) continue;
    state.knowledge.companyTechnologies[id] = getLearningDuration(id);
    finished = id;
  }
  ASSERT_NE(finished, 0) << "a technology still to be found";
  state.feed.news.clear();
  world.updateTechnologies();
  ASSERT_EQ(state.feed.news.size(), 1u);
  const std::string& text = state.feed.news.back().text;
  EXPECT_EQ(text.rfind(name.substr(0, 300), 0), 0u) << "the news names the company";
  EXPECT_LE(text.size(), Storage::kMaxStringLength);
  EXPECT_GE(utf8Length(text), 0) << "cut on a letter";
  EXPECT_TRUE(world.save(false)) << "the slot save";
  EXPECT_TRUE(autosave()) << "the autosave";
}

}  // namespace
