// The Eastern Europe story's contacts line by line, the boss's later jobs and the friend's threads after the launch.
#include <algorithm>

#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/context/GoalIds.h"
#include "objects/story/PhoneContact.h"
#include "objects/story/Region.h"

namespace {

// The boss's money, US dollars.
enum BossPay : int { bonusUSD = 1000, websiteUpFrontUSD = 1000, websiteRestUSD = 4000, databaseUpFrontUSD = 2000,
                     // The up-front and rest amounts add up to the totals the boss quotes: 1000 +
                     // 4000 = 5000 for the website and 2000 + 8000 = 10000 for the database. The
                     // blockchain job has only its up-front 5000 here.
                     databaseRestUSD = 8000, blockchainUpFrontUSD = 5000 };
// A job's offer comes at the earliest a week after the previous job ended; the friend answers a day later.
constexpr double kWeekSeconds = 604800;
// One day is 24 × 3600 = 86400 seconds, and a week is 7 × 86400 = 604800. Both are added to the
// same time scale that at() and now use.
constexpr double kDaySeconds = 86400;

// Builds a timestamp for the given hour, with minutes and seconds at zero, for schedule and the
// std::max comparisons below.
double at(int year, int month, int day, int hour) { return static_cast<double>(makeTime(year, month, day, hour, 0, 0)); }

// The boss's words that his first thread and both later jobs share, one text per comment.
std::string takesTheJob() { return translate("OK, I'm in.", "Story with Hacker boss 013"); }
// These helpers keep one translation per line, so the three job offers show the same wording.
std::string noMoreJobs() { return translate("No more jobs for me.", "Story with Hacker boss 014"); }
std::string findSomeoneElse() { return translate("Is OK. I find someone else.", "Story with Hacker boss 015"); }
std::string takeCare() { return translate("Take care, comrade.", "Story with Hacker boss 016"); }

// Steps 1 to 11 of both later jobs: praise, the pay, then the next offer's opening scheduled for `due`.
void buildPaydayAndNextOffer(PhoneContact& boss, double pay, double due) {
  // Opens a new thread with linkConversation. The rest of the payment goes on message 4, and
  // messages 9 to 11 are scheduled for due. The caller's first npc call is then step 12, which is
  // why the callers' pointers start at n13.
  boss.linkConversation(boss.npc_start(translate("Good job, comrade! Client very happy.", "Story with Hacker boss 017")));
  boss.plyr(translate("It was easy.", "Story with Hacker boss 018"));
  boss.plyr(translate("Where's my money?", "Story with Hacker boss 019"));
  PhoneMessage* n4 = boss.npc(translate("Here. Rest of money, like promise.", "Story with Hacker boss 020"));
  boss.money(n4, pay);
  boss.plyr(translate("Thanks.", "Story with Hacker boss 021"));
  boss.plyr(translate("Got any more jobs?", "Story with Hacker boss 022"));
  boss.npc(translate("When new opportunity come, I write you.", "Story with Hacker boss 023"));
  // The second half of the thread is scheduled for due, while the payday half before it is not
  // scheduled here.
  boss.schedule(due, boss.npc_start(translate("Comrade! You want make money?", "Story with Hacker boss 024")));
  boss.plyr(translate("Sure.", "Story with Hacker boss 025"));
  boss.plyr(translate("What's the job?", "Story with Hacker boss 026"));
}

}  // namespace

// Adds the friend first and the boss second.
void setupEastEuropeContacts(ContactList& contacts, AssetManager* assets) {
  TRACE("setupEastEuropeContacts");
  auto friendContact = std::make_unique<PhoneContact>(assets);
  friendContact->setupHackerFriend();
  contacts.push_back(std::move(friendContact));
  auto boss = std::make_unique<PhoneContact>(assets);
  boss->setupHackerBoss();
  contacts.push_back(std::move(boss));
}

// The friend's thread is ready at once through history. Unlike the boss, the friend's name is run
// through translate with a note for translators.
void PhoneContact::setupHackerFriend() {
  TRACE("PhoneContact::setupHackerFriend");
  name = translate("Ga1i1e0", "player's hacker friend");
  atlas = "pack.png";
  image = "phone/hacker";

  PhoneMessage* n1 = npc_start(translate("Yo. You there?", "Story with Hacker friend 001"));
  history.push_back(n1);
  plyr(translate("Yeah.", "Story with Hacker friend 002."));
  npc(translate("Where have you been? Haven't heard from you in weeks.", "Story with Hacker friend 003"));
  plyr(translate("Lying low.", "Story with Hacker friend 004"));
  npc(translate("Because of that job for the boss?", "Story with Hacker friend 005"));
  plyr(translate("Yeah. The target server was a police honeypot.", "Story with Hacker friend 006"));
  npc(translate("Whoa. Did they get you?", "Story with Hacker friend 007"));
  plyr(translate("No. I covered my tracks.", "Story with Hacker friend 008"));
  npc(translate("That was close.", "Story with Hacker friend 009"));
  plyr(translate("Too close.", "Story with Hacker friend 010"));
  npc(translate("Remember the crypto mining I told you about?", "Story with Hacker friend 011"));
  plyr(translate("Vaguely.", "Story with Hacker friend 012"));
  npc(translate("I still think you should do it.", "Story with Hacker friend 013"));
  plyr(translate("Why?", "Story with Hacker friend 014"));
  npc(translate("Serious money. And legal.", "Story with Hacker friend 015"));
  plyr(translate("Sounds boring.", "Story with Hacker friend 016"));
  plyr(translate("But I like hacking.", "Story with Hacker friend 017"));
  npc(translate("There's still plenty of code to hack together.", "Story with Hacker friend 018"));
  plyr(translate("Crypto programs?", "Story with Hacker friend 019"));
  npc(translate("Even coins of your own.", "Story with Hacker friend 020"));
  plyr(translate("Intriguing.", "Story with Hacker friend 021"));
  plyr(translate("Interesting.", "Story with Hacker friend 022"));
  plyr(translate("Tell me more.", "Story with Hacker friend 023"));
  npc(translate("Take an existing mining algorithm and hack it into a new currency.", "Story with Hacker friend 024"));
  plyr(translate("Who would want a new coin?", "Story with Hacker friend 025"));
  npc(translate("Investors. They love new coins and hype.", "Story with Hacker friend 026"));
  plyr(translate("What would I need?", "Story with Hacker friend 027"));
  npc(translate("Hardware for the seed network nodes.", "Story with Hacker friend 028"));
  plyr(translate("Can I mine it myself?", "Story with Hacker friend 029"));
  npc(translate("Sure, and sell it. But sell too much and the price crashes, and your reputation with it.",
                "Story with Hacker friend 030"));
  plyr(translate("And if it works?", "Story with Hacker friend 031"));
  PhoneMessage* n32 = npc(translate("Then no more risky jobs for the boss.", "Story with Hacker friend 032"));
  // The goalLaunchCoin challenge hangs on this line. Its completion leads to
  // setupHackerFriendAfterLaunch.
  challenge(n32, goalLaunchCoin);
  plyr(translate("OK, I'll give it a shot.", "Story with Hacker friend 033"));
}

// Starts inactive, and its first message is scheduled for 10 October 2012 at 10:00.
void PhoneContact::setupHackerBoss() {
  TRACE("PhoneContact::setupHackerBoss");
  name = "Comrade Mephisto";
  atlas = "pack.png";
  image = "phone/mefisto";
  active = false;

  PhoneMessage* n1 = npc_start(translate("Comrade! You are there?", "Story with Hacker boss 001"));
  schedule(at(2012, 10, 10, 10), n1);
  plyr(translate("Present, comrade!", "Story with Hacker boss 002"));
  plyr(translate("Here, reporting for duty.", "Story with Hacker boss 002"));
  npc(translate("Sorry for last job. Client make trap. You not angry, yes?", "Story with Hacker boss 003"));
  plyr(translate("It's fine.", "Story with Hacker boss 004"));
  plyr(translate("I hate you.", "Story with Hacker boss 005"));
  plyr(translate("Get lost.", "Story with Hacker boss 006"));
  PhoneMessage* n8 = npc(translate("I send small bonus. For sorry.", "Story with Hacker boss 007"));
  // The apology bonus of 1000 is paid on the message that announces it.
  money(n8, bonusUSD);
  plyr(translate("Apology accepted.", "Story with Hacker boss 008"));
  plyr(translate("What do you want?", "Story with Hacker boss 008"));
  npc(translate("New job. Very simple. 5000 dollar, 1000 now.", "Story with Hacker boss 009"));
  plyr(translate("Simple?", "Story with Hacker boss 010"));
  plyr(translate("What is it?", "Story with Hacker boss 011"));
  npc(translate("Change some numbers on one web page. Nobody notice.", "Story with Hacker boss 012"));
  // n16 takes the job and n17 declines. The money message made on n16 is unnamed, which is why the
  // count jumps from n17 to n19.
  PhoneMessage* n16 = plyr(takesTheJob());
  PhoneMessage* n17 = plyr(noMoreJobs());
  PhoneMessage* n19 = challenge(money(n16, websiteUpFrontUSD), goalWebsiteHack);
  // Declining leads to findSomeoneElse. Both the challenge route and the decline route end on
  // takeCare.
  PhoneMessage* n20 = npc_start(findSomeoneElse())->from(n17);
  npc_start(takeCare())->from(n19, n20);
}

// After "Research website hack": the rest of the pay, and a week later at the earliest the database job.
void PhoneContact::setupAfterWebsiteHack(double now) {
  TRACE("PhoneContact::setupAfterWebsiteHack");
  // The offer comes at whichever is later, the fixed date or a week after now. If now is 1 March
  // 2013 at 10:00, it comes on 8 March at 10:00; if now is in January, it comes on 17 February at
  // 10:00.
  buildPaydayAndNextOffer(*this, websiteRestUSD, std::max(at(2013, 2, 17, 10), now + kWeekSeconds));
  npc(translate("Break into database server, take data, send to me. 10000 dollar, 2000 now. You take?",
                "Story with Hacker boss 027"));
  PhoneMessage* n13 = plyr(takesTheJob());
  PhoneMessage* n14 = plyr(noMoreJobs());
  PhoneMessage* n16 = challenge(money(n13, databaseUpFrontUSD), goalDatabaseHack);
  PhoneMessage* n17 = npc_start(findSomeoneElse())->from(n14);
  npc_start(takeCare())->from(n16, n17);
}

// After "Research database hack": the rest of the pay, and a week later at the earliest the blockchain job.
void PhoneContact::setupAfterDatabaseHack(double now) {
  TRACE("PhoneContact::setupAfterDatabaseHack");
  // The same rule as the website job, with 3 June 2013 at 10:00 as the earliest date.
  buildPaydayAndNextOffer(*this, databaseRestUSD, std::max(at(2013, 6, 3, 10), now + kWeekSeconds));
  npc(translate("Client tumble coins on LTC blockchain. You cover up transactions. And you mine LTC meanwhile, so nobody "
                "suspect.", "Story with Hacker boss 028"));
  plyr(translate("What does it pay?", "Story with Hacker boss 022"));
  // The 5000 matches blockchainUpFrontUSD. The 50000 on completion appears only in this text.
  npc(translate("Big job. 5000 dollar now, 50000 when complete.", "Story with Hacker boss 028"));
  PhoneMessage* n15 = plyr(takesTheJob());
  PhoneMessage* n16 = plyr(noMoreJobs());
  // Taking the job pays 5000 up front and then carries goalBlockchainHack. Declining joins the
  // same takeCare ending.
  PhoneMessage* n18 = challenge(money(n15, blockchainUpFrontUSD), goalBlockchainHack);
  PhoneMessage* n19 = npc_start(findSomeoneElse())->from(n16);
  npc_start(takeCare())->from(n18, n19);
}

// After "Launch a new coin": the friend's idea at once, and the government's three conditions a day later.
void PhoneContact::setupHackerFriendAfterLaunch(double now) {
  TRACE("PhoneContact::setupHackerFriendAfterLaunch");
  // The first part starts at once through linkConversation, with no schedule.
  linkConversation(npc_start(translate("Your coin is live! Woohoo!", "Story with Hacker friend 102")));
  plyr(translate("Finally!", "Story with Hacker friend 102"));
  plyr(translate("It took way too long.", "Story with Hacker friend 103"));
  plyr(translate("Of course it is.", "Story with Hacker friend 104"));
  npc(translate("I've been thinking. What if crypto-currencies replaced government money?", "Story with Hacker friend 105"));
  plyr(translate("That will never happen.", "Story with Hacker friend 106"));
  npc(translate("Even if it did, there'd be conflict. Some people prefer cash, even though it loses value.",
                "Story with Hacker friend 107"));
  plyr(translate("Isn't low inflation sometimes good?", "Story with Hacker friend 108"));
  npc(translate("No idea. But I know how to solve it.", "Story with Hacker friend 109"));
  plyr(translate("How?", "Story with Hacker friend 110"));
  npc(translate("Keep government money, but allow crypto payments everywhere, on equal terms.", "Story with Hacker friend 111"));
  plyr(translate("That could work.", "Story with Hacker friend 112"));
  plyr(translate("How would that work?", "Story with Hacker friend 113"));
  npc(translate("Everyone pays the way they like. Shops and the state must accept both.", "Story with Hacker friend 114"));
  plyr(translate("How do we get the politicians to pass such a law?", "Story with Hacker friend 115"));
  npc(translate("A friend of a friend works in the government. I'll ask and get back to you tomorrow.",
                "Story with Hacker friend 116"));

  // The second part comes exactly one day after now. With now at noon, it arrives at noon the next
  // day.
  schedule(now + kDaySeconds, npc_start(translate("I have the answer.", "Story with Hacker friend 200")));
  plyr(translate("And?", "Story with Hacker friend 201"));
  npc(translate("They like the idea. On three conditions.", "Story with Hacker friend 202"));
  plyr(translate("What do I have to do?", "Story with Hacker friend 203"));
  // The first of three conditions. Each condition carries its own challenge within this one
  // thread: goalDoublePrice, goalCoinReserve, then goalAudit.
  PhoneMessage* n21 = npc(translate("First, your coin must prove strong and stable: worth twice the price of its public launch.",
                                    "Story with Hacker friend 204"));
  challenge(n21, goalDoublePrice);
  plyr(translate("How?", "Story with Hacker friend 205"));
  npc(translate("Marketing. And buy coins on the market to push the price up.", "Story with Hacker friend 206"));
  plyr(translate("And the second condition?", "Story with Hacker friend 207"));
  PhoneMessage* n26 = npc(translate("A coin reserve for urgent market interventions: hand them 2 million coins.",
                                    "Story with Hacker friend 208"));
  challenge(n26, goalCoinReserve);
  plyr(translate("And the last one?", "Story with Hacker friend 209"));
  npc(translate("A complete audit of your business.", "Story with Hacker friend 210"));
  plyr(translate("What? No way!", "Story with Hacker friend 211"));
  PhoneMessage* n31 = npc(translate("Hire government auditors and let them examine everything.", "Story with Hacker friend 212"));
  challenge(n31, goalAudit);
  plyr(translate("How long will all this take?", "Story with Hacker friend 213"));
  npc(translate("That's up to you. Once all three are met, your coin becomes a public ledger.", "Story with Hacker friend 214"));
  plyr(translate("Let's begin.", "Story with Hacker friend 215"));
}
