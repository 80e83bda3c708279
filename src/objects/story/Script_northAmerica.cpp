// The North America story's contacts: the father and the mysterious tipster, line by line, and the father's follow-ups.
#include "core/CircularLog.h"
#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/story/Challenge.h"
#include "objects/story/FollowUps.h"
#include "objects/context/GoalIds.h"
#include "objects/story/PhoneContact.h"
#include "objects/story/Region.h"

namespace {

// The same hour-precision helper as in the other region scripts; at(2010, 10, 6, 1) is 01:00 on 6
// October 2010, the tipster's first message.
double at(int year, int month, int day, int hour) { return static_cast<double>(makeTime(year, month, day, hour, 0, 0)); }

// Stores a reminder date and its translated text on one message node; the text is translated
// without a context note. Because both fields are plain assignments, a second call on the same
// node replaces the first, so each node holds at most one reminder.
void remind(PhoneMessage* node, double date, const char* text) {
  node->reminderDate = date;
  node->reminderText = translate(text);
}

}  // namespace

// Builds the father and the tipster, in that order, from one asset manager; the list takes
// ownership of both. The father's first talk is open from the start, while the tipster is inactive
// until his first scheduled message.
void setupNorthAmericaContacts(ContactList& contacts, AssetManager* assets) {
  TRACE("setupNorthAmericaContacts");
  auto father = std::make_unique<PhoneContact>(assets);
  father->setupDad();
  contacts.push_back(std::move(father));
  auto tipster = std::make_unique<PhoneContact>(assets);
  tipster->setupFutureMe();
  contacts.push_back(std::move(tipster));
}

// Builds two threads. The first is pushed into history at once and wired by hand with reply and
// from, so that each choice leads back into a shared line. The second is scheduled and written as
// a plain run of plyr and npc calls.
void PhoneContact::setupDad() {
  TRACE("PhoneContact::setupDad");
  name = translate("Pops", "father, dad, pop, papa");
  atlas = "pack.png";
  image = "phone/pops";

  // Thread 1: the start-up cash and the first goal; there from the start.
  const char* d01 = "Story. Father and son/daughter dialogue 01";
  const char* d02 = "Story. Father and son/daughter dialogue 02";
  const char* d02b = "Story. Father and son/daughter dialogue 02b";
  const char* d03 = "Story. Father and son/daughter dialogue 03. Get some bitcoin";
  const char* d04 = "Story. Father and son/daughter dialogue 04. Get some bitcoin";
  const char* d05 = "Story. Father and son/daughter dialogue 05. Get some bitcoin";
  PhoneMessage* n1 = npc_start(translate("Hey kiddo, do you have a sec?", "Story. Father and son/daughter dialogue 01. Sec = second"));
  history.push_back(n1);
  PhoneMessage* n2 = reply(n1, translate("Sure, Dad.", d01));
  PhoneMessage* n3 = reply(n1, translate("Hi Pops, what's going on?", d01));
  PhoneMessage* n4 = reply(n1, translate("Sup?", "Story. Father and son/daughter dialogue 01, short for What's up"));
  // All three greetings, n2 to n4, are attached to the same question, so the choice of greeting
  // changes nothing that follows.
  PhoneMessage* n5 = npc_start(translate("I heard about a new digital currency that will change the world. Can you guess its name?", d02))->from(n2, n3, n4);
  PhoneMessage* n6 = reply(n5, translate("Bitcoin?", d02));
  PhoneMessage* n7 = reply(n5, translate("B-Money?", "Story. Father and son/daughter dialogue 02, B-Money is a currency that failed before bitcoin"));
  PhoneMessage* n8 = reply(n5, translate("Digicash?", "Story. Father and son/daughter dialogue 02, Digicash was a currency that failed before bitcoin"));
  // The Bitcoin answer gets praise (n9) and the two failed currencies get a correction (n10). Both
  // answers then join again at n11.
  PhoneMessage* n9 = npc_start(translate("Yes, that's the one! You know your stuff.", "Story. Father and son/daughter dialogue 02b. ONE = digital currency"))->from(n6);
  PhoneMessage* n10 = npc_start(translate("No, that one failed years ago. This one is called Bitcoin.", d02b))->from(n7, n8);
  PhoneMessage* n11 = npc_start(translate("We should start a business with it. How can one get some Bitcoin?",
                                          "Story. Father and son/daughter dialogue 02b. Gender not known, you can use: How WE can get..."))->from(n9, n10);
  PhoneMessage* n12 = reply(n11, translate("We could buy some.", d03));
  PhoneMessage* n13 = reply(n11, translate("We could mine it.", d03));
  // Buying leads to the cash offer and then to the mining question (n14, n15). Mining leads
  // straight to n16.
  PhoneMessage* n14 = npc_start(translate("I can give you some cash to buy it with.", "Story. Father and son/daughter dialogue 04. Get some bitcoin. Person speaking is male."))->from(n12);
  PhoneMessage* n15 = npc_start(translate("But I've also heard about mining. How does that work?", "Story. Father and son/daughter dialogue 04. Get some bitcoin. Person speaking is male."))->from(n14);
  PhoneMessage* n16 = npc_start(translate("Mining? How does that work?", d04))->from(n13);
  // n17 is added under n15 and also attached to n16, so both routes reach the same explanation.
  PhoneMessage* n17 = reply(n15, translate("A PC solves math puzzles and gets paid in Bitcoin. We would need a PC.", d04))->from(n16);
  PhoneMessage* n18 = npc_start(translate("Do you need one of those expensive gaming graphics cards?", d05))->from(n17);
  PhoneMessage* n19 = reply(n18, translate("Yes, the most expensive one. (lie)", "Story. Father and son/daughter dialogue 05. Talking about buying an expensive graphics card, this option is telling a lie"));
  PhoneMessage* n20 = reply(n18, translate("No, only processors can mine for now. (truth)", d05));
  PhoneMessage* n21 = reply(n18, translate("Graphics cards can come later. (truth)", d05));
  // Lying or telling the truth about graphics cards makes no difference, because all three options
  // are attached to n22. The same holds for the savings answers at n25.
  PhoneMessage* n22 = npc_start(translate("Do you have any savings?", "Story. Father and son/daughter dialogue 05. Savings = saved money"))->from(n19, n21, n20);
  PhoneMessage* n23 = reply(n22, translate("None left. (lie)", "Story. Father and son/daughter dialogue 05. Talk about savings"));
  PhoneMessage* n24 = reply(n22, translate("A couple of thousand. (truth)", "Story. Father and son/daughter dialogue 05. Talk about savings"));
  PhoneMessage* n25 = npc_start(translate("A serious business needs a lot of money.", "Story. Father and son/daughter dialogue 05. Talk about money"))->from(n23, n24);
  PhoneMessage* n26 = npc_start(translate("Here is some cash to start with. Much more will follow once you mine your first Bitcoin.", d05))->from(n25);
  // money, challenge and the last npc_start are chained through their returned pointers, in this
  // order: 2,000 in cash, then goalMineOneBitcoin, then the good-luck line. setupDadChallenge2
  // opens with congratulations on that first coin.
  PhoneMessage* n27 = money(n26, 2000);
  PhoneMessage* n28 = challenge(n27, goalMineOneBitcoin);
  npc_start(translate("Good luck!", "Story. Father and son/daughter dialogue 05."))->from(n28);
  plyr(translate("Thanks, I'll set up the hardware right away.", "Story. Father and son/daughter dialogue 05. IT = setting up hardware"));

  // Thread 2: graphics cards, racks, heat and dust.
  const char* gpu = "Pops GPU dialogue";
  PhoneMessage* n31 = npc_start(translate("Did you see the news?", gpu));
  // Scheduled for 10:00 on 21 October 2010, fifteen days after the tipster's first message.
  schedule(at(2010, 10, 21, 10), n31);
  plyr(translate("Which news?", gpu));
  plyr(translate("Yes, I did.", "Pops GPU dialogue. Confirms to have heard news."));
  npc(translate("Three graphics cards in one PC earn about 100 dollars a day!", gpu));
  plyr(translate("Wow, really?", gpu));
  plyr(translate("I knew that already.", gpu));
  npc(translate("To be serious about it you will need several of those PCs.", gpu));
  plyr(translate("How many?", gpu));
  // The number options are literals and are not passed to translate.
  plyr("3?");
  plyr("5?");
  PhoneMessage* n41 = npc(translate("Rather a dozen.", gpu));
  // goalGettingSerious is tied to the dozen line. The rest of this thread is advice about racks,
  // heat, noise and dust that comes after the goal.
  challenge(n41, goalGettingSerious);
  plyr(translate("Where do I put them all?", gpu));
  plyr(translate("Setting them all up is a nuisance.", gpu));
  npc(translate("Stack them in a rack or an open frame.", gpu));
  plyr(translate("Won't the top rows be hard to reach?", gpu));
  npc(translate("Use shelves; they keep the lower rows within reach.", gpu));
  plyr(translate("What about the heat?", gpu));
  npc(translate("Pick the cases carefully and buy an air conditioner.", gpu));
  plyr(translate("And the noise?", gpu));
  npc(translate("Rent bigger premises and keep the mining apart.", gpu));
  plyr(translate("How do I know where the hot air goes?", gpu));
  npc(translate("The arrows on a rack show where the hot air blows out.", gpu));
  plyr(translate("Anything else?", gpu));
  npc(translate("Don't put a rack against a wall, or the heat cannot escape.", gpu));
  plyr(translate("Thanks, Dad.", gpu));
  npc(translate("I've been reading up on mining myself.", "Pops GPU dialogue (male)"));
  plyr(translate("What else did you learn?", "Pops GPU dialogue (the person getting asked is male)"));
  npc(translate("Dust wears the equipment out. You have to keep it under control.", gpu));
  plyr(translate("I'll change the carpets.", gpu));
  plyr(translate("I'll use enclosed racks.", gpu));
  plyr(translate("I'll buy cases with filters.", gpu));
  plyr(translate("I'll put in better floors.", gpu));
  npc(translate("Any of these works. Just watch the dust.", gpu));
}

// Four threads on an inactive contact, each with its own scheduled start. Several tips carry
// reminders dated weeks after the message that gives them, set for the buy or sell day itself.
void PhoneContact::setupFutureMe() {
  TRACE("PhoneContact::setupFutureMe");
  name = translate("Mysterious Tipster", "person who sends buy/sell tips");
  atlas = "pack.png";
  image = "phone/anon";
  active = false;

  // Thread 1: the first tip.
  const char* tip = "Mysterious Tipster dialogue";
  PhoneMessage* n1 = npc_start(translate("Bitcoin is going up. Buy now and sell at the peak on 8 November.", tip));
  // The reminder falls 33 days after the message: from 6 October to 8 November 2010, both at
  // 01:00.
  remind(n1, at(2010, 11, 8, 1), "The Mysterious Tipster said that Bitcoin would peak and it would be a good time to sell today.");
  schedule(at(2010, 10, 6, 1), n1);
  plyr(translate("Yeah, right.", tip));
  plyr(translate("Who is this?", tip));
  plyr(translate("Where did you get my number?", tip));
  npc(translate("No time to explain. Just do it.", tip));

  // Thread 2: the second tip and the proof.
  PhoneMessage* n6 = npc_start(translate("The price will triple. Buy 100k on 19 January and sell on 12 February.", tip));
  // This thread needs two dates, so the buy reminder sits on n6 and the sell reminder on n8. 19
  // January and 12 February 2011 are 12 and 36 days after the 7 January send date.
  remind(n6, at(2011, 1, 19, 1), "The Mysterious Tipster said to buy Bitcoin today.");
  schedule(at(2011, 1, 7, 15), n6);
  plyr(translate("Who are you?", tip));
  PhoneMessage* n8 = npc(translate("I am you, from the future.", tip));
  remind(n8, at(2011, 2, 12, 1), "The Mysterious Tipster said to sell Bitcoin today.");
  plyr(translate("I don't believe it.", tip));
  plyr(translate("Prove it.", tip));
  npc(translate("How could I prove it?", tip));
  plyr(translate("Tell me something only I know.", tip));
  PhoneMessage* n13 = npc(translate("Here it is:", tip));
  // n13 is kept only to pass it to secret.
  secret(n13);
  plyr(translate("How did you know that?", tip));
  npc(translate("Because I am you.", tip));
  npc(translate("I'll get back in touch once my memories settle.", tip));

  // Thread 3: the third tip and the message machine.
  const char* tip3 = "Mysterious Tipster dialogue3";
  PhoneMessage* n18 = npc_start(translate("I'm back.", tip3));
  // Starts on 12 April 2011. Its sell reminder sits on the second message, n19, which names the 9
  // June date, 58 days later.
  schedule(at(2011, 4, 12, 10), n18);
  PhoneMessage* n19 = npc(translate("The price will go through the roof. Buy 100k now and sell on 9 June.", tip3));
  remind(n19, at(2011, 6, 9, 1), "The Mysterious Tipster said tha Bitcoin price would go through to roof today.");
  plyr(translate("How are you sending these messages?", tip3));
  npc(translate("With a Tachyonic Antitelephone.", tip3));
  plyr(translate("A tachyonic what?", tip3));
  plyr(translate("Antitelephone?", tip3));
  npc(translate("It uses particles faster than light. Others built it, not me.", tip));
  plyr(translate("How can you read my replies without one?",
                 "Mysterious Tipster dialogue3. One = special communication device called Tachyonic Antitelephone."));
  PhoneMessage* n26 = npc(translate("I can't. I remember what I typed back then. That's why only you can be reached.", tip3));
  reply(n26, translate("Where did the technology come from?", tip3));
  reply(n26, translate("Why does nobody else get such messages?", tip3));
  npc(translate("I grew bored of money.", tip3));
  npc(translate("So I funded physics research to build a time machine.", tip3));
  npc(translate("Only my company knows about it.", tip3));
  plyr(translate("Why message the past if you're rich?", tip3));
  npc(translate("It's a test.", tip));
  plyr(translate("A test of the messaging?", tip3));
  plyr(translate("A test of changing the past?", tip3));
  npc(translate("The scientists wanted more simulations.", tip3));
  PhoneMessage* n37 = npc(translate("But I took over the lab for a real test.", tip3));
  reply(n37, translate("Why coin tips?", tip3));
  reply(n37, translate("Why the rush?", tip3));
  PhoneMessage* n40 = npc(translate("I started too late, and I need both of us rich sooner.", tip3));
  PhoneMessage* n41 = reply(n40, translate("Great idea!", tip3));
  PhoneMessage* n42 = reply(n40, translate("I'm not sure about my future self.", tip3));
  // n41 and n42 get separate answers: doubting gets the regret line, and agreeing gets the line
  // about mixing memories.
  npc_start(translate("You'll regret missing this chance.", tip3))->from(n42);
  npc(translate("My memories are mixing again. Later.", tip3))->from(n41);

  // Thread 4: the research goal behind the deadline.
  const char* tip4 = "Mysterious Tipster dialogue4";
  PhoneMessage* n45 = npc_start(translate("We are in serious trouble.", tip4));
  // Scheduled for 10:00 on 2 May 2011, which is earlier than thread 3's 9 June reminder.
  schedule(at(2011, 5, 2, 10), n45);
  plyr(translate("What's up?", tip4));
  npc(translate("Something went badly wrong.", tip4));
  plyr(translate("Obviously.", "Mysterious Tipster dialogue4. He/she/they knew it would happen. You can use the word: Obvious"));
  plyr(translate("That was expected.",
                 "Mysterious Tipster dialogue4. Would do something bad. Gender is not known. Instead, you can use something like: That was expected."));
  plyr(translate("What happened?", "Mysterious Tipster dialogue4. Can be either gender. You can use: What happened?"));
  npc(translate("The lab found out that the messages could be disastrous.", tip4));
  plyr(translate("Like what?", tip4));
  plyr(translate("I'm listening.", tip4));
  npc(translate("If you fail to fund the discovery, a paradox will destroy space-time.", tip4));
  plyr(translate("Space-time what?", tip4));
  plyr(translate("A paradox?", tip4));
  plyr(translate("Sounds like nonsense.", tip4));
  npc(translate("You must repeat my path, or the universe ends.", tip4));
  plyr(translate("What must I do?", tip4));
  plyr(translate("How?", tip4));
  PhoneMessage* n61 = npc(translate("Earn money, hire physicists and use your rigs to discover the Tachyonic Antitelephone.", tip4));
  // The deadline named a few lines below exists only in the dialogue text; this function sets no
  // date for it.
  challenge(n61, goalDiscoverTelegraph);
  plyr(translate("Sounds easy.", tip4));
  plyr(translate("Is this a joke?", tip4));
  npc(translate("Do it before 10:00 on 3 March 2015, or it's game over.", tip4));
  plyr(translate("Fine, I'll do it.", tip4));
  plyr(translate("This is annoying.", tip4));
  plyr(translate("Whatever.", tip4));
  npc(translate("I won't write again. Good luck.", tip4));
}

// --- The father's follow-ups, each started by the completion of one of his goals ---

void setupDadChallenge2(PhoneContact& father) {
  // Appends the father's follow-up talk: it writes an info line to the app log, links a new
  // conversation, pays 8,000 and then hands out goalLearnLinux and goalOverclocking one after the
  // other.
  TRACE("setupDadChallenge2");
  gAppLog << "INFO: Setting up Dad Challenge 2";
  gAppLog.commitLine();
  const char* d06 = "Story. Father and son/daughter dialogue 06";
  const char* d06stop = "Story. Father and son/daughter dialogue 06.";
  PhoneMessage* n1 = father.npc_start(translate("Congratulations on mining your first BTC!", d06));
  father.linkConversation(n1);
  PhoneMessage* n2 = father.reply(n1, translate("It was easy.", d06));
  PhoneMessage* n3 = father.reply(n1, translate("So, about that money...", d06));
  // Both n2 and n3 lead to the reward, so the cash does not depend on asking for it.
  PhoneMessage* n4 = father.npc_start(translate("Here is your reward.", d06stop))->from(n3, n2);
  PhoneMessage* n5 = father.money(n4, 8000);
  PhoneMessage* n6 = father.reply(n5, translate("I need more.", d06));
  PhoneMessage* n7 = father.reply(n5, translate("What's next?", d06));
  PhoneMessage* n8 = father.npc_start(translate("Better skills make the money go further.", d06))->from(n6, n7);
  PhoneMessage* n9 = father.npc_start(translate("Linux costs nothing and needs less memory. Learn to install it.", d06))->from(n8);
  // The two goals are chained through their returned nodes, Linux first. The next line tells the
  // player that the order of research is free; setupDadAfterLinux and setupDadAfterOverclock each
  // link their own follow-up.
  PhoneMessage* n10 = father.challenge(n9, goalLearnLinux);
  PhoneMessage* n11 = father.npc_start(translate("Overclocking gets more out of your hardware.", d06))->from(n10);
  PhoneMessage* n12 = father.challenge(n11, goalOverclocking);
  PhoneMessage* n13 = father.npc_start(translate("More money once you have researched both. You choose the order.", d06))->from(n12);
  PhoneMessage* n14 = father.reply(n13, translate("How do I research?", d06));
  PhoneMessage* n15 = father.reply(n13, translate("I'm on it.", d06));
  PhoneMessage* n16 = father.npc_start(translate("Buy the desk with monitor, keyboard and mouse sold as 'Workstation' in the shop, and put a PC on it.",
                                                 d06))->from(n14);
  PhoneMessage* n17 = father.reply(n16, translate("Anything else?", d06));
  PhoneMessage* n18 = father.npc_start(translate("One thing I forgot.", d06))->from(n17, n15);
  father.npc_start(translate("One PC can mine and research at once, if you can bear its noise and heat.", d06))->from(n18);
}

// founderHasSkill chooses the wording and the number of answers: three when the founder learned
// Linux, two when someone was hired. Both branches end in the same 3,000 reward.
void setupDadAfterLinux(PhoneContact& father, bool founderHasSkill) {
  TRACE("setupDadAfterLinux");
  const char* d07 = "Story. Father and son/daughter dialogue 07";
  const char* d07stop = "Story. Father and son/daughter dialogue 07.";
  PhoneMessage* opening = nullptr;
  // Slots that are not filled stay nullptr. In the hired branch options[2] is never set and is
  // passed to from as nullptr.
  PhoneMessage* options[3] = {nullptr, nullptr, nullptr};
  if (founderHasSkill) {
    opening = father.npc_start(translate("You learned to install Linux yourself. Great!", d07));
    father.linkConversation(opening);
    options[0] = father.reply(opening, translate("It was fun.", d07));
    options[1] = father.reply(opening, translate("Linux is great.", d07));
    options[2] = father.reply(opening, translate("Could I have some cash?", d07));
  } else {
    opening = father.npc_start(translate("You hired someone who can install Linux. Fine.", d07));
    father.linkConversation(opening);
    options[0] = father.reply(opening, translate("I didn't like it.", d07));
    options[1] = father.reply(opening, translate("WinOS is much easier.", d07));
  }
  PhoneMessage* reward = father.npc_start(translate("Here is your reward.", d07stop))->from(options[0], options[1], options[2]);
  PhoneMessage* cash = father.money(reward, 3000);
  father.npc_start(translate("Good luck!", d07stop))->from(cash);
}

// Same shape as setupDadAfterLinux: founderHasSkill chooses the opening and its two answers, and
// both branches join at the 2,000 reward. The talk then hands out goalBasicManagement and
// goalScoutingExpert, in that order.
void setupDadAfterOverclock(PhoneContact& father, bool founderHasSkill) {
  TRACE("setupDadAfterOverclock");
  const char* d08 = "Story. Father and son/daughter dialogue 08";
  PhoneMessage* n1 = nullptr;
  PhoneMessage* n2 = nullptr;
  PhoneMessage* n3 = nullptr;
  if (founderHasSkill) {
    n1 = father.npc_start(translate("You have mastered overclocking!", d08));
    father.linkConversation(n1);
    n2 = father.reply(n1, translate("Easy peasy, lemon squeezy.", d08));
    n3 = father.reply(n1, translate("Piece of cake, no mistake.", d08));
  } else {
    n1 = father.npc_start(translate("You found someone else to do the overclocking. Not what I expected, but fine.",
                                    "Story. Father and son/daughter dialogue 08. Person speaking this is male. The other person can be any gender."));
    father.linkConversation(n1);
    n2 = father.reply(n1, translate("I can't be bothered with the details.", d08));
    n3 = father.reply(n1, translate("I'll learn other skills instead.", d08));
  }
  PhoneMessage* n4 = father.npc_start(translate("Here is the reward I promised.", "Story. Father and son/daughter dialogue 08. Person speaking is male."))
                         ->from(n2, n3);
  PhoneMessage* n5 = father.money(n4, 2000);
  // Attached to n5 through from, so this explanation comes after the cash.
  father.npc_start(translate("You can overclock CPUs and GPUs now. They wear out faster, but you must replace hardware anyway as the "
                             "global hash rate grows.",
                             "Story. Father and son/daughter dialogue 08."))
      ->from(n5);
  father.plyr(translate("Any more challenges for me?", d08));
  PhoneMessage* n8 = father.npc(translate("A big business needs skilled employees.", d08));
  father.challenge(n8, goalBasicManagement);
  father.plyr(translate("How do I find them?", d08));
  PhoneMessage* n11 = father.npc(translate("Research scouting. An expert recruiter can hire experts in other fields.", d08));
  father.challenge(n11, goalScoutingExpert);
  father.plyr(translate("Why not learn everything myself?", d08));
  father.npc(translate("Nobody can. Expert skills take very long to learn.", d08));
}

// Links a linear talk whose only reward is 1,000 in cash, given on the line after the player's
// complaints.
void setupDadAfterRack(PhoneContact& father) {
  TRACE("setupDadAfterRack");
  const char* rack = "Story about Rack";
  PhoneMessage* n1 = father.npc_start(translate("36 GPUs mining in one rack! You did it.", rack));
  father.linkConversation(n1);
  father.plyr(translate("Finally.", rack));
  father.plyr(translate("It was easy.", rack));
  father.plyr(translate("Where's my reward?", rack));
  father.npc(translate("You don't need a reward. Those GPUs will earn you plenty.", rack));
  father.plyr(translate("Do you mean it?", rack));
  father.plyr(translate("That's disappointing.", rack));
  PhoneMessage* n8 = father.npc(translate("Oh, all right. Here's a little something.", rack));
  father.money(n8, 1000);
  father.npc(translate("Cheer up, it's a great start.", rack));
  father.npc(translate("The most interesting part is still ahead.", rack));
}
