// A new game per region: start facilities, founders, their skills and places, the region's unlocks; and the demo room.
#include <algorithm>
#include <map>

#include "objects/catalogue/Skill.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"
#include "objects/shop/Shop.h"
#include "objects/world/WorldTestSupport.h"

namespace {

using world_test::WorldTest;

// Builds on the shared world fixture and adds two helpers that read the started game's state by
// type key rather than by object pointer.
class WorldNewGame : public WorldTest {
protected:
  // Type key -> count of the items standing on the facility's floor.
  std::map<std::string, int> floorItems(const Facility& facility) const {
    // Only the facility's top-level items are counted, so things held in an item's contents (such
    // as a PC on a desk) never appear here.
    std::map<std::string, int> counts;
    // registry.find turns each item's object back into its type key, so repeated types add up
    // under one key.
    for (const Item* item : facility.items.items) counts[world.registry.find(item->object)]++;
    return counts;
  }
  bool shopHas(const std::string& key) const {
    // at() is only reached after count has confirmed the key, so an unregistered key gives a null
    // type instead of throwing.
    const Object* type = world.registry.objects.count(key) ? &world.registry.objects.at(key) : nullptr;
    // Searches every shop section and stops at the first item whose object is that type.
    for (const auto& [section, items] : world.globalState.shop->sections)
      for (const Item* item : items)
        if (item->object == type) return true;
    return false;
  }
};

TEST_F(WorldNewGame, EachRegionBuildsItsStartFacilityAndFounders) {
  // One row per region. The floor objects are checked for presence only, so a region may hold more
  // items than its list names.
  struct {
    int region;
    int width, depth;
    int founderX, founderY;
    std::vector<int> skills;  // the first founder's own skills (prerequisites come with them)
    std::vector<std::string> objects;
  } cases[] = {
      {0, 7, 6, 2, 4, {17}, {"doorGlass", "bed", "wardrobe", "pictureRed", "plant", "nightstand"}},
      {1, 7, 12, 5, 10, {17}, {"doorGlass", "bed", "wardrobe", "planti"}},
      {2, 10, 6, 2, 4, {21, 35, 103}, {"doorGlass", "bed", "wardrobe", "deskred", "pictureRed", "plant"}},
      {3, 5, 10, 2, 4, {22, 19, 34, 27, 35}, {"doorGlass", "bed", "wardrobe", "pictureRed", "plant"}},
      {4, 12, 12, 2, 4, {17}, {"pictureBlue", "doorGlass", "wardrobe", "bed", "desk", "plantOutside"}},
      {5, 5, 5, 1, 2, {21, 34, 13}, {"doorGlass", "bed", "wardrobe", "pictureRed", "plant"}},
      {6, 28, 18, 2, 4, {21, 31}, {"doorGlass", "bed"}},
      {7, 10, 5, 5, 1, {35, 17}, {"doorGlass", "bed", "wardrobe", "pictureRed", "desk"}},
      {8, 7, 6, 2, 4, {}, {"doorGlass", "bed", "wardrobe", "pictureRed", "plant", "nightstand"}},
  };
  // Each case starts a new game, and the checks below read only the state that start left.
  for (const auto& c : cases) {
    startGame(c.region);
    const ScenarioButton& button = scenario(c.region);
    auto& facilities = world.globalState.buildings.facilities;
    // Each founder name on the region's scenario button gets one facility. The ASSERT ends the
    // whole test here, so front() is never taken on an empty list.
    ASSERT_EQ(facilities.size(), button.founderNames.size()) << c.region;
    // The size and contents checked below are those of the first founder's facility.
    Facility& first = *facilities.front();
    EXPECT_EQ(first.getWidth(), c.width) << c.region;
    EXPECT_EQ(first.getHeight(), c.depth) << c.region;
    // The building's founder is the first of the button's founder names, placed at the case's
    // coordinates.
    Person* founder = world.globalState.buildings.founder;
    ASSERT_NE(founder, nullptr) << c.region;
    EXPECT_EQ(founder->name, button.founderNames[0]);
    EXPECT_EQ(founder->x, c.founderX) << c.region;
    EXPECT_EQ(founder->y, c.founderY) << c.region;
    // The row with no skills, region 8, checks none.
    for (int skill : c.skills) EXPECT_TRUE(founder->hasSkill(skill)) << c.region << " skill " << skill;
    std::map<std::string, int> objects = floorItems(first);
    // operator[] inserts 0 for a key that is missing, so an absent object fails the greater-than
    // check rather than throwing.
    for (const std::string& key : c.objects) EXPECT_GT(objects[key], 0) << c.region << " " << key;
    // After a start, the view is on the first facility.
    EXPECT_EQ(world.globalState.getCurrentFacility(), &first);
  }
}

// Several games are started one after another, and each check reads the game started just before
// it.
TEST_F(WorldNewGame, RegionDetails) {
  startGame(1);
  // Region 1 places exactly 16 of this plant on its start floor.
  EXPECT_EQ(floorItems(*world.globalState.buildings.facilities.front())["planti"], 16);

  startGame(4);
  EXPECT_TRUE(shopHas("solar0"));
  EXPECT_TRUE(shopHas("solar2"));
  // The starter PC stands on the desk.
  bool pcOnDesk = false;
  // Only desks are opened: the PC is an item in a desk's contents, and once it is found the flag
  // stays set.
  for (const Item* item : world.globalState.buildings.facilities.front()->items.items)
    if (world.registry.find(item->object) == "desk")
      for (const Item* child : item->contents) pcOnDesk = pcOnDesk || world.registry.find(child->object) == "caseBlack";
  EXPECT_TRUE(pcOnDesk);

  startGame(7);
  auto& facilities = world.globalState.buildings.facilities;
  // The sister's checks run only when region 7 has built a second facility. The scenario-skill
  // check after this block runs either way.
  if (facilities.size() >= 2) {
    Facility& sisters = *facilities[1];
    EXPECT_EQ(sisters.building.name, "Her room");
    ASSERT_EQ(sisters.people.size(), 1u);
    Person& sister = *sisters.people.front();
    EXPECT_EQ(sister.x, 2);
    EXPECT_EQ(sister.y, 5);
    for (int skill : {106, 109, 17}) EXPECT_TRUE(sister.hasSkill(skill)) << skill;
  }
  // Six ids, 104 through 109 inclusive, must all be among the region's unlocked scenario skills.
  for (int skill = 104; skill <= 109; skill++) EXPECT_TRUE(world.globalState.knowledge.scenarioSkills.count(skill)) << skill;

  startGame(2);
  for (int skill : {101, 102, 103}) EXPECT_TRUE(world.globalState.knowledge.scenarioSkills.count(skill)) << skill;
}

TEST_F(WorldNewGame, TileInformationNamesTemperatureNoiseAndDust) {
  startGame(0);
  Facility& room = *world.globalState.buildings.facilities.front();
  // Reads the info text for tile (1, 1) of the first room, with the same coordinates passed for
  // the position.
  std::string info = world.getTileInfo(room, *room.getTileAt(1, 1), 1, 1);
  EXPECT_NE(info.find("dB "), std::string::npos) << info;
  // "% dust" has six characters, so the text must end with exactly that suffix.
  EXPECT_EQ(info.substr(info.size() - 6), "% dust") << info;
}

TEST_F(WorldNewGame, TheDemoRoomIsASandboxThatIsNeverSaved) {
  // The demo room is built without a renderer. It sets its own company, cash, region and founder
  // instead of using a region's start.
  world.createDemoRoom(nullptr);
  // Slot 0 is the demo room's slot, and the save attempt at the end of this test fails with it.
  EXPECT_EQ(world.saveSlot, 0);
  EXPECT_EQ(world.globalState.profile.companyName, "Sandbox");
  EXPECT_EQ(world.globalState.getCashUSD(), 5000123000.0);
  EXPECT_EQ(world.globalState.scenario.region.id, 8);
  EXPECT_TRUE(world.globalState.scenario.contacts.empty());
  ASSERT_EQ(world.globalState.buildings.facilities.size(), 1u);
  Facility& room = *world.globalState.buildings.facilities.front();
  EXPECT_EQ(room.getWidth(), 12);
  std::map<std::string, int> objects = floorItems(room);
  EXPECT_EQ(objects["bed"], 1);
  EXPECT_EQ(objects["doorGlass"], 1);
  ASSERT_NE(world.globalState.buildings.founder, nullptr);
  EXPECT_EQ(world.globalState.buildings.founder->name, "Joe Miner");
  for (const char* key : {"solar0", "quantumCPU", "quantumGPU"}) EXPECT_TRUE(shopHas(key)) << key;
  // Four ids, 220 through 223 inclusive, are unlocked in the sandbox.
  for (int tech = 220; tech <= 223; tech++) EXPECT_TRUE(world.globalState.knowledge.scenarioSkills.count(tech));
  EXPECT_FALSE(world.save(false));
  // A true result from closeGame means the game quits without first opening the pause window.
  EXPECT_TRUE(world.closeGame()) << "closing the window in the demo room quits at once";
}

}  // namespace

// The story's secret: asked once at the start in the text entry, written straight into the company.
TEST_F(WorldNewGame, TheSecretEntryAsksOnceAndWritesTheCompanysSecret) {
  // initial is the text the entry starts with, and promptHas is a fragment its prompt must
  // contain.
  struct {
    int region;
    std::string initial;
    std::string promptHas;
  } cases[] = {{0, "", "Please enter a secret fact that only "}, {1, "Pedro", "Your younger brother is in a hospital."}};
  for (const auto& c : cases) {
    startGame(c.region);
    // Each case starts from an empty secret, so the checks below see only what the entry writes.
    world.globalState.profile.playerSecret.clear();
    world.popSecretEntryBox(nullptr);
    TextInput& entry = world.textInput;
    ASSERT_TRUE(entry.active) << c.region;
    EXPECT_EQ(entry.text, c.initial);
    EXPECT_NE(entry.prompt.find(c.promptHas), std::string::npos) << entry.prompt;
    // In region 0 the prompt also names the founder.
    if (c.region == 0) {
      EXPECT_NE(entry.prompt.find(world.globalState.buildings.founder->name), std::string::npos);
    }
    EXPECT_EQ(entry.maxLength, 500);
    entry.text = "x";  // one character is refused: the entry stays open, nothing written
    entry.save();
    EXPECT_TRUE(entry.active);
    EXPECT_EQ(world.globalState.profile.playerSecret, "");
    // A longer text is accepted. The entry closes and the secret is stored exactly as typed.
    entry.text = "I once sold a rig twice";
    entry.save();
    EXPECT_FALSE(entry.active);
    EXPECT_EQ(world.globalState.profile.playerSecret, "I once sold a rig twice");
  }
  // Outside Latin America a company without a founder is asked nothing.
  startGame(0);
  world.globalState.profile.playerSecret.clear();
  // With no founder set, opening the box leaves the text entry inactive.
  world.globalState.buildings.founder = nullptr;
  world.popSecretEntryBox(nullptr);
  EXPECT_FALSE(world.textInput.active);
}
