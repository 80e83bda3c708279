// The follow-up conversations that challenges start when they end; each is written beside its region's script.
#pragma once

class PhoneContact;

// The father's follow-up after "Mine one Bitcoin": the reward and the Linux and overclocking goals.
void setupDadChallenge2(PhoneContact& contact);
// The father's follow-up after the Linux goal; founderHasSkill: the founder learnt it himself.
void setupDadAfterLinux(PhoneContact& contact, bool founderHasSkill);
// The father's follow-up after the overclocking goal: the reward and the management and scouting goals.
void setupDadAfterOverclock(PhoneContact& contact, bool founderHasSkill);
// The father's follow-up after the rack goal.
void setupDadAfterRack(PhoneContact& contact);
// The Asia partner's second thread, after the exchange is launched: the market-share goal.
void setupAsia2(PhoneContact& contact);
// The Middle East doctor's second thread, after the aging research: the human-testing goals.
void setupDoctorMiddleEast2(PhoneContact& contact);
// Sandra's second thread, after the virus analysis: the storage goal.
void setupSandra2(PhoneContact& contact);
