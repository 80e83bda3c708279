// The conversation graph's builders and rules: linking lines and options, the final node, hanging and cutting threads.
#include "objects/story/PhoneContact.h"

#include <unordered_set>

#include "core/Trace.h"
#include "core/Translator.h"

// Stops at the first null argument, so from(x, nullptr, y) links only x. The node goes at the end
// of each parent's replies, after any options linked before it, and returning this lets a builder
// chain it.
PhoneMessage* PhoneMessage::from(PhoneMessage* a, PhoneMessage* b, PhoneMessage* c, PhoneMessage* d) {
  TRACE("PhoneMessage::from");
  for (PhoneMessage* parent : {a, b, c, d}) {
    if (!parent) break;
    parent->replies.push_back(this);
  }
  return this;
}

// Every node is created here and owned by all; all holds unique pointers, so the returned address
// stays valid while later nodes are added.
PhoneMessage* PhoneContact::txt(bool fromPlayer, const std::string& text) {
  TRACE("PhoneContact::txt");
  all.push_back(std::make_unique<PhoneMessage>(fromPlayer, text));
  return all.back().get();
}

PhoneMessage* PhoneContact::npc_start(const std::string& text) {
  TRACE("PhoneContact::npc_start");
  return txt(false, text);
}

PhoneMessage* PhoneContact::npc(const std::string& text) {
  TRACE("PhoneContact::npc");
  PhoneMessage* line = txt(false, text);
  // The scan starts at the line before the new one. With all = [C0, P1, P2, new], P2 and P1 get
  // the new line and C0 ends the scan unlinked; with [C0, new], C0 gets it; with nothing before
  // it, nothing is linked.
  bool optionLinked = false;
  // Newest first, skipping the new line: the options since the last contact line all lead to it;
  // without options it simply follows that contact line.
  for (size_t i = all.size() - 1; i-- > 0;) {
    PhoneMessage* earlier = all[i].get();
    if (earlier->fromPlayer) {
      earlier->replies.push_back(line);
      optionLinked = true;
      continue;
    }
    if (!optionLinked) earlier->replies.push_back(line);
    break;
  }
  return line;
}

// Walks back to the newest contact line and hangs the option under it; before any contact line the
// option is made unlinked.
PhoneMessage* PhoneContact::plyr(const std::string& text) {
  TRACE("PhoneContact::plyr");
  for (size_t i = all.size(); i-- > 0;)
    if (!all[i]->fromPlayer) return reply(all[i].get(), text);
  return txt(true, text);
}

PhoneMessage* PhoneContact::reply(PhoneMessage* to, const std::string& text) {
  TRACE("PhoneContact::reply");
  PhoneMessage* option = txt(true, text);
  // A null target leaves the option free for from() or another link.
  if (to) to->replies.push_back(option);
  return option;
}

PhoneMessage* PhoneContact::money(PhoneMessage* from, double usd) {
  TRACE("PhoneContact::money");
  PhoneMessage* node = txt(false, translate("[NAME] sent you [AMOUNT].",
                                            "ex: Joe sent you 100 BTC, or: Joe sent you $100. Alternative: Joe IS SENDING YOU $100"));
  // [NAME] and [AMOUNT] stay in the text until showContactLine fills them when the line is first
  // shown.
  node->type = msgMoney;
  node->cash = usd;
  return from ? node->from(from) : node;
}

PhoneMessage* PhoneContact::payment(PhoneMessage* from, double usd) {
  TRACE("PhoneContact::payment");
  PhoneMessage* node = txt(true, translate("Send [AMOUNT] to [NAME].", "ex: Send $100 to Joe. Alternative: Sending $100 to Joe."));
  node->type = msgPayment;
  node->cash = usd;
  return from ? node->from(from) : node;
}

PhoneMessage* PhoneContact::challenge(PhoneMessage* from, int challengeType) {
  TRACE("PhoneContact::challenge");
  PhoneMessage* node = txt(false, translate("[NAME] gave you a challenge: [TASK].",
                                            "ex: Joe gave you a task: Mine 1 BTC. Alternative: Joe IS GIVING YOU task."));
  node->type = msgChallenge;
  node->challenge = challengeType;
  return from ? node->from(from) : node;
}

PhoneMessage* PhoneContact::secret(PhoneMessage* from) {
  TRACE("PhoneContact::secret");
  // The placeholder is replaced by the player's secret when the line is first shown.
  PhoneMessage* node = txt(false, "[secret]");
  node->type = msgSecret;
  return from ? node->from(from) : node;
}

void PhoneContact::schedule(double datum, PhoneMessage* first) {
  TRACE("PhoneContact::schedule");
  events.push_back(PhoneContactEvent{datum, first});
}

PhoneMessage* PhoneContact::findFinalNode() const {
  TRACE("PhoneContact::findFinalNode");
  if (history.empty()) return nullptr;
  PhoneMessage* node = history.back();
  // The start is marked seen too, so a reply leading back to it also stops the walk. Only first
  // replies are followed, never the other options.
  std::unordered_set<const PhoneMessage*> seen{node};
  while (node && !node->replies.empty()) {
    PhoneMessage* next = node->replies.front();
    if (!next || !seen.insert(next).second) break;  // a loop only a damaged save can make
    node = next;
  }
  return node;
}

void PhoneContact::linkConversation(PhoneMessage* first) {
  TRACE("PhoneContact::linkConversation");
  if (!first) return;
  PhoneMessage* last = findFinalNode();
  // With an empty history the thread becomes its first node; otherwise it hangs after the final
  // node and is reached once the player gets there.
  if (!last)
    history.push_back(first);
  else
    last->replies.push_back(first);
}

void PhoneContact::cancelPendingMessages() {
  TRACE("PhoneContact::cancelPendingMessages");
  // Only the links after the last shown node are cut and every scheduled thread dropped; the nodes
  // themselves stay owned by all.
  if (!history.empty() && history.back()) history.back()->replies.clear();
  events.clear();
}

int PhoneContact::getNumberOfUnreadMessages() const {
  TRACE("PhoneContact::getNumberOfUnreadMessages");
  return !history.empty() && history.back() && !history.back()->replies.empty() ? 1 : 0;
}

int PhoneContact::indexOf(const PhoneMessage* message) const {
  TRACE("PhoneContact::indexOf");
  for (size_t i = 0; i < all.size(); i++)
    if (all[i].get() == message) return static_cast<int>(i);
  return -1;
}
