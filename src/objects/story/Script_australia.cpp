// The Australia story's contact: the virologist Sandra, line by line, and her follow-up.
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/story/FollowUps.h"
#include "objects/context/GoalIds.h"
#include "objects/story/PhoneContact.h"
#include "objects/story/Region.h"

// Adds a single contact. Her second thread is built later by setupSandra2 on the same object.
void setupAustraliaContacts(ContactList& contacts, AssetManager* assets) {
  TRACE("setupAustraliaContacts");
  auto virologist = std::make_unique<PhoneContact>(assets);
  virologist->setupSandra();
  contacts.push_back(std::move(virologist));
}

// The first message goes into history, so this thread is ready from the start and needs no
// schedule.
void PhoneContact::setupSandra() {
  TRACE("PhoneContact::setupSandra");
  name = "Sandra";
  atlas = "pack.png";
  image = "phone/sister";

  // The only thread: there from the start; it ends on the challenge.
  PhoneMessage* n1 = npc_start(translate("Did you watch the news?", "Story Sandra 001."));
  history.push_back(n1);
  plyr(translate("What news?", "Story Sandra 002."));
  plyr(translate("Not the pandemic again...", "Story Sandra 003."));
  npc(translate("The whole country is going into lockdown.", "Story Sandra 004."));
  plyr(translate("When?", "Story Sandra 005."));
  npc(translate("Right now.", "Story Sandra 006."));
  plyr(translate("Oh no.", "Story Sandra 007."));
  plyr(translate("You're kidding.", "Story Sandra 008."));
  npc(translate("Your company plan just got a lot harder.", "Story Sandra 009."));
  plyr(translate("Why?", "Story Sandra 010."));
  npc(translate("No use hiring people who can't leave their homes.", "Story Sandra 011."));
  plyr(translate("They could work from home.", "Story Sandra 012."));
  npc(translate("Not yours. Someone has to set up the servers.", "Story Sandra 013."));
  plyr(translate("And keep them running...", "Story Sandra 014."));
  npc(translate("Exactly. You can't maintain a server from your sofa.", "Story Sandra 015."));
  plyr(translate("Then I'm done for.", "Story Sandra 016."));
  plyr(translate("You're right.", "Story Sandra 017."));
  npc(translate("So what will you do?", "Story Sandra 018."));
  plyr(translate("Wait until it's over?", "Story Sandra 019."));
  npc(translate("That could take a very long time.", "Story Sandra 020."));
  plyr(translate("Then let's find a cure.", "Story Sandra 021."));
  npc(translate("Easier said than done.", "Story Sandra 022."));
  plyr(translate("I have computers. I can run models and RNA analysis for you.", "Story Sandra 023."));
  npc(translate("We would need lots of virus samples.", "Story Sandra 024."));
  plyr(translate("People could mail them in.", "Story Sandra 025."));
  npc(translate("Only if they trust us.", "Story Sandra 026."));
  plyr(translate("We'll earn their trust.", "Story Sandra 027."));
  npc(translate("The samples have to be kept in refrigerators.", "Story Sandra 028."));
  plyr(translate("I'll buy refrigerators.", "Story Sandra 029."));
  npc(translate("And all of it costs money.", "Story Sandra 030."));
  plyr(translate("My mining will pay for it.", "Story Sandra 031."));
  // The last npc line is the one that carries goalVirusSamples.
  PhoneMessage* n32 = npc(translate("All right. Let's do it.", "Story Sandra 032."));
  challenge(n32, goalVirusSamples);
}

// Adds a second thread to an existing contact through linkConversation. Nothing here schedules it
// or marks it inactive.
void setupSandra2(PhoneContact& sandra) {
  TRACE("setupSandra2");
  PhoneMessage* n1 = sandra.npc_start(translate("We did it!", "Story with Sandra 100"));
  sandra.linkConversation(n1);
  // Both player lines share translation comment 101.
  sandra.plyr(translate("It was all you.", "Story with Sandra 101"));
  sandra.plyr(translate("We did it together.", "Story with Sandra 101"));
  sandra.npc(translate("I found something while working on it.", "Story with Sandra 102"));
  sandra.plyr(translate("Really?", "Story with Sandra 103"));
  sandra.plyr(translate("What?", "Story with Sandra 104"));
  sandra.npc(translate("I could develop a vaccine for any virus, not just this one.", "Story with Sandra 105"));
  sandra.plyr(translate("A universal vaccine?", "Story with Sandra 106"));
  sandra.npc(translate("Yes. But I need your help.", "Story with Sandra 107"));
  sandra.plyr(translate("What should I do?", "Story with Sandra 108"));
  // The 200 TB exists only in the text; the challenge below passes no number, just
  // goalAustraliaStorage.
  sandra.npc(translate("Set up a computer with 200 TB of hard disk storage for me.", "Story with Sandra 109"));
  sandra.plyr(translate("Why so much?", "Story with Sandra 110"));
  sandra.npc(translate("To run molecular simulations of many virus strains.", "Story with Sandra 111"));
  sandra.plyr(translate("Do you need a special CPU?", "Story with Sandra 112"));
  PhoneMessage* n15 = sandra.npc(translate("No, only disk space.", "Story with Sandra 113"));
  // Two more lines follow the challenge, so the thread does not end on it.
  sandra.challenge(n15, goalAustraliaStorage);
  sandra.plyr(translate("Can I help with anything else?", "Story with Sandra 114"));
  sandra.npc(translate("If you learned advanced chemistry, a second PC of your own would help us crack it faster.",
                       "Story with Sandra 115"));
}
