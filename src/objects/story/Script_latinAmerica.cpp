// The Latin America story's contacts line by line, the detective's yearly demand and the doctor's follow-ups.
#include <cstdint>

#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/context/GoalIds.h"
#include "objects/story/PhoneContact.h"
#include "objects/story/Region.h"
#include "objects/story/ScammerLines.h"

namespace {

// The detective's first demand, and the base of every later one: the amount per year since this one.
enum RamirezDemand : int { ramirezFirstUSD = 50000, ramirezYearlyUSD = 50000, ramirezBaseYear = 2015 };
// Value written into the special field of every Ramirez payment, both the first demand in
// setupRamirez and each later one from setupRamirezNext, so all his payments carry the same tag.
enum SpecialCode : int { specialRamirezPaid = 1 };

// Builds a game time at the top of the given hour, with minutes and seconds set to zero, and
// widens it to double for schedule; for example, at(2017, 12, 6, 10) is 10:00 on 6 December 2017.
double at(int year, int month, int day, int hour) { return static_cast<double>(makeTime(year, month, day, hour, 0, 0)); }

// Passes a prepared scammer line to translate, with its comment as the context note.
std::string say(const scammer::Line& line) { return translate(line.text, line.comment); }

}  // namespace

// Builds the region's three contacts from the same asset manager and moves each one into the list,
// which then owns it. The order of push_back (doctor, detective, scammer) is the order they have
// in the list.
void setupLatinAmericaContacts(ContactList& contacts, AssetManager* assets) {
  TRACE("setupLatinAmericaContacts");
  auto doctor = std::make_unique<PhoneContact>(assets);
  doctor->setupDoctor();
  contacts.push_back(std::move(doctor));
  auto detective = std::make_unique<PhoneContact>(assets);
  detective->setupRamirez();
  contacts.push_back(std::move(detective));
  auto scammer = std::make_unique<PhoneContact>(assets);
  scammer->setupNigerianLA();
  contacts.push_back(std::move(scammer));
}

// Unlike the detective and the scammer, the doctor does not set active to false and gets no
// schedule call.
void PhoneContact::setupDoctor() {
  TRACE("PhoneContact::setupDoctor");
  name = translate("Doc", "medical doctor");
  atlas = "pack.png";
  image = "phone/doc";

  PhoneMessage* n1 = npc_start(translate("Hola.", "Story with Doctor 001. Hola means Hello"));
  // Putting the opening node straight into history, instead of scheduling it, makes this thread
  // open from the start.
  history.push_back(n1);
  plyr(translate("How is my brother?", "Story with Doctor 002."));
  plyr(translate("Has he woken up yet?", "Story with Doctor 003."));
  npc(translate("No. He is still in a coma.", "Story with Doctor 004."));
  plyr(translate("Please, Doc. You have to save him.", "Story with Doctor 005."));
  npc(translate("You sold the drug that put him there.", "Story with Doctor 006."));
  plyr(translate("He stole it from my warehouse!", "Story with Doctor 007."));
  npc(translate("And all the other lives you ruin? What about them?", "Story with Doctor 008."));
  plyr(translate("It's just business.", "Story with Doctor 009."));
  plyr(translate("People choose it themselves.", "Story with Doctor 010."));
  plyr(translate("People want it. If not from me, they buy it elsewhere.", "Story with Doctor 011."));
  npc(translate("Nobody chooses addiction. The drug rewires the brain until it wants nothing else.", "Story with Doctor 012."));
  plyr(translate("There is no other way to earn money in a poor country.", "Story with Doctor 013."));
  npc(translate("There are legal ways.", "Story with Doctor 014."));
  plyr(translate("Which ones?", "Story with Doctor 015."));
  npc(translate("Crypto-currency mining, for one.", "Story with Doctor 016."));
  plyr(translate("Like gold mining?", "Story with Doctor 017."));
  plyr(translate("Crypto-currency what?", "Story with Doctor 018."));
  npc(translate("Computers that turn electricity into money.", "Story with Doctor 019."));
  plyr(translate("So I would invest in hardware?", "Story with Doctor 020."));
  plyr(translate("Does that really work?", "Story with Doctor 021."));
  plyr(translate("Sounds too good to be true.", "Story with Doctor 022."));
  npc(translate("It is risky. But much less risky than what you do now.", "Story with Doctor 023."));
  plyr(translate("How does that help my brother?", "Story with Doctor 024."));
  npc(translate("I have an experimental substance. It could cure the brain damage of addicts.", "Story with Doctor 025."));
  plyr(translate("Then give it to him!", "Story with Doctor 026."));
  npc(translate("It is not approved. I could lose my licence.", "Story with Doctor 027."));
  plyr(translate("I will pay you. Name your price.", "Story with Doctor 028."));
  npc(translate("I don't want your money.", "Story with Doctor 029."));
  plyr(translate("Then what do you want?", "Story with Doctor 030."));
  // The pointer is kept so that challenge can tie goalGoLegal to this exact line. setupDoc2 and
  // setupDoc3 hold the doctor's later talks.
  PhoneMessage* n31 = npc(translate("Here is my deal: first you go fully legal.", "Story with Doctor 031."));
  challenge(n31, goalGoLegal);
  npc(translate("Then we talk about turning the substance into a cure.", "Story with Doctor 032."));
  plyr(translate("Why not just take the money?", "Story with Doctor 033."));
  npc(translate("I will not pay for research with dirty money.", "Story with Doctor 034."));
  npc(translate("We talk again when you have gone legal.",
                "Story with Doctor 035. Gender of player unknown. You can use: When it can be done legally"));
}

// The contact starts inactive. Its opening is scheduled for 10:00 on 6 December 2017, nineteen
// days before the 25 December deadline that the dialogue names.
void PhoneContact::setupRamirez() {
  TRACE("PhoneContact::setupRamirez");
  name = translate("Detective Ramirez", "police detective in Latin America scenario");
  atlas = "pack.png";
  image = "phone/cop";
  active = false;

  PhoneMessage* n1 = npc_start(translate("Hola, my friend!", "Detective Ramirez 001"));
  schedule(at(2017, 12, 6, 10), n1);
  plyr(translate("We are not friends.", "Detective Ramirez 002"));
  npc(translate("Of course we are. I look the other way, you say thank you. That is friendship.", "Detective Ramirez 003"));
  plyr(translate("That is called blackmail.", "Detective Ramirez 004"));
  npc(translate("And what you give me is called bribery. We both have ugly words.", "Detective Ramirez 005"));
  plyr(translate("Call it what you like.", "Detective Ramirez 006"));
  npc(translate("I call it a beautiful friendship.", "Detective Ramirez 007"));
  plyr(translate("What do you want?", "Detective Ramirez 008"));
  npc(translate("It is that time of the year again.", "Detective Ramirez 009"));
  plyr(translate("Already?", "Detective Ramirez 010"));
  plyr(translate("Wasn't it due by the end of the year?", "Detective Ramirez 011"));
  npc(translate("The deadline is December 25th, as always. This is just a friendly reminder.", "Detective Ramirez 012"));
  plyr(translate("I want out. I'm going legal.", "Detective Ramirez 015"));
  plyr(translate("I'm short of cash right now.", "Detective Ramirez 015"));
  npc(translate("Pay, or I hand all my evidence to the judge.", "Detective Ramirez 016"));
  plyr(translate("How much this time?", "Detective Ramirez 017. How much money to pay."));
  // The first payment hangs off the last line and asks for ramirezFirstUSD, which is 50,000.
  PhoneMessage* n17 = npc(translate("Enough for nice Christmas presents.", "Detective Ramirez 018"));
  payment(n17, ramirezFirstUSD)->special = specialRamirezPaid;
}

// Queues the next round: a thanks line linked into the current conversation, then a new demand
// that starts its own thread, scheduled for 6 December of year + 1.
void PhoneContact::setupRamirezNext(int year) {
  TRACE("PhoneContact::setupRamirezNext");
  // Called right after the payment joined the history: the thanks follows it at once.
  linkConversation(npc_start(translate("Gracias, amigo. Feliz Navidad!", "Detective Ramirez thanking the player for payment.")));
  PhoneMessage* demand = npc_start(translate("Hola, amigo! Time for the next payment. Life gets expensive, so I have to raise it.",
                                             "Detective Ramirez 100"));
  schedule(at(year + 1, 12, 6, 10), demand);
  // The amount grows by ramirezYearlyUSD for each year past ramirezBaseYear. It is computed in 64
  // bits so the product cannot overflow int. For year 2017 this gives 50,000 x 2 = 100,000, due on
  // 6 December 2018; for year 2018 it gives 150,000, due in December 2019.
  const int64_t amount = int64_t{ramirezYearlyUSD} * (int64_t{year} - ramirezBaseYear);
  // Converted back to double for payment and tagged with specialRamirezPaid, just like the first
  // demand.
  payment(demand, static_cast<double>(amount))->special = specialRamirezPaid;
}

// One thread on an inactive contact, scheduled for 10:00 on 25 March 2018. All its text comes from
// the scammer line table through say. The thread branches: reply adds an option under a given
// message, from attaches a line to chosen earlier nodes, and the refusal branches all end at the
// shared kEnd line.
void PhoneContact::setupNigerianLA() {
  TRACE("PhoneContact::setupNigerianLA");
  name = translate("Mr. Steve Royal", "A scammer from Latin America scenario");
  atlas = "pack.png";
  image = "phone/boris";
  active = false;

  using namespace scammer;
  PhoneMessage* n1 = npc_start(say(k001));
  schedule(at(2018, 3, 25, 10), n1);
  plyr(say(k002));
  plyr(say(k003));
  npc(say(k004));
  plyr(say(k005));
  plyr(say(k006));
  npc(say(k007));
  plyr(say(k008));
  npc(say(k009));
  plyr(say(k010));
  npc(say(k011));
  // These three options are kept by pointer because they get different answers: k014 is attached
  // to n13 and n14, while k018 further down is attached to n12.
  PhoneMessage* n12 = plyr(say(k012news));
  PhoneMessage* n13 = plyr(say(k012));
  PhoneMessage* n14 = plyr(say(k013));
  npc_start(say(k014))->from(n13, n14);
  plyr(say(k015));
  plyr(say(k016));
  plyr(say(k017));
  npc(say(k018))->from(n12);
  plyr(say(k019));
  npc(say(k020));
  plyr(say(k021));
  plyr(say(k022));
  plyr(say(k010));
  npc(say(k023));
  plyr(say(k024));
  npc(say(k025));
  plyr(say(k026));
  npc(say(k027));
  plyr(say(k028));
  npc(say(k029));
  plyr(say(k030));
  plyr(say(k031));
  npc(say(k032));
  // Of these four options, n36 gets k037, and n37 and n38 get the grudging variant. Both variants
  // lead to the same k038 reply, because it is added under n39 and also attached to n40. n35 is
  // answered directly by k039.
  PhoneMessage* n35 = plyr(say(k033));
  PhoneMessage* n36 = plyr(say(k034));
  PhoneMessage* n37 = plyr(say(k035));
  PhoneMessage* n38 = plyr(say(k036));
  PhoneMessage* n39 = npc_start(say(k037))->from(n36);
  PhoneMessage* n40 = npc_start(say(k037grudging))->from(n37, n38);
  reply(n39, say(k038))->from(n40);
  npc(say(k039))->from(n35);
  plyr("[NAME]")->type = msgFounderName;
  plyr(say(k040a));
  plyr(say(k040b));
  plyr(say(k040c));
  npc(say(k041));
  plyr(say(k042when));
  plyr(say(k042after));
  npc(say(k043));
  plyr(say(k044));
  plyr(say(k045));
  // At n53 the player has three ways on: pay 153,000 (n54), say k047 and reach the k049wait line
  // n58, or say k048 and go straight to kEnd (n57).
  PhoneMessage* n53 = npc(say(k046));
  PhoneMessage* n54 = payment(n53, 153000);
  PhoneMessage* n55 = reply(n53, say(k047));
  PhoneMessage* n56 = reply(n53, say(k048));
  PhoneMessage* n57 = npc_start(say(kEnd))->from(n56);
  // Waiting offers the same 153,000 again (n59). Refusing there is attached to n57 as well.
  PhoneMessage* n58 = npc_start(say(k049wait))->from(n55);
  PhoneMessage* n59 = payment(n58, 153000);
  n57->from(reply(n58, say(k048)));
  // Both 153,000 payments, direct or after waiting, lead into k046male, so the rest of the story
  // is the same on either path.
  npc_start(say(k046male))->from(n54, n59);
  plyr(say(k049what));
  plyr(say(k049why));
  npc(say(k050));
  npc(say(k051));
  plyr(say(k052));
  npc(say(k053));
  plyr(say(k054));
  plyr(say(k055));
  npc(say(k056));
  plyr(say(k057));
  plyr(say(k058));
  // Each later demand has the same shape: a payment whose answer carries the story on, and a k060
  // refusal attached to kEnd. The sums grow by fixed factors: 153,000 x 10 = 1,530,000, then x 4 =
  // 6,120,000, then x 2 = 12,240,000.
  PhoneMessage* n73 = npc(say(k059));
  PhoneMessage* n74 = payment(n73, 1530000);
  n57->from(reply(n73, say(k060)));
  npc_start(say(k061))->from(n74);
  plyr(say(k062));
  plyr(say(k063));
  PhoneMessage* n79 = npc(say(k064));
  PhoneMessage* n80 = payment(n79, 6120000);
  n57->from(reply(n79, say(k060)));
  npc_start(say(k065))->from(n80);
  plyr(say(k063));
  PhoneMessage* n84 = npc(say(k066));
  PhoneMessage* n85 = payment(n84, 12240000);
  n57->from(reply(n84, say(k060)));
  // After the last payment, k067 is attached to kEnd too, so by the links in this function every
  // branch finishes at n57.
  n57->from(npc_start(say(k067))->from(n85));
}

// After "Go legal": the substance must be analysed first.
void PhoneContact::setupDoc2() {
  TRACE("PhoneContact::setupDoc2");
  // Linked with linkConversation instead of being scheduled, the same way as the thanks in
  // setupRamirezNext.
  linkConversation(npc_start(translate("Are you ready?", "Story with Doctor 101. Gender unknown. You can use: Are we ready?")));
  plyr(translate("Yes.", "Story with Doctor 102."));
  plyr(translate("I can't wait to start.", "Story with Doctor 103."));
  plyr(translate("What do I do?", "Story with Doctor 104."));
  npc(translate("First the substance must be tested thoroughly against the common chemicals of the human body.",
                "Story with Doctor 105."));
  plyr(translate("Can you do that?", "Story with Doctor 106."));
  npc(translate("No. That is work for top chemistry experts.", "Story with Doctor 107."));
  plyr(translate("Where do I find them?", "Story with Doctor 108."));
  npc(translate("Experts are rare in our country. Find people with advanced chemistry knowledge and develop their skills.",
                "Story with Doctor 109."));
  plyr(translate("Do they need special equipment?", "Story with Doctor 110."));
  PhoneMessage* n11 = npc(translate("Ordinary PCs with a lot of hard-disk space.", "Story with Doctor 111. Researchers need computers."));
  // The goal goes with the hint about PCs. The doctor's next talk, setupDoc3, follows this goal.
  challenge(n11, goalSubstanceAnalysis);
  npc(translate("Good luck.", "Story with Doctor 112."));
}

// After "Substance analysis": the substance cancels addiction; the cure for everyone comes next.
void PhoneContact::setupDoc3() {
  TRACE("PhoneContact::setupDoc3");
  // Linked the same way as setupDoc2. Its last line carries goalAntiDrug, so nothing follows the
  // goal in this talk.
  linkConversation(npc_start(translate("Congratulations!", "Story with Doctor 201.")));
  plyr(translate("Did it work?", "Story with Doctor 202."));
  npc(translate("Yes. The substance cancels the addiction completely.", "Story with Doctor 203."));
  plyr(translate("Whoa!", "Story with Doctor 204."));
  plyr(translate("Well... but...", "Story with Doctor 205."));
  plyr(translate("But that doesn't cure my brother.", "Story with Doctor 206."));
  npc(translate("This was only the first step. Next we research the healing effect.", "Story with Doctor 207."));
  plyr(translate("You tricked me!", "Story with Doctor 208. The person talked to is male."));
  plyr(translate("Why didn't you say so earlier?", "Story with Doctor 209. The person talked to is male."));
  npc(translate("It had to be this way. With a cure for your brother alone, you would have stopped there.",
                "Story with Doctor 210. Gender unknown. You can use: If we only developed cure for one person, it would be a waste"));
  plyr(translate("No, I wouldn't.", "Story with Doctor 211. Gender unknown. You can use simple: No"));
  plyr(translate("Maybe. But I don't like it.", "Story with Doctor 212."));
  npc(translate("This way we cure the whole world, and the problem goes away.", "Story with Doctor 213."));
  plyr(translate("Don't trick me again.", "Story with Doctor 214."));
  plyr(translate("This had better be the final research.", "Story with Doctor 215."));
  PhoneMessage* n16 = npc(translate("I promise. This is the real thing.", "Story with Doctor 207."));
  challenge(n16, goalAntiDrug);
}
