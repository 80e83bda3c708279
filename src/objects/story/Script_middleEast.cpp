// The Middle East story's contacts: the father and the family doctor, line by line, and the doctor's follow-up.
#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/story/FollowUps.h"
#include "objects/context/GoalIds.h"
#include "objects/story/PhoneContact.h"
#include "objects/story/Region.h"

namespace {

// The doctor's first line: its delivery ends the father's story (see the world's delivery of threads).
enum MiddleEastSpecial : int { specialFatherDied = 4 };

// The same hour-precision helper as in the other region scripts; at(2015, 6, 2, 7) is 07:00 on 2
// June 2015, the doctor's scheduled call.
double at(int year, int month, int day, int hour) { return static_cast<double>(makeTime(year, month, day, hour, 0, 0)); }

}  // namespace

// Builds the father and the doctor, in that order, from one asset manager and hands ownership of
// each to the list. Only the father's talk is open at the start; the doctor stays inactive until
// his scheduled message.
void setupMiddleEastContacts(ContactList& contacts, AssetManager* assets) {
  TRACE("setupMiddleEastContacts");
  auto father = std::make_unique<PhoneContact>(assets);
  father->setupMiddleEast();
  contacts.push_back(std::move(father));
  auto doctor = std::make_unique<PhoneContact>(assets);
  doctor->setupDoctorMiddleEast();
  contacts.push_back(std::move(doctor));
}

// Sets the father's name and picture and builds his one talk, in which he hands over a budget and
// names the profit goal. It leaves active unchanged and schedules nothing.
void PhoneContact::setupMiddleEast() {
  TRACE("PhoneContact::setupMiddleEast");
  name = translate("The Old Fool", "player's father in Middle East scenario. Player hates him.");
  atlas = "pack.png";
  image = "phone/sheikh";

  // The only thread: there from the start.
  PhoneMessage* n1 = npc_start(translate("Peace be upon you, my child.", "Story with Sheikh 001. Common greeting in Middle East, Salam / Shalom"));
  history.push_back(n1);
  plyr(translate("And upon you, father.", "Story with Sheikh 002."));
  plyr(translate("What do you want?", "Story with Sheikh 002."));
  npc(translate("You remember the day I cut you out of my will?", "Story with Sheikh 003"));
  plyr(translate("You called me immature.", "Story with Sheikh 004."));
  plyr(translate("You called me a hopeless case.", "Story with Sheikh 004."));
  npc(translate("All you ever cared about were computers and games.", "Story with Sheikh 005"));
  plyr(translate("It's not only games.", "Story with Sheikh 006."));
  npc(translate("You play around and earn nothing.", "Story with Sheikh 007"));
  npc(translate("And yet, lately I am having second thoughts.", "Story with Sheikh 008"));
  plyr(translate("Are you really?", "Story with Sheikh 008."));
  npc(translate("The oil fields run thin, and the board of my foundation is old-fashioned.", "Story with Sheikh 009"));
  plyr(translate("Old-fashioned how?", "Story with Sheikh 010."));
  npc(translate("They know nothing but the oil business.", "Story with Sheikh 011"));
  plyr(translate("Do you want my help?", "Story with Sheikh 012."));
  npc(translate("Perhaps you can prove yourself worthy.", "Story with Sheikh 013"));
  plyr(translate("How?", "Story with Sheikh 014."));
  npc(translate("Do you know this crypto money?", "Story with Sheikh 015"));
  plyr(translate("A little.", "Story with Sheikh 016."));
  plyr(translate("Who doesn't?", "Story with Sheikh 016."));
  PhoneMessage* n21 = npc(translate("Then here is a budget.", "Story with Sheikh 017"));
  // The 250,000 budget is attached to this line and the return value of money is not kept. The
  // goal sits on the next npc line, so the cash comes before goalProfitable.
  money(n21, 250000);
  PhoneMessage* n23 = npc(translate("Show me that you can turn a profit with it.", "Story with Sheikh 018"));
  challenge(n23, goalProfitable);
  plyr(translate("And if I do?", "Story with Sheikh 019."));
  npc(translate("Then I dissolve the foundation and make you my heir again.", "Story with Sheikh 020"));
}

// An inactive contact with a single scheduled thread. Its first message is both the time trigger
// and the carrier of specialFatherDied, and a later line hands out goalAgingSuppressant.
void PhoneContact::setupDoctorMiddleEast() {
  TRACE("PhoneContact::setupDoctorMiddleEast");
  name = translate("Family Doctor", "medical doctor");
  atlas = "pack.png";
  image = "phone/docME";
  active = false;

  // The only thread: four weeks into the game, it ends the father's story.
  PhoneMessage* n1 = npc_start(translate("Peace be with you.", "Story arab doctor 001."));
  // The tag sits on the start node itself, the same node that schedule receives just below, not on
  // a later line.
  n1->special = specialFatherDied;
  schedule(at(2015, 6, 2, 7), n1);
  plyr(translate("Hello, doctor.", "Story arab doctor 002."));
  npc(translate("Your father was taken to the hospital last night.", "Story arab doctor 003."));
  plyr(translate("Is he all right?", "Story arab doctor 004"));
  npc(translate("I am sorry. He passed away this morning.", "Story arab doctor 005."));
  plyr(translate("What?", "Story arab doctor 006"));
  npc(translate("My deepest condolences.", "Story arab doctor 007."));
  plyr(translate("What did he die of?", "Story arab doctor 008"));
  npc(translate("Nothing in particular. His body was simply worn out.", "Story arab doctor 009."));
  plyr(translate("So he was ill?", "Story arab doctor 010"));
  npc(translate("No. He died of old age.", "Story arab doctor 011."));
  plyr(translate("I can't believe it.", "Story arab doctor 012"));
  plyr(translate("That makes no sense.", "Story arab doctor 013"));
  npc(translate("People grow old, and people die.", "Story arab doctor 014."));
  plyr(translate("That's cold.", "Story arab doctor 015"));
  npc(translate("I know the two of you did not get along.", "Story arab doctor 016."));
  plyr(translate("Things were getting better.", "Story arab doctor 017"));
  plyr(translate("I hated him. But still...", "Story arab doctor 018"));
  npc(translate("If there is anything I can do, tell me.", "Story arab doctor 019."));
  plyr(translate("Can aging be stopped?", "Story arab doctor 020"));
  npc(translate("Not yet. The science is not there.", "Story arab doctor 021."));
  plyr(translate("Why not?", "Story arab doctor 022"));
  npc(translate("The research is slow and very expensive.", "Story arab doctor 023."));
  plyr(translate("What would it take?", "Story arab doctor 024"));
  npc(translate("A lot of time and a lot of money.", "Story arab doctor 025."));
  plyr(translate("Say I had both.", "Story arab doctor 026"));
  npc(translate("Then I would hire the best molecular biologists.", "Story arab doctor 027."));
  plyr(translate("And then?", "Story arab doctor 028"));
  PhoneMessage* n29 = npc(translate("And invest in research.", "Story arab doctor 029."));
  // The research goal is attached in the middle of the talk. The lines after it, about disk space
  // and human testing, lead to the subject of setupDoctorMiddleEast2.
  challenge(n29, goalAgingSuppressant);
  plyr(translate("Invest in what, exactly?", "Story arab doctor 030"));
  npc(translate("The researchers need computers with a lot of disk space for molecular simulations.", "Story arab doctor 031."));
  plyr(translate("Sounds easy.", "Story arab doctor 032"));
  npc(translate("Even a promising substance will still need testing on humans.", "Story arab doctor 033."));
  plyr(translate("What does that mean?", "Story arab doctor 034"));
  plyr(translate("How is that done?", "Story arab doctor 034"));
  npc(translate("We will talk about it when you get there.", "Story arab doctor 035."));
}

// A free function that appends the doctor's second talk to an existing contact through its public
// builders. It links its opening instead of scheduling it, and hands out two goals in order:
// goalTestSubjects, then goalHumanTesting.
void setupDoctorMiddleEast2(PhoneContact& doctor) {
  TRACE("setupDoctorMiddleEast2");
  PhoneMessage* n1 = doctor.npc_start(translate("Congratulations. I admit I did not expect it.", "Story arab doctor 101."));
  doctor.linkConversation(n1);
  doctor.plyr(translate("Thanks, I guess.", "Story with Doctor 102."));
  doctor.plyr(translate("What comes next?", "Story with Doctor 102."));
  doctor.npc(translate("Now human testing begins.", "Story arab doctor 103."));
  doctor.plyr(translate("How?", "Story arab doctor 104"));
  doctor.npc(translate("First a medical facility must be prepared.", "Story arab doctor 105."));
  doctor.plyr(translate("A hospital?", "Story arab doctor 106"));
  doctor.npc(translate("Low noise and many beds are enough.", "Story arab doctor 107."));
  doctor.plyr(translate("Why beds?", "Story arab doctor 108"));
  doctor.npc(translate("The test subjects must be monitored around the clock.", "Story arab doctor 109."));
  doctor.plyr(translate("Who are the test subjects?", "Story arab doctor 110"));
  doctor.npc(translate("Volunteers who take part for science. They must be paid.", "Story arab doctor 111."));
  doctor.plyr(translate("Where do I find them?", "Story arab doctor 112"));
  PhoneMessage* n14 = doctor.npc(translate("Look for unskilled workers on the job market. They have no work and need money.",
                                           "Story arab doctor 113."));
  // The pointer is kept so that the test-subject goal lands on this exact line about unskilled
  // workers.
  doctor.challenge(n14, goalTestSubjects);
  doctor.plyr(translate("Who will monitor them?", "Story arab doctor 114"));
  PhoneMessage* n17 = doctor.npc(translate("Anyone who knows human biology, as long as every result goes into the computers.",
                                           "Story arab doctor 115."));
  // The monitoring goal is the second challenge, on a later line, so the talk names it after the
  // test-subject goal.
  doctor.challenge(n17, goalHumanTesting);
  doctor.npc(translate("Good luck.", "Story arab doctor 116."));
}
