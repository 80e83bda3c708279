// Saving and loading a contact: a byte-identical round trip, shared nodes, and damaged saves refused piece by piece.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Storage.h"
#include "objects/story/PhoneContact.h"
#include "objects/story/StoryTestSupport.h"

namespace {

// Takes ownership of a saved node, writes it to a byte string and frees it. A failed write is
// reported, but whatever bytes were written are still returned.
std::string bytesOf(std::unique_ptr<Storage> owned) {
  std::string bytes;
  EXPECT_TRUE(owned->saveToMemory(bytes));
  return bytes;
}

// Parses the bytes back into a Storage node and loads a fresh contact from it. A parse failure is
// reported, and the load still runs on that node.
std::unique_ptr<PhoneContact> reload(const std::string& bytes) {
  Storage node;
  EXPECT_TRUE(node.loadFromMemory(bytes.data(), bytes.size(), "contact"));
  auto contact = std::make_unique<PhoneContact>();
  contact->load(node);
  return contact;
}

TEST(ConversationSave, RoundTripIsByteIdenticalAndKeepsTheGraph) {
  PhoneContact father;
  father.setupDad();
  // setupDad already leaves one node in history, so this makes two, with the second pointing at
  // node 3.
  father.history.push_back(father.all[3].get());
  father.all[0]->wasShown = true;
  // 1234.0625 is exact in a double, so comparing it for equality after the round trip is exact
  // too.
  father.all[0]->reminderDate = 1234.0625;
  father.all[0]->special = 4;
  father.active = false;
  // Saved under id 3. Loading restores that id, and saving the loaded copy with the same id must
  // reproduce every byte.
  std::string first = bytesOf(father.save(3));

  std::unique_ptr<PhoneContact> loaded = reload(first);
  EXPECT_EQ(loaded->id, 3);
  EXPECT_EQ(bytesOf(loaded->save(3)), first);

  ASSERT_EQ(loaded->all.size(), father.all.size());
  ASSERT_EQ(loaded->history.size(), 2u);
  EXPECT_EQ(loaded->history[1], loaded->all[3].get());
  ASSERT_EQ(loaded->events.size(), 1u);
  EXPECT_EQ(loaded->events[0].datum, father.events[0].datum);
  // The loaded event points into the loaded node list, not at the original contact's nodes.
  EXPECT_EQ(loaded->events[0].firstMessage, loaded->all[30].get());
  EXPECT_FALSE(loaded->active);
  const PhoneMessage& node = *loaded->all[0];
  EXPECT_TRUE(node.wasShown);
  EXPECT_EQ(node.reminderDate, 1234.0625);
  EXPECT_EQ(node.special, 4);
  // Node 5 follows the three greetings: saved once, shared again after loading.
  for (int greeting : {1, 2, 3}) EXPECT_EQ(loaded->all[greeting]->replies.front(), loaded->all[4].get());
  EXPECT_EQ(loaded->all[26]->type, msgMoney);
  EXPECT_EQ(loaded->all[26]->cash, 2000);
}

TEST(ConversationSave, EmptyContactAndRenumbering) {
  PhoneContact empty;
  std::unique_ptr<PhoneContact> loaded = reload(bytesOf(empty.save(0)));
  EXPECT_TRUE(loaded->all.empty() && loaded->history.empty() && loaded->events.empty());

  PhoneContact grown;
  grown.npc_start("a");
  // A first save taken while the contact holds only "a", with its result freed at once. The second
  // save, after adding "b", must still number b by its position, 1.
  std::unique_ptr<Storage>(grown.save(0));
  grown.npc("b");
  std::unique_ptr<Storage> node(grown.save(0));
  EXPECT_EQ(node->getObject(std::string_view("all"))->items[1]->getInt("id", -1), 1);
}

// A damaged contact node: two nodes, the second linked after the first, then one damage applied.
TEST(ConversationSave, DamagedEntriesAreRefusedAndTheRestLoads) {
  struct Case {
    const char* name;
    void (*damage)(Storage& contact);
    size_t nodes, firstReplies, history, events;
  };
  // Columns: loaded node count, replies of node a, history length, event count. Each damage
  // touches one list, and the other lists must still load.
  const Case cases[] = {
      {"intact", [](Storage&) {}, 2, 1, 1, 1},
      {"a reply pointing past the list",
       [](Storage& c) {
         // A second link from node 0 to node 7, past the two nodes. It is dropped while the valid
         // link stays.
         auto entry = std::make_unique<Storage>();
         entry->setInt("parent", 0);
         entry->setInt("child", 7);
         c.getObject("replies")->items.push_back(std::move(entry));
       },
       2, 1, 1, 1},
      {"a negative link index",
       [](Storage& c) { c.getObject("replies")->items[0]->setInt("parent", -1); }, 2, 0, 1, 1},
      {"a duplicate message id", [](Storage& c) { c.getObject("all")->items[1]->setInt("id", 0); }, 1, 0, 1, 0},
      {"history past the list", [](Storage& c) { c.getObject("history")->items[0]->setInt("id", 9); }, 2, 1, 0, 1},
      {"event past the list", [](Storage& c) { c.getObject("events")->items[0]->setInt("firstMessage", 9); }, 2, 1, 1, 0},
      {"missing child lists",
       [](Storage& c) {
         for (const char* key : {"replies", "history"}) {
           // Removing whole child lists loads as if they were empty, while the nodes and the event
           // still come through.
           c.objects.erase(key);
         }
       },
       2, 0, 0, 1},
  };
  // The source is rebuilt for each case because every damage changes the saved node. With a
  // duplicate id only node a loads, so both the link and the event that lead to b are dropped.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    PhoneContact source;
    PhoneMessage* a = source.npc_start("a");
    PhoneMessage* b = source.npc("b");
    source.history.push_back(a);
    source.schedule(50, b);
    std::unique_ptr<Storage> node(source.save(0));
    test.damage(*node);
    PhoneContact loaded;
    loaded.load(*node);
    EXPECT_EQ(loaded.all.size(), test.nodes);
    // Guards the index in case no node loads.
    if (!loaded.all.empty()) {
      EXPECT_EQ(loaded.all[0]->replies.size(), test.firstReplies);
    }
    EXPECT_EQ(loaded.history.size(), test.history);
    EXPECT_EQ(loaded.events.size(), test.events);
  }
}

}  // namespace
