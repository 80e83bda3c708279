// The conversation graph: how builders link lines and options, the final node, hanging and cutting threads.
#include <gtest/gtest.h>

#include <vector>

#include "objects/context/GoalIds.h"
#include "objects/story/PhoneContact.h"

namespace {

using Nodes = std::vector<PhoneMessage*>;

// Each case builds nodes through the contact's builders. Every node's replies are then compared,
// as indexes into `all`, with the expected lists.
TEST(Conversation, BuildersLinkLinesAndOptions) {
  struct Case {
    const char* name;
    void (*build)(PhoneContact& c, Nodes& n);
    // Expected replies of each node, by creation index.
    std::vector<std::vector<int>> replies;
  };
  const Case cases[] = {
      {"npc as the first node stays unlinked", [](PhoneContact& c, Nodes& n) { n.push_back(c.npc("a")); }, {{}}},
      {"npc after npc follows it only, not older options",
       [](PhoneContact& c, Nodes& n) {
         // The chain a, o, b, c: c follows b only, even though o is an older option.
         n.push_back(c.npc_start("a"));
         n.push_back(c.plyr("o"));
         n.push_back(c.npc("b"));
         n.push_back(c.npc("c"));
       },
       {{1}, {2}, {3}, {}}},
      {"three options then npc: the line answers all three",
       [](PhoneContact& c, Nodes& n) {
         // a offers all three options, and b answers each one.
         n.push_back(c.npc_start("a"));
         n.push_back(c.plyr("1"));
         n.push_back(c.plyr("2"));
         n.push_back(c.plyr("3"));
         n.push_back(c.npc("b"));
       },
       {{1, 2, 3}, {4}, {4}, {4}, {}}},
      {"plyr without any contact line is unlinked", [](PhoneContact& c, Nodes& n) { n.push_back(c.plyr("o")); }, {{}}},
      {"effect nodes count as contact lines for npc and plyr",
       [](PhoneContact& c, Nodes& n) {
         n.push_back(c.npc_start("a"));
         // The money node links from a. b follows the money node, the challenge node follows b,
         // the option follows the challenge, and the secret follows the option.
         n.push_back(c.money(n[0], 100));
         n.push_back(c.npc("b"));
         n.push_back(c.challenge(n[2], goalMineOneBitcoin));
         n.push_back(c.plyr("o"));
         n.push_back(c.secret(n[4]));
       },
       {{1}, {2}, {3}, {4}, {5}, {}}},
      {"from stops at the first null",
       [](PhoneContact& c, Nodes& n) {
         n.push_back(c.npc_start("a"));
         n.push_back(c.npc_start("b"));
         n.push_back(c.npc_start("c"));
         // from adds n[2] to n[0]'s replies and stops at the null, so n[1] never links. The
         // npc_start nodes are otherwise unlinked.
         n[2]->from(n[0], nullptr, n[1]);
       },
       {{2}, {}, {}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    PhoneContact contact;
    Nodes nodes;
    test.build(contact, nodes);
    // Every builder adds exactly one node, so the node count must equal the case's row count.
    ASSERT_EQ(contact.all.size(), test.replies.size());
    for (size_t i = 0; i < nodes.size(); i++) {
      std::vector<int> got;
      for (PhoneMessage* r : nodes[i]->replies) got.push_back(contact.indexOf(r));
      EXPECT_EQ(got, test.replies[i]) << "node " << i;
    }
  }
}

TEST(Conversation, EffectBuildersSetTypeAndCash) {
  PhoneContact c;
  PhoneMessage* a = c.npc_start("a");
  EXPECT_EQ(c.money(a, 2000)->type, msgMoney);
  EXPECT_EQ(c.all.back()->cash, 2000);
  // A payment node is marked as coming from the player.
  EXPECT_EQ(c.payment(a, 5)->type, msgPayment);
  EXPECT_TRUE(c.all.back()->fromPlayer);
  EXPECT_EQ(c.challenge(a, goalDiscoverTelegraph)->challenge, goalDiscoverTelegraph);
  EXPECT_EQ(c.secret(a)->text, "[secret]");
}

TEST(Conversation, FinalNodeLinkingCancelAndUnread) {
  PhoneContact c;
  EXPECT_EQ(c.findFinalNode(), nullptr);
  EXPECT_EQ(c.getNumberOfUnreadMessages(), 0);

  // Linking into an empty history shows the node at once.
  PhoneMessage* a = c.npc_start("a");
  // With an empty history the node goes straight into history, so it is the final node and is not
  // unread.
  c.linkConversation(a);
  ASSERT_EQ(c.history.size(), 1u);
  EXPECT_EQ(c.findFinalNode(), a);
  EXPECT_EQ(c.getNumberOfUnreadMessages(), 0);

  // A branching conversation: first replies only.
  PhoneMessage* left = c.reply(a, "left");
  PhoneMessage* right = c.reply(a, "right");
  // end follows both options. findFinalNode walks first replies: a, left, end.
  PhoneMessage* end = c.npc("end");
  ASSERT_EQ(right->replies.front(), end);
  EXPECT_EQ(c.findFinalNode(), end);
  EXPECT_EQ(c.getNumberOfUnreadMessages(), 1);  // options waiting count once, whatever their number

  PhoneMessage* later = c.npc_start("later");
  // later hangs off the final node, end, and left still reaches end first.
  c.linkConversation(later);
  EXPECT_EQ(end->replies, Nodes{later});
  EXPECT_EQ(left->replies.front(), end);

  c.schedule(100, c.npc_start("never"));
  // Cancelling cuts a's replies and drops the scheduled event, so nothing is left unread.
  c.cancelPendingMessages();
  EXPECT_TRUE(a->replies.empty());
  EXPECT_TRUE(c.events.empty());
  EXPECT_EQ(c.getNumberOfUnreadMessages(), 0);
  EXPECT_EQ(c.all.size(), 6u);  // cut nodes stay and are still saved
}

TEST(Conversation, FinalNodeStopsAtALoop) {
  PhoneContact c;
  PhoneMessage* a = c.npc_start("a");
  PhoneMessage* b = c.npc("b");
  // a now follows b. From history a, the walk a, b would come back to a, so it stops at b.
  a->from(b);  // a -> b -> a: only a damaged save makes this
  c.history.push_back(a);
  EXPECT_EQ(c.findFinalNode(), b);
}

}  // namespace
