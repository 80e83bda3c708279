// A phone contact's conversation: message nodes, scheduled threads, the node builders and the unread test.
#pragma once

#include <memory>
#include <string>
#include <vector>

class AssetManager;
class Storage;

// Kinds of conversation node.
enum PhoneMessageType : int {
  msgText = 0,         // plain line of either side
  msgMoney = 1,        // contact line: the contact sends `cash`
  msgChallenge = 2,    // contact line: the contact hands out challenge `challenge`
  msgSecret = 3,       // contact line showing the player's secret
  msgPayment = 4,      // player option: the player sends `cash`
  msgFounderName = 5,  // player line whose "[NAME]" is the founder's name
};

// One node of a conversation. Owned by its contact's `all`; every pointer to it is not owning.
class PhoneMessage {
public:
  PhoneMessage(bool fromPlayer, const std::string& text) : fromPlayer(fromPlayer), text(text) {}
  // Reads a node written by save; replies stay empty (the contact links them).
  explicit PhoneMessage(const Storage& node);

  int type = msgText;
  int special = 0;  // effect code applied by the world: 0 none, 1 to 4
  int id = 0;       // index in the contact's `all`, numbered by the contact's save
  bool fromPlayer = false;
  double cash = 0;  // USD of a money or payment node
  std::string text;
  int challenge = 0;  // challenge type of a challenge node
  bool wasShown = false;
  std::vector<PhoneMessage*> replies;  // not owning; nodes of the same contact, in link order
  double reminderDate = 0;             // 0 = no reminder
  std::string reminderText;

  // Appends this node to the replies of a, then b, c and d, stopping at the first null; returns this node.
  PhoneMessage* from(PhoneMessage* a, PhoneMessage* b = nullptr, PhoneMessage* c = nullptr, PhoneMessage* d = nullptr);

  std::unique_ptr<Storage> save() const;
};

// A thread waiting for its date.
struct PhoneContactEvent {
  double datum = 0;
  PhoneMessage* firstMessage = nullptr;  // not owning; a node of the same contact

  std::unique_ptr<Storage> save() const;
};

class PhoneContact {
public:
  explicit PhoneContact(AssetManager* assets = nullptr) : assets(assets) {}
  PhoneContact(const PhoneContact&) = delete;
  PhoneContact& operator=(const PhoneContact&) = delete;

  AssetManager* assets = nullptr;  // not owned; not saved
  std::vector<std::unique_ptr<PhoneMessage>> all;  // every node, in creation order
  int id = 0;                                     // index in the company's contact list, set by save
  std::vector<PhoneMessage*> history;              // not owning; nodes shown so far, oldest first
  std::string name;
  std::string atlas;
  std::string image;
  bool active = true;
  std::vector<PhoneContactEvent> events;  // scheduled threads in the order added
  float offlineTime = 0;                  // seconds the finished conversation was on screen; not saved

  // --- Builders (PhoneContact.cpp): each returns the node it created ---
  PhoneMessage* txt(bool fromPlayer, const std::string& text);
  PhoneMessage* npc_start(const std::string& text);
  PhoneMessage* npc(const std::string& text);
  PhoneMessage* plyr(const std::string& text);
  PhoneMessage* reply(PhoneMessage* to, const std::string& text);
  PhoneMessage* money(PhoneMessage* from, double usd);
  PhoneMessage* payment(PhoneMessage* from, double usd);
  PhoneMessage* challenge(PhoneMessage* from, int challengeType);
  PhoneMessage* secret(PhoneMessage* from);
  // Schedules a thread for a game time.
  void schedule(double datum, PhoneMessage* first);

  // --- Rules ---
  // The last history node followed along first replies to a node without replies; null for an empty history.
  // Stops at the first node met twice, so a damaged graph that loops cannot hold it.
  PhoneMessage* findFinalNode() const;
  void linkConversation(PhoneMessage* first);
  void cancelPendingMessages();
  // 1 when the last history node has a reply, else 0.
  int getNumberOfUnreadMessages() const;
  // The index of a node of this contact in `all`, -1 when it is not one.
  int indexOf(const PhoneMessage* message) const;

  // --- Saving (PhoneContact_save.cpp) ---
  // Numbers the contact and its nodes, then writes them; the caller owns the node.
  std::unique_ptr<Storage> save(int index);
  // Fills a freshly made contact and returns its saved id. Damaged links are refused with a log line.
  int load(const Storage& node);

  // --- Scripts: one file per region ---
  // Latin America (Script_latinAmerica.cpp): contacts 0 to 2, the detective's next yearly demand after a
  // payment in `year`, and the doctor's two follow-ups.
  void setupDoctor();
  void setupRamirez();
  void setupRamirezNext(int year);
  void setupNigerianLA();
  void setupDoc2();
  void setupDoc3();
  // Western Europe (Script_westEurope.cpp): contacts 0 and 1; the former boss's threads, due after `due`.
  void setupFiona();
  void setupAnna();
  void setupFish(double due);
  void setupFishAfterGPU(double due);
  // Eastern Europe (Script_eastEurope.cpp): contacts 0 and 1; the follow-ups take the game time of the completion.
  void setupHackerFriend();
  void setupHackerBoss();
  void setupAfterWebsiteHack(double now);
  void setupAfterDatabaseHack(double now);
  void setupHackerFriendAfterLaunch(double now);
  void setupAfricaStart();
  void setupNigerianAfrica();
  void setupMiddleEast();
  void setupDoctorMiddleEast();
  void setupAsiaStart();
  void setupSandra();
  void setupDad();
  void setupFutureMe();
};

using ContactList = std::vector<std::unique_ptr<PhoneContact>>;
