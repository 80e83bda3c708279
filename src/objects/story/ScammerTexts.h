// The lines both inheritance scammers write: one English text per translator's comment, so one entry serves both.
#pragma once

#include <string>

#include "core/Translator.h"

// One shared line: its English text and the translator's comment that keys it.
struct ScammerLine {
  // Same layout as scammer::Line in ScammerLines.h: two literal pointers, usable as constexpr.
  const char* text;
  // Passed to translate together with the text, so two entries with the same comment but different
  // texts are still different calls.
  const char* comment;
};

// The translated line.
inline std::string scammerSays(const ScammerLine& line) { return translate(line.text, line.comment); }

// Named after their comments; where one comment keys several texts, the name says which.
namespace scammer {

// The la prefix keeps these names apart from the k names that ScammerLines.h puts in the same
// namespace, so both headers can be included together.
inline constexpr ScammerLine la001{"Good day, my dear friend!", "Scammer LA 001"};
// Text and comment match k002 exactly, so both headers send the same pair to translate.
inline constexpr ScammerLine la002{"Hello.", "Scammer LA 002"};
inline constexpr ScammerLine la003{"Who is this?", "Scammer LA 003"};
inline constexpr ScammerLine la005{"Why me?", "Scammer LA 005"};
// The wording differs from k009 under the same comment, so the pair passed to translate differs
// from k009's.
inline constexpr ScammerLine la009{"I have a confidential business venture worth US $15.3 million.", "Scammer LA 009"};
inline constexpr ScammerLine la010{"Go on.", "Scammer LA 010"};
// Split over two lines, but it is one literal: the sentence about the client and the one saying he
// is late.
inline constexpr ScammerLine la011{"I was the account manager of a foreign client, an engineer of a big oil company. Now he is late.",
                                   "Scammer LA 011"};
inline constexpr ScammerLine la012{"Never heard of him.", "Scammer LA 012"};
inline constexpr ScammerLine la014{"He died in an explosion together with his wife and children, may they rest in peace.",
                                   "Scammer LA 014"};
inline constexpr ScammerLine la016{"What a shame.", "Scammer LA 016"};
inline constexpr ScammerLine la017{"Get to the point.", "Scammer LA 017"};
inline constexpr ScammerLine la018{"For over a year I searched for his relatives. I found none.", "Scammer LA 018"};
inline constexpr ScammerLine la019{"Why look for relatives?", "Scammer LA 019"};
inline constexpr ScammerLine la020{"Because his account holds US $15.3 million.", "Scammer LA 020"};
inline constexpr ScammerLine la023{"I am offering you a substantial share of it for your help.", "Scammer LA 023"};
inline constexpr ScammerLine la024{"What kind of help?", "Scammer LA 024"};
inline constexpr ScammerLine la025{"You will stand as his next of kin.", "Scammer LA 025"};
// Matches k026 in both text and its long comment.
inline constexpr ScammerLine la026{"How would we do that?",
                                   "Scammer LA 026, gender unknown. You can use: how would we do that? OR how could it be done?"};
inline constexpr ScammerLine la027{"I will prepare all the papers. They will pass any scrutiny.", "Scammer LA 027"};
inline constexpr ScammerLine la028{"How can you be so sure?", "Scammer LA 028"};
inline constexpr ScammerLine la029{"Because I am the one who approves them.", "Scammer LA 029"};
inline constexpr ScammerLine la031{"What is my share?", "Scammer LA 031"};
inline constexpr ScammerLine la032{"40% for you, 60% for me.", "Scammer LA 032"};
inline constexpr ScammerLine la033{"Deal. How do we do it?", "Scammer LA 033"};
inline constexpr ScammerLine la034{"I want 50%.", "Scammer LA 034"};
inline constexpr ScammerLine la035{"I want 60%.", "Scammer LA 035"};
inline constexpr ScammerLine la036{"I want 70%.", "Scammer LA 036"};
// la037Agrees and la037Grudging share "Scammer LA 037"; the suffix tells which text is meant.
inline constexpr ScammerLine la037Agrees{"Fair enough, my friend. We split it evenly.", "Scammer LA 037"};
inline constexpr ScammerLine la037Grudging{"You are a greedy one. But very well, agreed.", "Scammer LA 037"};
inline constexpr ScammerLine la038{"How do we go about it?", "Scammer LA 038"};
inline constexpr ScammerLine la039{"Tell me your exact name, as it stands on your bank account. It goes on the papers and the transfer.",
                                   "Scammer LA 039"};
// The three fake names write out the same comment literal as kFakeNameComment instead of using
// that constant.
inline constexpr ScammerLine la040FakeName1{"Ima Fakename", "Scammer LA 040 fake name"};
inline constexpr ScammerLine la040FakeName2{"Justin Case", "Scammer LA 040 fake name"};
inline constexpr ScammerLine la040FakeName3{"Sir Notta Chance", "Scammer LA 040 fake name"};
inline constexpr ScammerLine la041{"Very good. First an inheritance tax of 1% of the sum must be paid.", "Scammer LA 041"};
inline constexpr ScammerLine la043{"The law wants it paid before any money is released.", "Scammer LA 043"};
// The comment keeps k044's note on who is asked, though here the question is negated.
inline constexpr ScammerLine la044{"Can't you pay it?", "Scammer LA 044. The person asked is a male."};
// Shares the number 046 with k046; only the text differs.
inline constexpr ScammerLine la046{"I am a poor banker, I have no such money. You must pay it, my friend.", "Scammer LA 046"};

}  // namespace scammer
