// Saving and loading a contact's conversation graph: nodes by index, links, history and scheduled threads.
#include <map>

#include "core/CircularLog.h"
#include "core/LoadRefusals.h"
#include "core/Storage.h"
#include "core/Trace.h"
#include "objects/story/PhoneContact.h"

namespace {

void appendItem(Storage& list, std::unique_ptr<Storage> item) { list.items.push_back(std::move(item)); }

// The items of a named child list; a missing child reads as an empty list.
const StorageList& itemsOf(const Storage& node, const char* key) {
  // Static, so the returned reference outlives the call when the child is missing.
  static const StorageList none;
  const Storage* child = node.getObject(std::string_view(key));
  return child ? child->items : none;
}

void logRefused(int contact, const char* what, int value) {
  // what is both the refusal's kind and part of the text, giving lines such as "contact #2:
  // history entry 7 refused (damaged save)".
  logLoadRefusal(what, "WARNING: contact #" + std::to_string(contact) + ": " + what + " " + std::to_string(value) +
                           " refused (damaged save)");
}

}  // namespace

PhoneMessage::PhoneMessage(const Storage& node) {
  TRACE("PhoneMessage::PhoneMessage");
  type = node.getInt("type", 0);
  special = node.getInt("special", 0);
  id = node.getInt("id", 0);
  // Missing fields take these defaults, so a node without fromPlayer reads as a player line.
  fromPlayer = node.getBool("fromPlayer", true);
  cash = node.getDouble("cash", 0);
  text = node.getString("text");
  reminderDate = node.getDouble("reminderDate", 0);
  reminderText = node.getString("reminderText");
  challenge = node.getInt("challenge", 0);
  wasShown = node.getBool("wasShown", false);
}

std::unique_ptr<Storage> PhoneMessage::save() const {
  // Replies are not written here: PhoneContact::save writes them as id pairs, which needs every id
  // set first.
  TRACE("PhoneMessage::save");
  auto node = std::make_unique<Storage>();
  node->setInt("type", type);
  node->setInt("special", special);
  node->setInt("id", id);
  node->setBool("fromPlayer", fromPlayer);
  node->setDouble("cash", cash);
  node->setString("text", text);
  node->setDouble("reminderDate", reminderDate);
  node->setString("reminderText", reminderText);
  node->setInt("challenge", challenge);
  node->setBool("wasShown", wasShown);
  return node;
}

std::unique_ptr<Storage> PhoneContactEvent::save() const {
  TRACE("PhoneContactEvent::save");
  auto node = std::make_unique<Storage>();
  node->setDouble("datum", datum);
  // A thread without a first node is written as 0, which load resolves to the node with id 0 if
  // there is one.
  node->setInt("firstMessage", firstMessage ? firstMessage->id : 0);
  return node;
}

std::unique_ptr<Storage> PhoneContact::save(int index) {
  TRACE("PhoneContact::save");
  // The contact takes the given index as id and each node its index in all; the links, history and
  // events below are written by these ids, so numbering comes first.
  id = index;
  auto node = std::make_unique<Storage>();
  node->setInt("id", id);
  node->setString("name", name);
  node->setString("atlas", atlas);
  node->setString("image", image);
  node->setBool("active", active);
  auto allNode = std::make_unique<Storage>();
  for (size_t i = 0; i < all.size(); i++) {
    all[i]->id = static_cast<int>(i);
    appendItem(*allNode, all[i]->save());
  }
  node->setObject("all", std::move(allNode));
  auto links = std::make_unique<Storage>();
  // One parent/child pair per link, in parent order then reply order, so load rebuilds each
  // replies list in the same order.
  for (const auto& parent : all)
    for (const PhoneMessage* child : parent->replies) {
      auto link = std::make_unique<Storage>();
      link->setInt("parent", parent->id);
      link->setInt("child", child->id);
      appendItem(*links, std::move(link));
    }
  node->setObject("replies", std::move(links));
  auto shown = std::make_unique<Storage>();
  for (const PhoneMessage* message : history) {
    auto entry = std::make_unique<Storage>();
    entry->setInt("id", message->id);
    appendItem(*shown, std::move(entry));
  }
  node->setObject("history", std::move(shown));
  auto scheduled = std::make_unique<Storage>();
  for (const PhoneContactEvent& event : events) appendItem(*scheduled, event.save());
  node->setObject("events", std::move(scheduled));
  return node;
}

int PhoneContact::load(const Storage& node) {
  TRACE("PhoneContact::load");
  // Expects a freshly made contact: nodes, links, history and events are appended to what is
  // there, and missing name, atlas, image or active keep their current values.
  id = node.getInt("id", 0);
  name = node.getString("name", name);
  atlas = node.getString("atlas", atlas);
  image = node.getString("image", image);
  active = node.getBool("active", active);

  // Nodes are found by saved id, not by position, so gaps in the numbering still load.
  std::map<int, PhoneMessage*> byId;
  for (const Storage* item : itemsOf(node, "all")) {
    auto message = std::make_unique<PhoneMessage>(*item);
    // The first node with an id wins; a later one with the same id is dropped, and every link to
    // that id goes to the first.
    if (byId.count(message->id)) {
      logRefused(id, "duplicate message id", message->id);
      continue;
    }
    byId[message->id] = message.get();
    all.push_back(std::move(message));
  }
  auto find = [&byId](int index) -> PhoneMessage* {
    auto found = byId.find(index);
    return found == byId.end() ? nullptr : found->second;
  };
  for (const Storage* item : itemsOf(node, "replies")) {
    int parentIndex = item->getInt("parent", 0);
    int childIndex = item->getInt("child", 0);
    PhoneMessage* parent = find(parentIndex);
    PhoneMessage* child = find(childIndex);
    // A link missing either end is skipped; the log names the child index when the parent was
    // found, else the parent's: parent 3 found and child 9 missing logs 9.
    if (!parent || !child) {
      logRefused(id, "reply link to message", parent ? childIndex : parentIndex);
      continue;
    }
    parent->replies.push_back(child);
  }
  for (const Storage* item : itemsOf(node, "history")) {
    int index = item->getInt("id", 0);
    // An unknown id drops just that entry, so the loaded history can be shorter than the saved
    // one.
    if (PhoneMessage* message = find(index))
      history.push_back(message);
    else
      logRefused(id, "history entry", index);
  }
  for (const Storage* item : itemsOf(node, "events")) {
    // A thread whose first node is unknown is dropped along with its date.
    int index = item->getInt("firstMessage", 0);
    if (PhoneMessage* message = find(index))
      events.push_back(PhoneContactEvent{item->getDouble("datum", 0), message});
    else
      logRefused(id, "scheduled thread at message", index);
  }
  return id;
}
