// The Africa story's contacts: the friend Azi and the inheritance scammer, line by line.
#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/context/GoalIds.h"
#include "objects/story/PhoneContact.h"
#include "objects/story/Region.h"
#include "objects/story/ScammerLines.h"

namespace {

// Stored on the report-the-scammer reply's special field at the end of the scammer thread.
enum AfricaSpecial : int { specialReportScammer = 3 };

// Builds a timestamp for the given hour, with minutes and seconds at zero, as the double that
// schedule takes.
double at(int year, int month, int day, int hour) { return static_cast<double>(makeTime(year, month, day, hour, 0, 0)); }

// The Latin America scammer's line under the same comment: one text for both scammers.
std::string scammerSays(const scammer::Line& line) { return translate(line.text, line.comment); }

}  // namespace

// Adds Azi first and the scammer second, both built with the same assets pointer. The list keeps
// that push order.
void setupAfricaContacts(ContactList& contacts, AssetManager* assets) {
  TRACE("setupAfricaContacts");
  auto friendAzi = std::make_unique<PhoneContact>(assets);
  friendAzi->setupAfricaStart();
  contacts.push_back(std::move(friendAzi));
  auto scammer = std::make_unique<PhoneContact>(assets);
  scammer->setupNigerianAfrica();
  contacts.push_back(std::move(scammer));
}

// Azi's thread is ready at once: its first message goes straight into history. The scammer, by
// contrast, starts inactive and is scheduled.
void PhoneContact::setupAfricaStart() {
  TRACE("PhoneContact::setupAfricaStart");
  name = "Azi";
  atlas = "pack.png";
  image = "phone/mike";

  // The only thread: there from the start.
  PhoneMessage* n1 = npc_start(translate("Hey! Did you make it to the village?", "Story friend Africa 001."));
  history.push_back(n1);
  // These three player lines share one translation comment, as do other runs of consecutive player
  // lines below.
  plyr(translate("Just got here.", "Story friend Africa 002."));
  plyr(translate("Already unpacked.", "Story friend Africa 002."));
  plyr(translate("I got myself a small hut.", "Story friend Africa 002."));
  npc(translate("Are you sure about this?", "Story friend Africa 003."));
  plyr(translate("I'm here, aren't I?", "Story friend Africa 004."));
  plyr(translate("What do you mean?", "Story friend Africa 005."));
  npc(translate("Why leave your comfortable life in the city?", "Story friend Africa 006."));
  plyr(translate("I want to be self-sufficient.", "Story friend Africa 007."));
  plyr(translate("I want to live in peace with nature.", "Story friend Africa 007."));
  npc(translate("But you'll still run on electric power.", "Story friend Africa 008."));
  plyr(translate("It's clean energy.", "Story friend Africa 009."));
  npc(translate("Not here. Our grid runs on coal. Going green means solar panels only.", "Story friend Africa 010."));
  plyr(translate("Fair enough.", "Story friend Africa 011."));
  // The goal is attached to the message npc returns, so the carbon-negative challenge hangs on
  // this line.
  PhoneMessage* n15 = npc(translate("And once you make more power than you use, put the surplus into taking carbon out of the air.",
                                    "Story friend Africa 012."));
  challenge(n15, goalCarbonNegative);
  plyr(translate("With all this sun? Easy.", "Story friend Africa 012b."));
  npc(translate("How will you pay for the panels? And for medical supplies?", "Story friend Africa 013a."));
  plyr(translate("I'll mine crypto.", "Story friend Africa 013b."));
  npc(translate("Ha! A rich techie among poor neighbours. That'll go down well.", "Story friend Africa 014."));
  plyr(translate("I'll help the local community.", "Story friend Africa 015."));
  // The donations goal hangs on the question about roads, sewers and food in the same way.
  PhoneMessage* n22 = npc(translate("Ready to spend millions on roads, sewers and food?", "Story friend Africa 016."));
  challenge(n22, goalDonations);
  plyr(translate("Yes.", "Story friend Africa 017."));
  plyr(translate("As long as my earnings allow it.", "Story friend Africa 018."));
  npc(translate("Then good luck, my friend.", "Story friend Africa 019. Gender unknown. If that is a problem, just use: Good luck."));
}

// Starts with active false. Unlike Azi's thread, the opening message is not put into history but
// scheduled for a fixed date.
void PhoneContact::setupNigerianAfrica() {
  TRACE("PhoneContact::setupNigerianAfrica");
  name = "Idris Aboeba Hashii";
  atlas = "pack.png";
  image = "phone/boris";
  active = false;

  using namespace scammer;
  // The only thread: two months and a day into the game.
  PhoneMessage* n1 = npc_start(scammerSays(k001));
  // The opening is set for 2 July 2016 at 10:00.
  schedule(at(2016, 7, 2, 10), n1);
  plyr(scammerSays(k002));
  plyr(scammerSays(k003));
  npc(translate("I am Idris Aboeba Hashii, a senior banker at one of the biggest banks in this country.",
                "Scammer Africa 001. Keep the name intact."));
  // The trailing numbers count the messages created so far, starting at 1 with n1. The named
  // pointers n25 to n69 below continue that count.
  plyr(scammerSays(k005));                                     // 5
  npc(scammerSays(k009));                                      // 6
  plyr(scammerSays(k010));                                     // 7
  npc(scammerSays(k011));                                      // 8
  plyr(scammerSays(k012));                                     // 9
  npc(scammerSays(k014));                                      // 10
  plyr(scammerSays(k016));                                     // 11
  plyr(scammerSays(k017));                                     // 12
  npc(scammerSays(k018));                                      // 13
  plyr(scammerSays(k019));                                     // 14
  npc(scammerSays(k020));                                      // 15
  plyr(translate("And what does that have to do with me?", "Scammer Africa 002"));
  npc(scammerSays(k023));                                      // 17
  plyr(scammerSays(k024));                                     // 18
  npc(scammerSays(k025));                                      // 19
  plyr(scammerSays(k026));                                     // 20
  npc(scammerSays(k027));                                      // 21
  plyr(scammerSays(k028));                                     // 22
  npc(scammerSays(k029));                                      // 23
  plyr(scammerSays(k031));                                     // 24
  // Four replies hang off n25, and the next lines route each of them to a different follow-up.
  PhoneMessage* n25 = npc(scammerSays(k032));
  PhoneMessage* n26 = reply(n25, scammerSays(k033));
  PhoneMessage* n27 = reply(n25, scammerSays(k034));
  PhoneMessage* n28 = reply(n25, scammerSays(k035));
  PhoneMessage* n29 = reply(n25, scammerSays(k036));
  // n30 follows only n27, and n31 follows n28 or n29. The reply built on n30 is also joined to
  // n31, so both routes meet at message 32.
  PhoneMessage* n30 = npc_start(scammerSays(k037))->from(n27);
  PhoneMessage* n31 = npc_start(scammerSays(k037grudging))->from(n28, n29);
  reply(n30, scammerSays(k038))->from(n31);                    // 32
  // This message is joined with from() to n26, so the k033 reply comes here without passing
  // through messages 30 to 32.
  PhoneMessage* n33 = npc(scammerSays(k039))->from(n26);
  // The text "[NAME]" is passed untranslated. The reply's type is set to msgFounderName right
  // after.
  PhoneMessage* n34 = reply(n33, "[NAME]");
  n34->type = msgFounderName;
  reply(n33, scammerSays(k040a));                      // 35
  reply(n33, scammerSays(k040b));                      // 36
  reply(n33, scammerSays(k040c));                      // 37
  npc(scammerSays(k041));                                      // 38
  plyr(translate("Can't it come out of the inheritance?", "Scammer LA 042"));
  npc(scammerSays(k043));                                      // 40
  plyr(scammerSays(k044));                                     // 41
  npc(scammerSays(k046));                                      // 42
  plyr(translate("Fine. Where do I send it?", "Scammer Africa 010."));
  npc(translate("Wire it to my cousin, Mr. Chidi Quickcash. He pays the tax office for us.", "Scammer Africa 011"));
  plyr(translate("What is his address?", "Scammer Africa 012"));
  npc(translate("41 Goodluck Close, Lagos.", "Scammer Africa 013"));
  plyr(translate("Goodluck Close? My brother lives a few blocks from there.", "Scammer Africa 014"));
  npc(translate("Ah... what a small world.", "Scammer Africa 015"));
  plyr(translate("He says there is no bank on that street. Only an internet cafe.", "Scammer Africa 016"));
  npc(translate("The bank has a very discreet branch office there.", "Scammer Africa 017"));
  plyr(translate("You're a scammer.", "Scammer Africa 018"));
  npc(translate("No, no! I am an honest banker!", "Scammer Africa 019"));
  plyr(translate("I'm calling the police. My brother can show them your cafe.", " Africa 020"));
  // n54 is the first of three escalating offers. Each refusal leads to a larger sum: $3000, then
  // $15000, then $62,318, then the report.
  PhoneMessage* n54 = npc(translate("Please, no police! I have a family to feed. I will send you $3000 to forget all this.",
                                    "Scammer Africa 021"));
  // The goodbye is created here, but it is joined to its predecessors only on the last line, once
  // those messages exist.
  PhoneMessage* n55 = npc_start(translate("I must go now. Goodbye!"));
  // Each acceptance follows the same chain: the reply, a thank-you started from it, then money on
  // the thank-you. Accepting here pays 3000.
  PhoneMessage* n56 = reply(n54, translate("Fine, send the $3000.", "Scammer Africa 022"));
  PhoneMessage* n57 = npc_start(translate("Thank you, my friend, thank you!"))->from(n56);
  PhoneMessage* n58 = money(n57, 3000);
  PhoneMessage* n59 = reply(n54, translate("No. I'm reporting you.", "Scammer Africa 023"));
  PhoneMessage* n60 = npc_start(translate("Wait! I will give you $15000. Please!", "Scammer Africa 025"))->from(n59);
  PhoneMessage* n61 = reply(n60, translate("Deal. Send the $15000.", "Scammer Africa 026"));
  PhoneMessage* n62 = npc_start(translate("Thank you, my friend, thank you!"))->from(n61);
  PhoneMessage* n63 = money(n62, 15000);
  // Refusing a second time leads to the final offer, and n65 has two replies: take the 62318 or
  // report.
  PhoneMessage* n64 = reply(n60, translate("No. You must be punished.", "Scammer Africa 027"));
  PhoneMessage* n65 = npc_start(translate("$62,318! It is all I have, my very last cent!", "Scammer Africa 028"))->from(n64);
  PhoneMessage* n66 = reply(n65, translate("I'll take it. Let it be a lesson to you.", "Scammer Africa 029"));
  PhoneMessage* n67 = npc_start(translate("Thank you, my friend, thank you!"))->from(n66);
  PhoneMessage* n68 = money(n67, 62318);
  PhoneMessage* n69 = reply(n65, translate("The police are on their way (report him)", "Scammer Africa 030."));
  // Only the report ending is marked special. The three paying endings carry their money messages
  // instead.
  n69->special = specialReportScammer;
  // Must come after n58 to n69 are made, because from() needs their pointers. All four endings,
  // three payouts and the report, lead to this goodbye.
  n55->from(n58, n63, n68, n69);
}
