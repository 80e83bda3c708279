// The Latin America player: the steps both runs share (the opening, the detective's thread, the prison) and
// the opening's plan; the runs and their legs are latin_america_test.cpp and latin_america_paid_test.cpp.
#pragma once

#include "core/app/ScenarioPlan.h"
#include "core/app/hands/Hiring.h"
#include "core/app/hands/Shop.h"
#include "core/app/hands/Skills.h"

#include "core/Paths.h"
#include "core/menu/Menu.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/catalogue/Skill.h"
#include "objects/coins/Coin.h"
#include "objects/persons/Person.h"
#include "objects/story/Challenge.h"
#include "objects/context/GoalIds.h"
#include "objects/story/Region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace latin_america_test {

// The contacts in the order the region makes them.
enum LatinAmericaContact : int { contactDoctor = 0, contactDetective = 1, contactScammer = 2 };

// The detective's first demand (US dollars) and the plants the start room holds.
constexpr double kFirstDemandUSD = 50000;
constexpr int kStartPlants = 16;

class LatinAmericaRun : public PlayThroughRig {
protected:
  PhoneContact& contact(int index) { return *company().scenario.contacts.at(index); }
  bool marked(int type) { return company().scenario.challengeCompleted.count(type) > 0; }
  // The thread has been read to its last node.
  static bool threadEnded(const PhoneContact& c) { return !c.history.empty() && !playerToAnswer(c) && !contactTyping(c); }
  int plantsLeft() {
    int count = 0;
    for (const auto& facility : company().buildings.facilities)
      for (Item* item : facility->items)
        if (item->type() && item->type()->subtype == stPlantIllegal) count++;
    return count;
  }
  // Frames at top speed until the condition holds. The phone that opens on the way is stepped back with
  // Escape unless it shows what the player waits for (keep); the month's bills are paid from it when they stop
  // the game. False when the frames ran out.
  bool runWatchingThePhone(const std::function<bool()>& done, int maxFrames, const std::function<bool()>& keep = {}) {
    for (int i = 0; i < maxFrames; i++) {
      if (done()) return true;
      if (world().isPhoneShown()) {
        if (phone().screen == screenBills && phone().payButton.w > 0 && phone().openProgress <= 0) {
          clickAt(centreOf(phone().payButton));
          continue;
        }
        if (phone().closeProgress == 0 && phone().openProgress <= 0 && !(keep && keep())) pushKey(SDLK_ESCAPE);
      } else if (company().clock.speed < 28800) {
        pushKey(SDLK_4);
      }
      frames(1);
    }
    return done();
  }

  // --- the player's steps ---
  void startLatinAmerica() {
    // A player who holds the achievement that unlocks the region.
    ASSERT_NO_FATAL_FAILURE(startRegionFromMenu(regionLatinAmerica));
    room = company().getCurrentFacility();
    ASSERT_NE(room, nullptr);
  }
  // Every reply of the open conversation, each time the first one offered, until it ends or only a payment
  // is left to choose; the number of replies clicked.
  int answerWithoutPaying(PhoneContact& c) {
    int replies = 0;
    for (int guard = 0; guard < 200; guard++) {
      if (!playerToAnswer(c)) {
        if (!contactTyping(c)) break;
        frames(1);
        continue;
      }
      const auto& offered = c.history.back()->replies;
      const bool onlyPayments =
          std::all_of(offered.begin(), offered.end(), [](const PhoneMessage* m) { return m->type == msgPayment; });
      if (onlyPayments) break;
      replies += answerConversation(c, 1);
    }
    return replies;
  }
  // Right click on each illegal plant of the room, "Sell", then "Are you sure?".
  void sellThePlants() {
    ASSERT_NO_FATAL_FAILURE(closePhone());
    hands::pause(*this);
    std::vector<Item*> plants;
    for (Item* item : room->items)
      if (item->type() && item->type()->subtype == stPlantIllegal) plants.push_back(item);
    ASSERT_EQ(static_cast<int>(plants.size()), kStartPlants);
    for (Item* plant : plants) {
      ASSERT_TRUE(openMenuOf(*plant));
      ASSERT_EQ(world().contextMenu.getTargetItem(), plant) << "the menu is not the plant's at " << plant->posX << "," << plant->posY;
      // "Sell" turns into "Are you sure?" under the pointer; a second click there sells.
      ContextMenu& menu = world().contextMenu;
      const int sell = menuEntry("Sell");
      ASSERT_GE(sell, 0);
      std::vector<SDL_Point> column;
      for (int y = menu.menuY + 2; y < menu.menuY + menu.menuHeight; y += 8) column.push_back({menu.menuX + menu.menuWidth / 2, y});
      const SDL_Point at = findAlong(column, [&] { return menu.mouseEntry == sell; });
      ASSERT_GE(at.x, 0);
      press(SDL_BUTTON_LEFT, at);
      ASSERT_EQ(menuEntry("Are you sure?"), sell) << "the sale asks to be confirmed";
      press(SDL_BUTTON_LEFT, at);
      ASSERT_FALSE(menu.isVisible());
    }
  }
  void buildAMiner() {
    Item* pc = nullptr;
    ASSERT_NO_FATAL_FAILURE(buyBuildAndPlacePc(*room, pc));
    ASSERT_NE(pc, nullptr) << "no PC bought and placed";
    bool ok = false;
    ASSERT_NO_FATAL_FAILURE(setUpMining(*room, *pc, ok));
    ASSERT_TRUE(ok);
    miner = pc;
    moveTo(kNowhere);
  }
  // Top speed until "Go legal" ends: the phone opens on the doctor's next thread, which is answered.
  void goLegalAndReadTheDoctor() {
    PhoneContact& doctor = contact(contactDoctor);
    const size_t before = doctor.history.size();
    const auto onTheDoctor = [&] { return phone().screen == screenMessages && phone().currentContact == &doctor; };
    ASSERT_TRUE(runWatchingThePhone(
        [&] { return !running(goalGoLegal) && doctor.history.size() > before && world().isPhoneShown() && onTheDoctor(); }, 600,
        onTheDoctor))
        << "Go legal never ends";
    ASSERT_TRUE(world().isPhoneShown()) << "an ended goal opens the phone on its giver";
    EXPECT_EQ(phone().screen, screenMessages);
    EXPECT_EQ(phone().currentContact, &doctor);
    doctorReplies = answerConversation(doctor);
    for (int i = 0; i < 100 && contactTyping(doctor); i++) frames(1);
    ASSERT_NO_FATAL_FAILURE(closePhone());
  }

  // Top speed until the detective's first demand has come (the phone opens on its contact list), then his row
  // clicked and his thread answered up to the payment.
  void readTheDetective() {
    PhoneContact& detective = contact(contactDetective);
    const auto onHim = [&] {
      return phone().screen == screenContacts || (phone().screen == screenMessages && phone().currentContact == &detective);
    };
    ASSERT_TRUE(runWatchingThePhone([&] { return detective.active && !detective.history.empty() && world().isPhoneShown() && onHim(); },
                                    4000, [&] { return detective.active && !detective.history.empty() && onHim(); }))
        << "the detective never writes; it is " << today().asString();
    for (int i = 0; i < 60 && phone().openProgress > 0; i++) frames(1);
    if (phone().screen != screenMessages || phone().currentContact != &detective) {
      if (phone().screen != screenContacts) {
        ASSERT_EQ(phone().screen, screenContacts) << "the delivery opens the contact list";
      }
      const SDL_Point row = findPoint(phone().screenRect, 8, [&] { return phone().hoveredContact == &detective; });
      ASSERT_GE(row.x, 0);
      press(SDL_BUTTON_LEFT, row);
    }
    ASSERT_EQ(phone().currentContact, &detective);
    detectiveReplies = answerWithoutPaying(detective);
  }
  // The demand's payment option, offered as the detective's thread's last choice.
  PhoneMessage* demand() {
    PhoneContact& detective = contact(contactDetective);
    if (!playerToAnswer(detective)) return nullptr;
    for (PhoneMessage* m : detective.history.back()->replies)
      if (m->type == msgPayment) return m;
    return nullptr;
  }
  // "Save and exit" from the pause menu with the phone closed and the game paused; "Play" lists the slot, which
  // continues the company; the room of the new company looked up.
  void saveContinueAndFindRoom() {
    ASSERT_NO_FATAL_FAILURE(closePhone());
    hands::pause(*this);
    savedAt = company().datum;
    ASSERT_TRUE(hands::saveAndContinue(*this));
    room = nullptr;
    for (const auto& facility : company().buildings.facilities)
      if (!facility->building.isJail) room = facility.get();
    ASSERT_NE(room, nullptr);
  }
  Person* founder() { return company().findFounder(); }
  Facility* founderFacility() {
    for (const auto& facility : company().buildings.facilities)
      for (const auto& person : facility->people)
        if (person.get() == founder()) return facility.get();
    return nullptr;
  }

  // Once the molecular simulation has started, the PC's drive is set to it on the software screen.
  void simulateOnTheDrive() {
    const Coin* simulation = company().coinMarket.getCoin("MSIM");
    ASSERT_NE(simulation, nullptr);
    const double starts = simulation->start;
    ASSERT_TRUE(runWatchingThePhone([&] { return company().datum > starts + 60; }, 400));
    ASSERT_NO_FATAL_FAILURE(closePhone());
    hands::pause(*this);
    Item* drive = miner->hasComponent(itHDD, company().datum);
    ASSERT_NE(drive, nullptr);
    ASSERT_TRUE(openMenuOf(*miner));
    ASSERT_TRUE(clickMenuEntry(menuEntry("Software and mining")));
    ASSERT_TRUE(world().software.isOpen());
    settleSoftware();
    ASSERT_NO_FATAL_FAILURE(chooseTarget(*drive, "MSIM"));
    key(SDLK_ESCAPE);
    // Closing the software screen shows the PC's menu again where it stood; Escape closes it too (left open, it
    // would take the next click anywhere only to close).
    if (world().contextMenu.isVisible()) key(SDLK_ESCAPE);
    moveTo(kNowhere);
    EXPECT_EQ(drive->mining.miningTarget, "MSIM");
    // The goal ends at the next running frame.
    ASSERT_TRUE(runWatchingThePhone([&] { return !running(goalMolecularSimulation); }, 20));
  }
  // The lines of the game's log a player would meet as errors.
  static std::vector<std::string> errorLines() {
    std::vector<std::string> found;
    for (const std::string& line : readLines(getUserDir() + "full.log"))
      if (line.find("ERROR") != std::string::npos) found.push_back(line);
    return found;
  }

  // Workstations for the researchers: each taken from the shop's furniture into the cart, the cart paid, then
  // each taken from the garage's furniture and placed on a free spot of the room. The workstations placed.
  std::vector<Item*> buyAndPlaceDesks(int count) {
    using namespace shop_points;
    std::vector<Item*> placed;
    closePhone();
    hands::pause(*this);
    const Object* desk = world().registry.get("desk");
    EXPECT_NE(desk, nullptr);
    if (!desk) return placed;
    clickHud("Shop");
    EXPECT_TRUE(shop().isVisible());
    clickAt(topTab(shop(), topTabFurniture));
    for (int i = 0; i < count; i++) {
      const int index = indexOf(shop(), desk);
      EXPECT_GE(index, 0) << "no workstation in the shop";
      if (index < 0) return placed;
      shopCellIntoCart(index, "the workstation");
    }
    payCartAndWait();
    for (int i = 0; i < count; i++) {
      if (!garage().isVisible()) clickHud("Garage");
      clickAt(topTab(garage(), topTabFurniture));
      const int index = indexOf(garage(), desk);
      if (index < 0) break;
      clickAt(cell(garage(), index));
      Item* held = world().manipulatedObject.get();
      if (!held) break;
      if (!placeHeld(*room)) {
        key(SDLK_ESCAPE);
        break;
      }
      placed.push_back(held);
    }
    closeGarage();
    moveTo(kNowhere);
    return placed;
  }

  // A PC for each workstation: bought, built in the garage, put onto the workstation, set up, started from the
  // workstation's menu and given its system on the software screen.
  void equipDesk(Item& desk) {
    using namespace shop_points;
    hands::pause(*this);
    clickHud("Shop");
    ASSERT_TRUE(shop().isVisible()) << "software " << world().software.isOpen() << " menu " << world().contextMenu.isVisible()
                                    << " phone " << world().isPhoneShown() << " front " << (world().frontWindow() != nullptr);
    Item* pc = nullptr;
    ASSERT_NO_FATAL_FAILURE(buildPcIntoHand(pc));
    ASSERT_TRUE(hands::placeHeldInto(*this, desk, hands::HeldAim::tileCentres))
        << "the PC does not go onto the workstation: " << world().mouseHints.message;
    closeGarage();
    moveTo(kNowhere);
    ASSERT_TRUE(runUntil([&] { return !awaitsSetUp(*room, *pc) && !awaitsSetUp(*room, desk); }, 800)) << "never set up";
    key(SDLK_SPACE);
    ASSERT_TRUE(openMenuOf(desk));
    ASSERT_TRUE(clickMenuEntry(menuEntry("Start up the computer"))) << "no way to start the workstation's PC";
    frames(1);
    ASSERT_NE(pc->getPowered(), 0) << pc->canPowerUpPC(company().datum);
    if (world().contextMenu.isVisible()) clickMenuEntry(menuEntry("Close"));
    ASSERT_TRUE(openMenuOf(desk));
    ASSERT_TRUE(clickMenuEntry(menuEntry("Software and mining")));
    ASSERT_TRUE(world().software.isOpen());
    settleSoftware();
    Item* drive = world().software.installTarget.drive;
    ASSERT_NE(drive, nullptr);
    clickAt(softwareOption(0));
    ASSERT_EQ(drive->customData["os"], "WinOS") << world().mouseHints.message;
    key(SDLK_ESCAPE);
    // The workstation's menu shows again behind the software screen; Escape closes it too.
    if (world().contextMenu.isVisible()) key(SDLK_ESCAPE);
    moveTo(kNowhere);
  }

  // Answers the open conversation with the first reply that is not a payment, until it ends; the replies.
  int answerRefusingToPay(PhoneContact& c) {
    int replies = 0;
    for (int guard = 0; guard < 3000 && replies < 100; guard++) {
      if (contactTyping(c) || phone().openProgress > 0) {
        frames(1);
        continue;
      }
      if (!playerToAnswer(c)) break;
      PhoneMessage* choice = nullptr;
      for (PhoneMessage* m : c.history.back()->replies)
        if (!choice && m->type != msgPayment) choice = m;
      if (!choice) break;
      const size_t before = c.history.size();
      clickOption(choice);
      if (c.history.size() == before) break;
      replies++;
    }
    return replies;
  }
  // Top speed until the contact's first thread has come, then the contact's row clicked on the phone's list.
  void openWhenItWrites(PhoneContact& c) {
    const auto onIt = [&] { return phone().screen == screenContacts || (phone().screen == screenMessages && phone().currentContact == &c); };
    ASSERT_TRUE(runWatchingThePhone([&] { return c.active && !c.history.empty() && world().isPhoneShown() && onIt(); }, 8000,
                                    [&] { return c.active && !c.history.empty() && onIt(); }))
        << c.name << " never writes; it is " << today().asString();
    for (int i = 0; i < 60 && phone().openProgress > 0; i++) frames(1);
    if (phone().screen != screenMessages || phone().currentContact != &c) {
      const SDL_Point row = findPoint(phone().screenRect, 8, [&] { return phone().hoveredContact == &c; });
      ASSERT_GE(row.x, 0);
      press(SDL_BUTTON_LEFT, row);
    }
    ASSERT_EQ(phone().currentContact, &c);
  }

  Facility* room = nullptr;
  Item* miner = nullptr;
  int doctorReplies = 0;
  int detectiveReplies = 0;
  double savedAt = 0;
  double sentenceEnds = 0;
  double cashBefore = 0;
  std::vector<std::string> prisonMenu;  // label / refusal of each entry

  // The detective's demand read, the game saved and continued, the demand left unpaid: the arrest.
  ScenarioPlanTable unpaidPlan() {
    return {
        {"Top speed to the sixth of December: the detective asks for his yearly money",
         [&] { ASSERT_NO_FATAL_FAILURE(readTheDetective()); },
         [&] {
           PhoneMessage* pay = demand();
           return today().year() == 2017 && today().month() == 12 && today().day() == 6 && detectiveReplies == 7 && pay &&
                  pay->cash == kFirstDemandUSD && pay->special == 1;
         },
         "latin_america_unpaid_06_the_demand"},
        {"Save and exit from the pause menu; continue from the menu",
         [&] { ASSERT_NO_FATAL_FAILURE(saveContinueAndFindRoom()); },
         [&] {
           return std::abs(company().datum - savedAt) < 1.0 && demand() != nullptr && running(goalSubstanceAnalysis) &&
                  company().scenario.ramirezPaidYear == 0 && contact(contactDetective).active;
         },
         "latin_america_unpaid_07_continued"},
        {"The demand left unpaid; top speed to the twenty-sixth of December: arrested",
         [&] {
           ASSERT_TRUE(runWatchingThePhone([&] { return world().messageBox.isVisible(); }, 4000))
               << "no arrest; it is " << today().asString();
           for (int i = 0; i < 60 && world().messageBox.zoom.zoomProgress < 1; i++) frames(1);
           frames(2);
         },
         [&] {
           const ScenarioState& s = company().scenario;
           Facility* jail = company().getCurrentFacility();
           return today().month() == 12 && today().day() == 26 && (s.jailMask & 5) == 5 && jail && jail->building.isJail &&
                  founderFacility() == jail && world().messageBox.title == "You have been arrested" &&
                  std::abs(s.jailUntil - company().datum - 1826.0 * 86400) < 86400 && contact(contactDetective).events.empty();
         },
         "latin_america_unpaid_08_arrested"},
        {"Close the message; the founder key cannot take the founder out of the prison",
         [&] {
           ASSERT_TRUE(hands::closeMessageBox(*this));
           ASSERT_NO_FATAL_FAILURE(showFacility(room));
           key(SDLK_r);
           frames(2);
         },
         [&] { return founderFacility() && founderFacility()->building.isJail && company().isInJail(); },
         ""},
        {"The prison shown: its bed has no sale, and its pick-up entries are refused in prison",
         [&] {
           Facility* jail = founderFacility();
           ASSERT_NE(jail, nullptr);
           ASSERT_NO_FATAL_FAILURE(showFacility(jail));
           Item* bed = nullptr;
           for (Item* item : jail->items)
             if (item->type() && item->type()->subtype == stBed) bed = item;
           ASSERT_NE(bed, nullptr);
           ASSERT_TRUE(openMenuOf(*bed));
           prisonMenu.clear();
           for (const auto& entry : world().contextMenu.entries) prisonMenu.push_back(entry.label + " / " + entry.disabledReason);
           key(SDLK_ESCAPE);
           ASSERT_NO_FATAL_FAILURE(showFacility(room));
         },
         [&] {
           const std::vector<std::string> expected{"Pick up / Cannot move when in prison.",
                                                   "Move all to garage / Cannot move when in prison.", "Rename / ", "Close / "};
           EXPECT_EQ(prisonMenu, expected);
           return prisonMenu == expected;
         },
         ""},
        {"A month in prison at top speed: the sentence runs, the founder stays",
         [&] {
           const double arrested = company().datum;
           ASSERT_TRUE(runWatchingThePhone([&] { return company().datum > arrested + 31 * 86400.0; }, 8000));
         },
         [&] {
           return company().isInJail() && founderFacility() && founderFacility()->building.isJail && !world().messageBox.isVisible();
         },
         "latin_america_unpaid_09_in_prison"},
        {"In prison still, the scammer writes on the twenty-fifth of March: answered, nothing paid",
         [&] {
           PhoneContact& scammer = contact(contactScammer);
           cashBefore = cash();
           ASSERT_NO_FATAL_FAILURE(openWhenItWrites(scammer));
           EXPECT_GT(answerRefusingToPay(scammer), 10);
           for (int i = 0; i < 200 && contactTyping(scammer); i++) frames(1);
           ASSERT_NO_FATAL_FAILURE(closePhone());
         },
         [&] {
           const PhoneContact& scammer = contact(contactScammer);
           const bool paid = std::any_of(scammer.history.begin(), scammer.history.end(), [](const PhoneMessage* m) { return m->type == msgPayment; });
           return today().year() == 2018 && today().month() == 3 && !paid && threadEnded(scammer) &&
                  scammer.history.back() == scammer.all.at(56).get() && cash() > cashBefore - 1000 && company().isInJail();
         },
         "latin_america_unpaid_10_scammer"},
        {"Save and exit in prison; continue from the menu: still in prison, the sentence kept",
         [&] {
           sentenceEnds = company().scenario.jailUntil;
           ASSERT_NO_FATAL_FAILURE(saveContinueAndFindRoom());
           frames(5);
         },
         [&] {
           int jails = 0;
           for (const auto& facility : company().buildings.facilities) jails += facility->building.isJail;
           return company().isInJail() && company().scenario.jailUntil == sentenceEnds && jails == 1 && founderFacility() &&
                  founderFacility()->building.isJail && !world().messageBox.isVisible() && running(goalSubstanceAnalysis);
         },
         "latin_america_unpaid_11_continued_in_prison"},
    };
  }
  // The facility shown from the side panel's facility list, as a player picks it (the founder key acts on the
  // room on screen).
  void showFacility(Facility* facility) {
    hands::pause(*this);
    const int width = World::getUIpanelWidth();
    std::vector<SDL_Point> column;
    for (int y = 4; y < kH; y += 5) column.push_back({kW - width / 2, y});
    const SDL_Point at = findAlong(column, [&] { return world().hoveredFacility == facility; });
    ASSERT_GE(at.x, 0) << facility->building.name << " is not in the facility list";
    press(SDL_BUTTON_LEFT, at);
    ASSERT_EQ(company().getCurrentFacility(), facility);
    moveTo(kNowhere);
  }

  // The opening: the scenario chosen, the doctor's deal taken and kept, his chemistry goals handed.
  ScenarioPlanTable openingPlan() {
    return {
        {"Phone typing fast in the settings; Play; Latin America",
         [&] { ASSERT_NO_FATAL_FAILURE(startLatinAmerica()); },
         [&] {
           return company().scenario.region.id == regionLatinAmerica && today().year() == 2017 && today().month() == 11 &&
                  today().day() == 17 && std::abs(cash() - 65000) < 0.01 && company().scenario.contacts.size() == 3 &&
                  contact(contactDoctor).active && !contact(contactDetective).active && !contact(contactScammer).active &&
                  world().isPhoneShown() && phone().currentContact == &contact(contactDoctor) && plantsLeft() == kStartPlants;
         },
         "latin_america_01_the_doctor"},
        {"Answer the doctor's first thread: the deal is to go legal first",
         [&] {
           EXPECT_EQ(answerConversation(contact(contactDoctor)), 13) << "the first replies' path asks thirteen times";
           for (int i = 0; i < 100 && contactTyping(contact(contactDoctor)); i++) frames(1);
         },
         [&] {
           const PhoneContact& doctor = contact(contactDoctor);
           return threadEnded(doctor) && doctor.history.back() == doctor.all.back().get() && running(goalGoLegal) &&
                  running(goalSellPlants) && running(goalStartMining);
         },
         "latin_america_02_go_legal"},
        {"Sell the sixteen illegal plants from their menus",
         [&] {
           const double before = cash();
           ASSERT_NO_FATAL_FAILURE(sellThePlants());
           EXPECT_GT(cash(), before) << "the plants were sold for money";
         },
         [&] { return plantsLeft() == 0 && marked(goalSellPlants) && !marked(goalStartMining); },
         "latin_america_03_plants_sold"},
        {"Buy, build and place a PC; install its system; set it to mine Bitcoin",
         [&] { ASSERT_NO_FATAL_FAILURE(buildAMiner()); },
         [&] { return marked(goalStartMining); },
         "latin_america_04_mining"},
        {"Go legal ends; the doctor's second thread hands the substance analysis",
         [&] { ASSERT_NO_FATAL_FAILURE(goLegalAndReadTheDoctor()); },
         [&] {
           const auto& skills = company().knowledge.scenarioSkills;
           return !running(goalGoLegal) && running(goalSubstanceAnalysis) && running(goalChemists) && running(goalHugeStorage) &&
                  running(goalMolecularSimulation) && skills.count(techSubstanceAnalysis) && skills.count(skillChemExpert) &&
                  company().coinMarket.getCoin("MSIM") != nullptr && threadEnded(contact(contactDoctor));
         },
         "latin_america_05_substance_analysis"},
        {"An hour later the molecular simulation starts; the PC's drive is set to it",
         [&] { ASSERT_NO_FATAL_FAILURE(simulateOnTheDrive()); },
         [&] { return !running(goalMolecularSimulation) && running(goalSubstanceAnalysis); },
         "latin_america_06_simulation"},
    };
  }
};

}  // namespace latin_america_test
