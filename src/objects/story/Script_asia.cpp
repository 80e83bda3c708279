// The Asia story's contact: the partner Chao and his exchange deal, line by line, and his follow-up.
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/story/FollowUps.h"
#include "objects/context/GoalIds.h"
#include "objects/story/PhoneContact.h"
#include "objects/story/Region.h"

// Adds a single contact, the partner. Its later thread is added by setupAsia2.
void setupAsiaContacts(ContactList& contacts, AssetManager* assets) {
  TRACE("setupAsiaContacts");
  auto partner = std::make_unique<PhoneContact>(assets);
  partner->setupAsiaStart();
  contacts.push_back(std::move(partner));
}

// The thread is ready at once through history, with no schedule and no inactive start.
void PhoneContact::setupAsiaStart() {
  TRACE("PhoneContact::setupAsiaStart");
  name = "Chao";
  atlas = "pack.png";
  image = "phone/wei";

  // The only thread: there from the start.
  PhoneMessage* n1 = npc_start(translate("Hi! How is your day going?", "Story Wei 001."));
  history.push_back(n1);
  plyr(translate("Fine, thanks.", "Story Wei 002."));
  plyr(translate("Hello.", "Story Wei 002."));
  npc(translate("Are you still looking for a job?", "Story Wei 003."));
  plyr(translate("Yes.", "Story Wei 004."));
  plyr(translate("Maybe.", "Story Wei 004."));
  npc(translate("I have something better for you: a partnership in a new project.", "Story Wei 005."));
  plyr(translate("What project?", "Story Wei 006."));
  npc(translate("I bring the capital. You bring the technical skills.", "Story Wei 007."));
  plyr(translate("What is it about?", "Story Wei 008."));
  npc(translate("Crypto money.", "Story Wei 009."));
  plyr(translate("So, mining?", "Story Wei 010."));
  npc(translate("No. Mining is for everybody else.", "Story Wei 011."));
  plyr(translate("Then what?", "Story Wei 012."));
  npc(translate("Think of history.", "Story Wei 013."));
  plyr(translate("History?", "Story Wei 014."));
  npc(translate("Who got rich in the gold rush?", "Story Wei 015."));
  plyr(translate("Those who came first.", "Story Wei 016."));
  plyr(translate("Those with metal detectors.", "Story Wei 017."));
  npc(translate("Those who sold the shovels.", "Story Wei 018."));
  plyr(translate("So we sell mining hardware?", "Story Wei 019."));
  npc(translate("No. We open an exchange, where people buy and sell their coins.", "Story Wei 020."));
  plyr(translate("That takes a lot of money.", "Story Wei 021."));
  npc(translate("I have the capital.", "Story Wei 022."));
  plyr(translate("And what do I do?", "Story Wei 023."));
  npc(translate("You build the website.", "Story Wei 024."));
  plyr(translate("Only the website?", "Story Wei 025."));
  npc(translate("You also help run the web servers and the databases.", "Story Wei 026."));
  plyr(translate("And who talks to the customers?", "Story Wei 027."));
  npc(translate("We hire staff for customer support.", "Story Wei 028."));
  plyr(translate("What's in it for me?", "Story Wei 029."));
  npc(translate("I pay you money now, for a percentage of all the exchange's earnings.", "Story Wei 030."));
  plyr(translate("And my own business?", "Story Wei 031."));
  npc(translate("Buy hardware, hire people, mine. You are free to do as you like.", "Story Wei 032."));
  plyr(translate("Sounds fair.", "Story Wei 033."));
  npc(translate("Good. Then we only need to agree on the numbers.", "Story Wei 034."));
  plyr(translate("How much money are we talking about?", "Story Wei 035."));
  npc(translate("The more money you ask, the bigger my share of the exchange's revenue. How much do you want?", "Story Wei 036."));
  // The three offers are made back to back as sibling player lines, and each gets its own money
  // and challenge chain below.
  PhoneMessage* n39 = plyr(translate("$90,000 for 60% share", "Story Wei 037."));
  PhoneMessage* n40 = plyr(translate("$50,000 for 40% share", "Story Wei 038."));
  PhoneMessage* n41 = plyr(translate("$20,000 for 20% share", "Story Wei 039."));
  // For example, choosing "$50,000 for 40% share" leads to n44, which pays 50000, then to n45,
  // which carries goalExchangeShare40.
  PhoneMessage* n42 = money(n39, 90000);
  PhoneMessage* n43 = challenge(n42, goalExchangeShare60);
  PhoneMessage* n44 = money(n40, 50000);
  PhoneMessage* n45 = challenge(n44, goalExchangeShare40);
  PhoneMessage* n46 = money(n41, 20000);
  PhoneMessage* n47 = challenge(n46, goalExchangeShare20);
  // The closing line is joined to all three challenge messages, so whichever offer is taken ends
  // here.
  npc_start(translate("Deal. I hope to see the website online soon.", "Story Wei 040."))->from(n43, n45, n47);
}

// A free function that works on an existing contact. It opens its new thread with linkConversation
// instead of pushing into history.
void setupAsia2(PhoneContact& partner) {
  TRACE("setupAsia2");
  PhoneMessage* n1 = partner.npc_start(translate("Woohoo! We did it!", "Story Wei 100"));
  partner.linkConversation(n1);
  partner.plyr(":D");
  partner.plyr(":)");
  partner.npc(translate("You have proved you are capable. Now comes the main project.", "Story Wei 101"));
  partner.plyr(translate("What main project?", "Story Wei 102"));
  partner.npc(translate("Grow our exchange to 50% market share or more.", "Story Wei 103"));
  partner.plyr(translate("That will take time.", "Story Wei 104"));
  partner.plyr(translate("That will take effort.", "Story Wei 105"));
  partner.npc(translate("I have an offer you cannot refuse.", "Story Wei 106"));
  partner.plyr(translate("What is it?", "Story Wei 107"));
  // The goalHalfMarket challenge hangs on the line naming the 2% cut. The two lines after it still
  // follow in the same thread.
  PhoneMessage* n11 = partner.npc(translate("At 50% market share, my cut drops to 2%.", "Story Wei 108"));
  partner.challenge(n11, goalHalfMarket);
  partner.plyr(translate("Are you sure?", "Story Wei 109"));
  partner.npc(translate("Yes. At that share even 2% pays well, and I want you motivated.", "Story Wei 110"));
}
