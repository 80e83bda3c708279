// The father's first thread read on the phone of a new North America game of the World, as the game opens it: its
// money and its challenge handed over once, also after the World saves the game and loads it back.
#include <memory>

#include "WorldPhoneAppsSupport.h"
#include "objects/company/GlobalState.h"
#include "objects/story/Challenge.h"

namespace {

using phone_test::PhoneAppsRig;

class WorldPhoneConversation : public PhoneAppsRig {
protected:
  int challengesOfType(int id) {
    int n = 0;
    for (const auto& record : state().scenario.challenges) n += record->id == id;
    return n;
  }
};

TEST_F(WorldPhoneConversation, TheFathersFirstThreadPaysAndHandsTheChallengeOverOnceAlsoAfterASaveAndALoad) {
  assets->phoneMessageTypingDelay = 0.1f;
  PhoneContact& father = contact(0);
  ASSERT_EQ(phone().currentContact, &father);
  ASSERT_EQ(challengesOfType(goalMineOneBitcoin), 0);
  const double cash = state().finance.usd;
  // Read as a player does: each offered first option taken, the father's lines typed.
  for (int guard = 0; guard < 3000 && !father.history.back()->replies.empty(); guard++) {
    frame(kNowhere, 0.05f);
    if (phone().isOptionOffered(father.history.back()->replies.front()))
      phone().replyToMessage(father.history.back()->replies.front());
  }
  frame();
  EXPECT_TRUE(father.history.back()->replies.empty());
  EXPECT_EQ(state().finance.usd, cash + 2000);
  EXPECT_EQ(challengesOfType(goalMineOneBitcoin), 1);
  EXPECT_EQ(father.all[27]->text, "Pops gave you a challenge: Mine one Bitcoin.");

  world->saveSlot = 1;
  ASSERT_TRUE(world->save(false));
  auto loaded = std::make_unique<World>(20102u);
  loaded->camera = camera.get();
  loaded->init(assets.get(), nullptr);
  loaded->load(1, nullptr);
  ASSERT_EQ(loaded->globalState.loadError, "");
  world = std::move(loaded);
  openConversation(contact(0));
  for (int i = 0; i < 30; i++) frame();
  EXPECT_EQ(state().finance.usd, cash + 2000);
  EXPECT_EQ(challengesOfType(goalMineOneBitcoin), 1);
  for (const auto& record : state().scenario.challenges) {
    if (record->id != goalMineOneBitcoin) continue;
    EXPECT_EQ(record->giver, &contact(0));
  }
}

}  // namespace
