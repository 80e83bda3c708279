// The Western Europe story's contacts (the sister and the HR manager) line by line, and the former boss's threads.
#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/context/GoalIds.h"
#include "objects/story/PhoneContact.h"
#include "objects/story/Region.h"

namespace {

// The code the hire answer carries in its special field, so that whatever reads that field can
// tell this choice apart from an ordinary reply.
enum SpecialCode : int { specialHireAnna = 2 };
// The amount handed to money() together with the sister's question about the first project; it is
// this USD-named figure, not the 45k Euro spoken of in the dialogue.
enum SisterInvestment : int { sisterInvestmentUSD = 50000 };

// Turns a calendar year, month, day and hour into the double that schedule() takes, with minutes
// and seconds set to zero.
double at(int year, int month, int day, int hour) { return static_cast<double>(makeTime(year, month, day, hour, 0, 0)); }

}  // namespace

// Appends the sister first and the HR manager second, so the list keeps that order; each contact
// is built on the same AssetManager, and the list takes ownership through the moved unique_ptr.
void setupWestEuropeContacts(ContactList& contacts, AssetManager* assets) {
  TRACE("setupWestEuropeContacts");
  auto sister = std::make_unique<PhoneContact>(assets);
  sister->setupFiona();
  contacts.push_back(std::move(sister));
  auto hrManager = std::make_unique<PhoneContact>(assets);
  hrManager->setupAnna();
  contacts.push_back(std::move(hrManager));
}

// Builds the sister's thread in calling order: npc_start opens it, and each npc or plyr call adds
// the next message after the ones before it.
void PhoneContact::setupFiona() {
  TRACE("PhoneContact::setupFiona");
  name = translate("Fiona", "player's sister in West Europe scenario");
  atlas = "pack.png";
  image = "phone/fiona";

  PhoneMessage* n1 = npc_start(translate("Hey! It's your big Sis.", "Story with Sister 001. Sis is short for sister."));
  // The opening message goes straight into history rather than through schedule(), unlike the HR
  // manager's and the former boss's threads, whose first messages are scheduled.
  history.push_back(n1);
  plyr(translate("Hi Fiona!", "Story with Sister 002."));
  npc(translate("Sorry, I missed your message. What was it about?", "Story with Sister 003"));
  plyr(translate("I feel like I've lost my way.", "Story with Sister 004."));
  plyr(translate("I'm just disappointed.", "Story with Sister 005."));
  npc(translate("Why? You just made a great invention!", "Story with Sister 006"));
  plyr(translate("My employer shelved it.", "Story with Sister 007."));
  npc(translate("Shelved it? Why?", "Story with Sister 008"));
  plyr(translate("They say it's too early.", "Story with Sister 009."));
  npc(translate("Too early for what?", "Story with Sister 010"));
  plyr(translate("Their current products earn well. They don't want to compete with themselves.", "Story with Sister 011."));
  npc(translate("So they keep it in a drawer until competitors come close.", "Story with Sister 012."));
  plyr(translate("Exactly.", "Story with Sister 013."));
  plyr(translate("You got it.", "Story with Sister 014."));
  npc(translate("And your quantum computing ideas?", "Story with Sister 015"));
  plyr(translate("I haven't told them. They would shelve those too.", "Story with Sister 016."));
  npc(translate("Remember when we were kids? You wanted to be a famous scientist.", "Story with Sister 017"));
  plyr(translate("That was a childhood dream.", "Story with Sister 018."));
  npc(translate("So why not quit and found your own company?", "Story with Sister 019"));
  plyr(translate("I don't have the capital.", "Story with Sister 020"));
  npc(translate("What about your savings?", "Story with Sister 021"));
  plyr(translate("They're not enough.", "Story with Sister 022"));
  npc(translate("How much would you need?", "Story with Sister 023"));
  plyr(translate("At least 45k Euro.", "Story with Sister 024"));
  npc(translate("I can give you the money. For a 10% share.", "Story with Sister 025"));
  plyr(translate("Where would you get that much?", "Story with Sister 026"));
  npc(translate("I sold my bitcoin at its peak.", "Story with Sister 027"));
  plyr(translate("Bitcoin? You?", "Story with Sister 028"));
  npc(translate("Yes, me. And speaking of it: you could mine too.", "Story with Sister 029"));
  plyr(translate("Why would I mine?", "Story with Sister 030"));
  npc(translate("It gives you a steady income until your own hardware sells.", "Story with Sister 031"));
  plyr(translate("Isn't that risky?", "Story with Sister 032"));
  plyr(translate("It's not exactly steady.", "Story with Sister 033"));
  npc(translate("Less risky than a job that buries your work.", "Story with Sister 034"));
  plyr(translate("True. And my FPGA skills give me an edge.", "Story with Sister 035"));
  // Shares the translation context "Story with Sister 035" with the line before, so both texts
  // reach the translator under one context string.
  plyr(translate("Right. With FPGAs I would have an advantage.", "Story with Sister 035"));
  PhoneMessage* n37 = npc(translate("So what's your first project? A quantum processor or a quantum graphics card?", "Story with Sister 036"));
  // The investment sum is tied to this message, the sister's question about the first project, and
  // not to the line where she offers the money.
  money(n37, sisterInvestmentUSD);
  plyr(translate("Those come later.", "Story with Sister 037"));
  plyr(translate("Basic building blocks first.", "Story with Sister 038"));
  PhoneMessage* n41 = npc(translate("Fine. But I want to try your first quantum graphics card!", "Story with Sister 039"));
  // The quantum computing goal is attached to her request to try the first quantum graphics card.
  challenge(n41, goalQuantumComputing);
  plyr(translate("I promise.", "Story with Sister 040"));
  npc(translate("I'll ask my friends to join your company. Good luck!", "Story with Sister 041"));
}

// Unlike the sister, this contact starts inactive, and her thread opens only at the time passed to
// schedule().
void PhoneContact::setupAnna() {
  TRACE("PhoneContact::setupAnna");
  name = "Anna Finn";
  atlas = "pack.png";
  image = "phone/anna";
  active = false;

  // One context string serves every short "Yes." and "Yes?" answer below, so the translator sees
  // all of them under the same entry.
  const char* yes = "HR manager dialogue 004";
  PhoneMessage* n1 = npc_start(translate("Hello.", "HR manager dialogue 001"));
  // The opening message is set for a fixed calendar time, whereas the former boss's threads take
  // their time from the caller.
  schedule(at(2014, 10, 10, 10), n1);
  plyr(translate("Hello.", "HR manager dialogue 002"));
  npc(translate("I'm Anna Finn. Fiona told me about your new company.", "HR manager dialogue 003"));
  plyr(translate("Yes.", yes));
  plyr(translate("Yes?", yes));
  npc(translate("I heard you plan to hire experts.", "HR manager dialogue 005"));
  plyr(translate("Yes?", yes));
  plyr(translate("Yes.", yes));
  npc(translate("I have years of experience in hiring and management.", "HR manager dialogue 006"));
  plyr(translate("Yes.", yes));
  plyr(translate("Yes?", yes));
  npc(translate("I like that. Short and to the point.", "HR manager dialogue 007"));
  plyr(translate("Yes?", yes));
  plyr(translate("Yes.", yes));
  npc(translate("I would work for only 27 Euro per hour.", "HR manager dialogue 008"));
  plyr(translate("Yes.", yes));
  plyr(translate("Yes?", yes));
  npc(translate("So, can I start?", "HR manager dialogue 009"));
  PhoneMessage* n19 = plyr(translate("Hire Anna Finn (Expert Scouting, Expert Management)", "HR manager dialogue 010"));
  // Only the hire answer carries the special code; the refusal on the next line carries none.
  n19->special = specialHireAnna;
  PhoneMessage* n20 = plyr(translate("No, thank you.", "HR manager dialogue 011."));
  // Each outcome opens with its own npc_start message, and from() ties it to the player answer
  // that leads there; n21 follows the hire answer.
  PhoneMessage* n21 = npc_start(translate("Wonderful! See you soon.", "HR manager dialogue 012"))->from(n19);
  // n22 follows the refusal.
  PhoneMessage* n22 = npc_start(translate("How rude. I will never talk to you again.", "HR manager dialogue 013"))->from(n20);
  // The player's "Bye." is a reply to n21 and is also linked from n22, so both outcomes end on the
  // same closing line.
  reply(n21, translate("Bye.", "HR manager dialogue 014."))->from(n22);
}

// After "Research Quantum Processor": the former boss, a new contact, writes a week later.
void PhoneContact::setupFish(double due) {
  TRACE("PhoneContact::setupFish");
  // Set active here, unlike the HR manager, who starts inactive.
  active = true;
  name = translate("Jonas Fish", "Ex. player boss in West Europe scenario. Last name is Fish and he uses fish as avatar");
  atlas = "pack.png";
  image = "phone/fish";

  // Shared contexts: the two greetings use one string, and the two endings of the boss's sentence
  // use the other.
  const char* greeting = "Story ex. boss 002";
  const char* completion = "Story ex. boss 008";
  // The caller supplies the due time, so the thread opens at whatever moment the caller computed.
  schedule(due, npc_start(translate("Hello there.", "Story ex. boss 001")));
  plyr(translate("Hi Jonas.", greeting));
  plyr(translate("Well, this is a surprise.", greeting));
  npc(translate("I read the news about your research. Congratulations.", "Story ex. boss 003"));
  plyr(translate("Thank you.", "Story ex. boss 004"));
  npc(translate("I still don't understand why you left. You could have done the same with us.", "Story ex. boss 005"));
  plyr(translate("No, I couldn't have.", "Story ex. boss 006"));
  npc(translate("What do you mean? We would have taken your research and...", "Story ex. boss 007"));
  plyr(translate("...hidden it away, out of sight?", completion));
  plyr(translate("...locked it away?", completion));
  npc(translate("That is how the market works. Firms that give away their best work soon go under.", "Story ex. boss 009"));
  plyr(translate("And the progress of humankind?", "Story ex. boss 010"));
  npc(translate("It will come, in time. Come back, and we will work wonders with your new technology.", "Story ex. boss 011"));
  plyr(translate("No.", "Story ex. boss 012"));
  plyr(translate("I'll do it better without you.", "Story ex. boss 013"));
  plyr(translate("You'll be obsolete soon.", "Story ex. boss 014"));
  npc(translate("Then go ahead. Try to outcompete us.", "Story ex. boss 015"));
}

// After "Quantum Computing": the former boss's threat and the race for the quantum AI.
void PhoneContact::setupFishAfterGPU(double due) {
  // Sets no name, image or active flag; it only appends a scheduled thread to whatever this
  // contact already holds.
  TRACE("PhoneContact::setupFishAfterGPU");
  schedule(due, npc_start(translate("You won a battle. But you will lose the war.", "Story ex. boss 101")));
  plyr(translate("lol", "Story ex. boss 102"));
  // Uses the same context "Story ex. boss 102" as the "lol" before it; the two answers at 104
  // share one context in the same way.
  plyr(translate("You don't stand a chance.", "Story ex. boss 102"));
  npc(translate("Do you really expect fame for quantum graphics cards?", "Story ex. boss 103"));
  plyr(translate("Yes.", "Story ex. boss 104"));
  plyr(translate("I'm already famous.", "Story ex. boss 104"));
  npc(translate("What a legacy: praise from people who play video games.", "Story ex. boss 105"));
  npc(translate("What my company develops is bigger than you can imagine.", "Story ex. boss 107"));
  plyr(translate("Bigger than your stupidity?", "Story ex. boss 109"));
  plyr(translate("I doubt it.", "Story ex. boss 110"));
  plyr(translate("Oh, I'm sure it is.", "Story ex. boss 111"));
  npc(translate("Our programs, backed by quantum computers, will soon outsmart every human.", "Story ex. boss 112"));
  plyr(translate("You're making an AI?", "Story ex. boss 114b"));
  plyr(translate("You're making an artificial intelligence?", "Story ex. boss 114c"));
  npc(translate("A general AI. It analyses and upgrades itself.", "Story ex. boss 115"));
  plyr(translate("That leads to a singularity!", "Story ex. boss 116"));
  npc(translate("You fear it would see humans as the greatest threat and destroy them?", "Story ex. boss 117"));
  plyr(translate("Not if it has safeguards.", "Story ex. boss 118"));
  npc(translate("Its only safeguard will be to protect me and my company.", "Story ex. boss 119"));
  plyr(translate("That's dangerous.", "Story ex. boss 120"));
  npc(translate("Join us, and you will be safe.", "Story ex. boss 121"));
  plyr(translate("Never.", "Story ex. boss 122"));
  PhoneMessage* n23 = npc(translate("Then your only way out is to build a general AI before we do.", "Story ex. boss 123"));
  // The quantum AI goal is attached to the boss's demand to build a general AI first.
  challenge(n23, goalQuantumAI);
  plyr(translate("That's exactly what I'll do.", "Story ex. boss 124"));
  npc(translate("Ha! We are two years from production. Then it's game over.", "Story ex. boss 125"));
}
