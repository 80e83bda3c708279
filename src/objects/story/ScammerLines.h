// The inheritance scammer's lines, one English text per translator's comment, for every story that reuses a comment.
#pragma once

namespace scammer {

// Holds two string-literal pointers, so every Line below is a compile-time constant that needs no
// construction at start-up.
struct Line {
  const char* text;
  const char* comment;
};

// Each name is k plus the comment's number. Suffixes such as news, grudging, when, after, wait,
// what, why, male and a/b/c tell apart the texts that share a number.
inline constexpr Line k001{"Good day, dear friend! Greetings to you and your family.", "Scammer LA 001"};
inline constexpr Line k002{"Hello.", "Scammer LA 002"};
inline constexpr Line k003{"Who is this?", "Scammer LA 003"};
inline constexpr Line k004{"I am Mr. Steve Royal, account manager at one of the biggest banks of my country.", "Scammer LA 004"};
inline constexpr Line k005{"Why me?", "Scammer LA 005"};
inline constexpr Line k006{"Where did you get my number?", "Scammer LA 006"};
inline constexpr Line k007{"A trusted business associate gave it to me.", "Scammer LA 007"};
inline constexpr Line k008{"What do you want?", "Scammer LA 008"};
inline constexpr Line k009{"I have a business venture for you, worth US $15.3 million.", "Scammer LA 009"};
inline constexpr Line k010{"Go on.", "Scammer LA 010"};
inline constexpr Line k011{"I managed the account of a late foreign client, an engineer of a big oil company.", "Scammer LA 011"};
// Its comment adds a second sentence to "Scammer LA 012", so it is a different comment string from
// k012's although the number matches.
inline constexpr Line k012news{"Yes, I read about it.",
                               "Scammer LA 012. Speaker gender is unknown. Alternatively, you can use: It was in the news."};
inline constexpr Line k012{"Never heard of him.", "Scammer LA 012"};
// The comment carries a note on the deceased's gender alongside the number, so it is not the plain
// "Scammer LA 013" string.
inline constexpr Line k013{"Late? What do you mean, late?", "Scammer LA 013. Deceased male man."};
inline constexpr Line k014{"He and his whole family died in an explosion, may they rest in peace.", "Scammer LA 014"};
inline constexpr Line k015{"I'm sorry to hear that.", "Scammer LA 015"};
inline constexpr Line k016{"What a shame.", "Scammer LA 016"};
inline constexpr Line k017{"Get to the point.", "Scammer LA 017"};
inline constexpr Line k018{"For over a year we have not found a single relative of his.", "Scammer LA 018"};
inline constexpr Line k019{"Why look for relatives?", "Scammer LA 019"};
inline constexpr Line k020{"His account still holds $15.3 million.", "Scammer LA 020"};
inline constexpr Line k021{"Hm.", "Scammer LA 021"};
inline constexpr Line k022{"And nobody has claimed it?", "Scammer LA 022"};
inline constexpr Line k023{"I can offer you a substantial share for your help.", "Scammer LA 023"};
inline constexpr Line k024{"What kind of help?", "Scammer LA 024"};
inline constexpr Line k025{"You will pose as his next of kin.", "Scammer LA 025"};
// Same text and comment as scammer::la026 in ScammerTexts.h, so both headers hand translate the
// identical pair.
inline constexpr Line k026{"How would we do that?",
                           "Scammer LA 026, gender unknown. You can use: how would we do that? OR how could it be done?"};
inline constexpr Line k027{"I will prepare papers that pass any scrutiny.", "Scammer LA 027"};
inline constexpr Line k028{"Are you sure they will?", "Scammer LA 028"};
inline constexpr Line k029{"Of course. I approve them myself.", "Scammer LA 029"};
inline constexpr Line k030{"Sounds good.", "Scammer LA 030"};
inline constexpr Line k031{"What is my share?", "Scammer LA 031"};
inline constexpr Line k032{"40% for you, 60% for me.", "Scammer LA 032"};
inline constexpr Line k033{"Deal. How do we do it?", "Scammer LA 033"};
inline constexpr Line k034{"I want 50%.", "Scammer LA 034"};
inline constexpr Line k035{"I want 60%.", "Scammer LA 035"};
inline constexpr Line k036{"I want 70%.", "Scammer LA 036"};
inline constexpr Line k037{"Agreed, my friend.", "Scammer LA 037"};
// Shares k037's comment exactly; only the text tells the two agreements apart.
inline constexpr Line k037grudging{"You drive a hard bargain... Agreed.", "Scammer LA 037"};
inline constexpr Line k038{"How do we go about it?", "Scammer LA 038"};
inline constexpr Line k039{"First I need your exact name, as it will stand on the bank account.", "Scammer LA 039"};
// One pointer shared by the three fake names, so their comment cannot differ from one name to
// another.
inline constexpr const char* kFakeNameComment = "Scammer LA 040 fake name";
// The three fake names offered after k039 asks for the name on the account.
inline constexpr Line k040a{"Juan Dollarez", kFakeNameComment};
inline constexpr Line k040b{"Rich E. Moneybags", kFakeNameComment};
inline constexpr Line k040c{"Lotta Cashflow", kFakeNameComment};
inline constexpr Line k041{"Now, an inheritance tax of 1% of the sum must be paid.", "Scammer LA 041"};
// k042when and k042after share the comment "Scammer LA 042" and differ only in text.
inline constexpr Line k042when{"When?", "Scammer LA 042"};
inline constexpr Line k042after{"After we get the money?", "Scammer LA 042"};
inline constexpr Line k043{"The law wants it paid before the transfer.", "Scammer LA 043"};
inline constexpr Line k044{"Can you pay it?", "Scammer LA 044. The person asked is a male."};
inline constexpr Line k045{"I accept. I'll pay it now.", "Scammer LA 045"};
inline constexpr Line k046{"I have no such money, my friend. You must pay it.", "Scammer LA 046"};
inline constexpr Line k047{"I don't have that much money.", "Scammer LA 047"};
inline constexpr Line k048{"No deal. Goodbye.", "Scammer LA 048"};
// Keyed "Scammer LA end" instead of a number, though it sits between 048 and 049.
inline constexpr Line kEnd{"Farewell, my friend. May God bless you.", "Scammer LA end"};
// Three texts share "Scammer LA 049": the scammer's reply and the two short questions.
inline constexpr Line k049wait{"Earn it or take a loan. I will wait as long as it takes.", "Scammer LA 049"};
inline constexpr Line k049what{"What?", "Scammer LA 049"};
inline constexpr Line k049why{"Why?", "Scammer LA 049"};
// Reuses the number 046 with a different comment string from k046's, so it is its own key.
inline constexpr Line k046male{"Ah, I almost forgot the attorney fee.", "Scammer LA 046. Male speaker."};
inline constexpr Line k050{"The claim must be filed by a lawyer.", "Scammer LA 050"};
inline constexpr Line k051{"A good friend of mine does it cheaply.", "Scammer LA 051"};
// Same text and comment note as k063; only the number in the comment differs.
inline constexpr Line k052{"How much?", "Scammer LA 052. How much money."};
inline constexpr Line k053{"I talked him down to only 10%.", "Scammer LA 053. Both persons are male."};
inline constexpr Line k054{"Only?!", "Scammer LA 054"};
// The comment records the gender of the person called mad, which is separate from the number.
inline constexpr Line k055{"Are you mad?", "Scammer LA 055. The person who is mad is male"};
inline constexpr Line k056{"Do not worry, it comes out of my share.", "Scammer LA 056"};
inline constexpr Line k057{"Fine.", "Scammer LA 057"};
inline constexpr Line k058{"I expected nothing less.", "Scammer LA 058, gender unknown"};
inline constexpr Line k059{"But it must be paid first, and I have no such money.", "Scammer LA 059"};
inline constexpr Line k060{"I give up. Give me back my money!", "Scammer LA 060. Gender unknown. You can use: I give up, give me back my money!"};
inline constexpr Line k061{"Now we must bribe a local official.", "Scammer LA 061"};
inline constexpr Line k062{"You forgot that too?!", "Scammer LA 062. Male person forgot."};
inline constexpr Line k063{"How much?", "Scammer LA 063. How much money."};
inline constexpr Line k064{"No less than 40%.", "Scammer LA 064"};
inline constexpr Line k065{"Now the minister of internal affairs must be bribed.", "Scammer LA 065"};
inline constexpr Line k066{"80%.", "Scammer LA 066"};
// The comment notes who has the flight, in the same way k044 notes who is asked.
inline constexpr Line k067{"Thank you, my friend! I must leave now, an urgent flight to a remote island. Goodbye!",
                           "Scammer LA 067. Male person has a flight."};

}  // namespace scammer
