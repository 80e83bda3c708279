// The follow-up conversations that challenges start when they end; stand-ins until the follow-up conversations are built.
#pragma once

class PhoneContact;

// The father's follow-up after "Mine one Bitcoin"; it will hand the Linux and overclocking goals.
void setupDadChallenge2(PhoneContact& contact);
// The father's follow-up after the Linux goal; founderHasSkill: the founder learnt it himself.
void setupDadAfterLinux(PhoneContact& contact, bool founderHasSkill);
// The father's follow-up after the overclocking goal.
void setupDadAfterOverclock(PhoneContact& contact, bool founderHasSkill);
// The father's follow-up after the rack goal.
void setupDadAfterRack(PhoneContact& contact);
