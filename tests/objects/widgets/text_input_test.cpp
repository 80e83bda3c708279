// Text input: typing and limits, Backspace on multi-byte text, validation, accept, cancel and the target's life.
#include "objects/widgets/TextInput.h"
#include "objects/widgets/WidgetSounds.h"

#include "core/Storage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
// Records sounds and text-input switches through the global observers while it lives. The
// destructor unhooks them so no later widget calls into a probe that is gone.
struct Probe {
  std::vector<WidgetSound> sounds;
  std::vector<bool> textInput;
  Probe() {
    gWidgetSoundObserver = [this](WidgetSound s) { sounds.push_back(s); };
    gWidgetTextInputObserver = [this](bool on) { textInput.push_back(on); };
  }
  ~Probe() {
    gWidgetSoundObserver = nullptr;
    gWidgetTextInputObserver = nullptr;
  }
};

// Owns the edited string; its token lets the entry notice when the owner is destroyed.
struct Owner {
  LifeToken token;
  std::string name = "old";
};
}  // namespace

TEST(TextInput, StartResetsTheDialog) {
  Probe probe;
  Owner owner;
  TextInput input;
  input.leftButton("Random", [](TextInput&) {});
  input.maxLength = 500;
  input.minLength = 2;
  input.cancellable = false;
  input.validate = [](const std::string&) { return std::string("no"); };
  // start resets what earlier use changed: it hides the left button, sets the length limits back
  // to 0 and 70 letters, allows cancelling and makes validation accept everything. It also turns
  // text input on exactly once.
  input.start("Name?", TextTarget(owner.name, owner.token), "OK", "abc");
  EXPECT_TRUE(input.active);
  EXPECT_EQ(input.text, "abc");
  EXPECT_FALSE(input.hasLeftButton);
  EXPECT_EQ(input.leftLabel, "Random");  // kept until replaced
  EXPECT_EQ(input.maxLength, 70);
  EXPECT_EQ(input.minLength, 0);
  EXPECT_TRUE(input.cancellable);
  EXPECT_EQ(input.validate("x"), "");
  EXPECT_EQ(probe.textInput, (std::vector<bool>{true}));
}

TEST(TextInput, TypingAndLimits) {
  struct Case {
    const char* what;
    std::string initial;
    std::vector<std::string> typed;
    std::string result;
    int length;
    const char* status;
  };
  const std::string sixtyNine(69, 'a');
  // The limit is 70 letters, not bytes. The input that crosses it is cut at the last whole letter,
  // and the rest, later typing included, is dropped with "Limit reached." An incomplete trailing
  // sequence in typed text is left out, while invalid bytes already in the text count one letter
  // each. Every typed input clicks, even one that adds nothing.
  const Case cases[] = {
      {"typing appends", "", {"a", "bc"}, "abc", 3, ""},
      {"the input that passes the limit is cut there", sixtyNine, {"xyz", "q"}, sixtyNine + "x", 70, "Limit reached."},
      {"the cut keeps whole letters", sixtyNine, {"\xC3\xA9\xC3\xA9"}, sixtyNine + "\xC3\xA9", 70, "Limit reached."},
      {"multi-byte letters count once", "", {"\xC3\xA9\xC3\xA9"}, "\xC3\xA9\xC3\xA9", 2, ""},
      {"a typed half letter is left out", "", {"a\xC3"}, "a", 1, ""},
      {"invalid UTF-8 already there counts bytes", "\xC3", {}, "\xC3", 1, ""},
  };
  for (const Case& c : cases) {
    Probe probe;
    TextInput input;
    input.start("?", TextTarget(), "OK", c.initial);
    for (const std::string& t : c.typed) input.addText(t);
    EXPECT_EQ(input.text, c.result) << c.what;
    EXPECT_EQ(input.getLength(), c.length) << c.what;
    EXPECT_EQ(input.statusMessage(), c.status) << c.what;
    EXPECT_EQ(probe.sounds.size(), c.typed.size()) << c.what;  // one click per typed input
  }
  Probe probe;
  TextInput input;
  // Typing nothing makes no sound.
  input.addText("");
  EXPECT_TRUE(probe.sounds.empty());
}

// A pasted or composed text past the limit would be saved as a name the save file's writer refuses: every later
// save would fail. The entry holds at most what the writer takes, cut between whole letters.
TEST(TextInput, NoEntryHoldsMoreThanTheSaveFileTakesForOneText) {
  struct Case {
    const char* what;
    std::string typed;
    size_t bytes;
  };
  const std::string fourByteLetter = "\xF0\x9F\x98\x80";
  std::string letters;
  for (int i = 0; i < 1100; i++) letters += fourByteLetter;
  // One-byte letters stop exactly at the stored-text limit. Four-byte letters stop at 1023 whole
  // letters, 4092 bytes.
  const Case cases[] = {
      {"one byte letters", std::string(5000, 'a'), Storage::kMaxStringLength},
      {"four byte letters stop on a whole letter", letters, 1023 * 4},
  };
  for (const Case& c : cases) {
    TextInput input;
    input.start("?", TextTarget(), "OK", "");
    // The letter limit is lifted so that the byte limit of one stored text is what cuts.
    input.maxLength = 100000;
    input.addText(c.typed);
    EXPECT_EQ(input.text.size(), c.bytes) << c.what;
    EXPECT_GE(input.getLength(), 0) << c.what << ": the cut text is valid UTF-8";
    // Typing at the byte limit must not push past it.
    input.addText("b");
    EXPECT_LE(input.text.size(), Storage::kMaxStringLength) << c.what;
    // What the entry holds, the save file takes.
    Storage tree;
    tree.setString("name", input.text);
    std::string file;
    EXPECT_TRUE(tree.saveToMemory(file)) << c.what;
  }
}

TEST(TextInput, Backspace) {
  struct Case {
    std::string before;
    SDL_Keycode key;
    std::string after;
  };
  // Backspace and Delete both remove the whole last letter, or one byte when the tail is not valid
  // UTF-8. Each plays the cancel sound, even on empty text.
  const Case cases[] = {
      {"abc", SDLK_BACKSPACE, "ab"},
      {"ab\xC3\xA9", SDLK_BACKSPACE, "ab"},       // both bytes of the last letter
      {"a\xE2\x82\xAC", SDLK_DELETE, "a"},        // Delete removes the last letter too
      {"x", SDLK_BACKSPACE, ""},
      {"", SDLK_BACKSPACE, ""},
      {"ab\xC3", SDLK_BACKSPACE, "ab"},           // invalid UTF-8: one byte
      {"abc", SDLK_a, "abc"},                     // other keys do nothing
  };
  for (const Case& c : cases) {
    Probe probe;
    TextInput input;
    input.start("?", TextTarget(), "OK", c.before);
    input.onKeyDown(c.key);
    EXPECT_EQ(input.text, c.after);
    if (c.key == SDLK_a) {
      EXPECT_TRUE(probe.sounds.empty());
    } else {
      EXPECT_EQ(probe.sounds, (std::vector<WidgetSound>{WidgetSound::ButtonCancel}));
    }
  }
}

TEST(TextInput, AcceptValidationAndCancel) {
  struct Case {
    const char* what;
    std::string text;
    int minLength;
    bool rejectAll;
    bool cancellable;
    SDL_Keycode key;
    bool activeAfter;
    std::string targetAfter;
    int accepted;
    std::vector<WidgetSound> sounds;
  };
  // Accepting writes the text into the target, calls onAccept once and closes the entry. A refused
  // accept plays the same place sound but keeps the entry open and the target unchanged, and a
  // two-byte letter counts as one against minLength 2. Escape closes without writing, and does
  // nothing, silently, when cancelling is off.
  const Case cases[] = {
      {"Return accepts", "Ann", 0, false, true, SDLK_RETURN, false, "Ann", 1, {WidgetSound::ObjectPlace}},
      {"keypad Enter accepts", "Ann", 0, false, true, SDLK_KP_ENTER, false, "Ann", 1, {WidgetSound::ObjectPlace}},
      {"too short", "A", 2, false, true, SDLK_RETURN, true, "old", 0, {WidgetSound::ObjectPlace}},
      {"one two-byte letter is still too short", "\xC3\xA9", 2, false, true, SDLK_RETURN, true, "old", 0,
       {WidgetSound::ObjectPlace}},
      {"validation refuses", "Ann", 0, true, true, SDLK_RETURN, true, "old", 0, {WidgetSound::ObjectPlace}},
      {"Escape cancels", "Ann", 0, false, true, SDLK_ESCAPE, false, "old", 0, {WidgetSound::WindowClose}},
      {"Escape does nothing when not cancellable", "Ann", 0, false, false, SDLK_ESCAPE, true, "old", 0, {}},
  };
  for (const Case& c : cases) {
    Probe probe;
    Owner owner;
    TextInput input;
    int accepted = 0;
    input.start("?", TextTarget(owner.name, owner.token), "OK", c.text);
    // These are set after start because start resets them.
    input.minLength = c.minLength;
    input.cancellable = c.cancellable;
    input.onAccept = [&accepted](const std::string&) { ++accepted; };
    if (c.rejectAll) input.validate = [](const std::string&) { return std::string("Name taken."); };
    input.onKeyDown(c.key);
    EXPECT_EQ(input.active, c.activeAfter) << c.what;
    EXPECT_EQ(owner.name, c.targetAfter) << c.what;
    EXPECT_EQ(accepted, c.accepted) << c.what;
    EXPECT_EQ(probe.sounds, c.sounds) << c.what;
  }
}

TEST(TextInput, StatusMessages) {
  TextInput input;
  input.start("?", TextTarget(), "OK", "");
  input.minLength = 2;
  // With minLength 2, empty text shows no complaint, yet save still refuses to close.
  EXPECT_EQ(input.statusMessage(), "");  // nothing typed yet: no complaint, and nothing to accept
  input.save();
  EXPECT_TRUE(input.active);
  input.text = "A";
  EXPECT_EQ(input.statusMessage(), "Not enough characters.");
  input.text = "Ann";
  input.validate = [](const std::string& t) { return t == "Ann" ? std::string("Name taken.") : std::string(); };
  EXPECT_EQ(input.statusMessage(), "Name taken.");
  input.text = "Bob";
  EXPECT_EQ(input.statusMessage(), "");
  // maxLength 3 equals the current length, which already counts as at the limit.
  input.maxLength = 3;
  EXPECT_EQ(input.statusMessage(), "Limit reached.");  // the limit still allows accepting
  input.save();
  EXPECT_FALSE(input.active);
}

// A refused entry says why in its status line: at the length limit the check's reason wins over "Limit
// reached.", and an empty field that Return refused tells its shortfall. The accept button's refusal is the same.
TEST(TextInput, ARefusedEntrySaysWhy) {
  struct Case {
    const char* what;
    std::string text;
    int minLength;
    const char* status;
  };
  const std::string seventyNines(70, '9');
  // Seventy nines fill the 70-letter limit, and the check refuses anything over 7 bytes. After
  // Return, the check's reason replaces "Limit reached."
  const Case cases[] = {
      {"seventy nines in an entry whose check refuses them", seventyNines, 1, "Value too high."},
      {"an empty entry that needs a letter", "", 1, "Not enough characters."},
  };
  for (const Case& c : cases) {
    TextInput input;
    input.start("?", TextTarget(), "OK", "");
    input.minLength = c.minLength;
    input.validate = [](const std::string& t) { return t.size() > 7 ? std::string("Value too high.") : std::string(); };
    input.addText(c.text);
    input.onKeyDown(SDLK_RETURN);
    EXPECT_TRUE(input.active) << c.what;
    EXPECT_EQ(input.statusMessage(), c.status) << c.what;
    // refusal gives the same reason the status line shows after a refused accept.
    EXPECT_EQ(input.refusal(), c.status) << c.what;
    input.start("?", TextTarget(), "OK", "");
    EXPECT_EQ(input.statusMessage(), "") << c.what << ": a new entry starts without a complaint";
  }
  TextInput input;
  input.start("?", TextTarget(), "OK", "");
  input.addText(seventyNines);
  // Without an accept, a full text only reports the limit and gives no refusal.
  EXPECT_EQ(input.statusMessage(), "Limit reached.") << "a full text the entry takes";
  EXPECT_EQ(input.refusal(), "");
  // Once the field changes, an empty one asks for nothing again until the next accept.
  input.start("?", TextTarget(), "OK", "");
  input.minLength = 1;
  input.onKeyDown(SDLK_RETURN);
  EXPECT_EQ(input.statusMessage(), "Not enough characters.");
  input.addText("5");
  input.onKeyDown(SDLK_BACKSPACE);
  // Editing the field clears the shortfall complaint, even though the text is empty again.
  EXPECT_EQ(input.statusMessage(), "");
  input.onKeyDown(SDLK_KP_ENTER);
  EXPECT_EQ(input.statusMessage(), "Not enough characters.");
}

TEST(TextInput, TargetDeletedWhileOpen) {
  Probe probe;
  TextInput input;
  int accepted = 0;
  {
    auto owner = std::make_unique<Owner>();
    // The owner and its string go at the end of this block while the entry still points at the
    // string.
    input.start("?", TextTarget(owner->name, owner->token), "OK", "new");
    input.onAccept = [&accepted](const std::string&) { ++accepted; };
    // The owner forgets to stop the entry before it goes.
  }
  input.save();  // must not write into the freed string (ASan would catch it)
  // save finds the owner's token expired, closes the entry and skips onAccept.
  EXPECT_FALSE(input.active);
  EXPECT_EQ(accepted, 0);

  auto owner = std::make_unique<Owner>();
  input.start("?", TextTarget(owner->name, owner->token), "OK", "new");
  // forgetTarget answers true only for the string the entry edits; nullptr matches nothing.
  EXPECT_FALSE(input.forgetTarget(nullptr));
  EXPECT_TRUE(input.forgetTarget(&owner->name));  // the rule: the deleter stops the entry first
  owner.reset();
  EXPECT_FALSE(input.active);
  // The target's variable is cleared so nothing can write through it after the owner goes.
  EXPECT_EQ(input.target.variable, nullptr);
}

TEST(LifeToken, CopyIsANewTarget) {
  auto a = std::make_unique<LifeToken>();
  LifeWatch watchA = a->watch();
  // A copied token has its own lifetime, so destroying the original expires only the watches taken
  // from it.
  LifeToken b(*a);
  a.reset();
  EXPECT_TRUE(watchA.expired());
  EXPECT_FALSE(b.watch().expired());
  // A default LifeWatch watches nothing and reports expired.
  EXPECT_TRUE(LifeWatch().expired());
}

#include "objects/widgets/WorldOverlays.h"

TEST(TextInputDialog, Layout) {
  struct Case {
    const char* what;
    TextInputMeasures m;
    int wrap;
    SDL_Rect dialog;
    SDL_Rect field;
    SDL_Rect accept;
  };
  TextInputMeasures base;
  base.promptWidth = 200;
  base.promptHeight = 20;
  base.fieldTextWidth = 30;
  base.fieldTextHeight = 18;
  base.textEmpty = false;
  base.acceptWidth = 40;
  base.acceptHeight = 16;
  TextInputMeasures empty = base;
  empty.textEmpty = true;
  TextInputMeasures wide = base;
  wide.promptWidth = 500;
  TextInputMeasures status = base;
  status.hasStatus = true;
  status.statusWidth = 300;
  status.hasLeftButton = true;
  status.leftWidth = 50;
  TextInputMeasures image = base;
  image.hasImage = true;
  image.imageWidth = 64;
  image.imageHeight = 100;
  // Traced for base on a 1000 by 800 screen: a 200-wide prompt wraps at 320, and the dialog is
  // that plus 72, so 392 wide and 136 high, centred at (304, 332). The field sits 30 in and 53
  // down, 60 narrower than the dialog and 24 high for 18-high text. The 60 by 26 accept button
  // ends at the field's right edge, 27 below the field's top. Empty text makes the field 26 high,
  // the 20-pixel prompt plus the same margin. The 100-high image adds 112 both to the dialog and
  // to the field's offset from the dialog top.
  const Case cases[] = {
      {"narrow prompt wraps at 320", base, 320, {1000 / 2 - 196, 800 / 2 - 68, 392, 136}, {304 + 30, 332 + 53, 332, 24},
       {334 + 332 - 60, 385 + 27, 60, 26}},
      {"empty text: field as tall as the prompt", empty, 320, {304, 800 / 2 - 69, 392, 138}, {334, 331 + 53, 332, 26},
       {606, 384 + 29, 60, 26}},
      {"wide prompt widens the wrap", wide, 488, {500 - 280, 332, 560, 136}, {250, 385, 500, 24}, {690, 412, 60, 26}},
      {"status message with a left button widens", status, 320, {500 - (470 + 72) / 2, 332, 542, 136},
       {229 + 30, 385, 482, 24}, {259 + 482 - 60, 412, 60, 26}},
      {"image goes above the prompt", image, 320, {304, 400 - 124, 392, 248}, {334, 276 + 142 + 23, 332, 24},
       {606, 441 + 27, 60, 26}},
  };
  for (const Case& c : cases) {
    // The wrap width depends only on the prompt's width: 200 wraps at 320 and 500 at 488.
    EXPECT_EQ(textInputWrapWidth(c.m.promptWidth), c.wrap) << c.what;
    const TextInputLayout l = layoutTextInput(c.m, 1000, 800);
    EXPECT_EQ(l.dialog.x, c.dialog.x) << c.what;
    EXPECT_EQ(l.dialog.y, c.dialog.y) << c.what;
    EXPECT_EQ(l.dialog.w, c.dialog.w) << c.what;
    EXPECT_EQ(l.dialog.h, c.dialog.h) << c.what;
    EXPECT_EQ(l.field.x, c.field.x) << c.what;
    EXPECT_EQ(l.field.y, c.field.y) << c.what;
    EXPECT_EQ(l.field.w, c.field.w) << c.what;
    EXPECT_EQ(l.field.h, c.field.h) << c.what;
    EXPECT_EQ(l.accept.x, c.accept.x) << c.what;
    EXPECT_EQ(l.accept.y, c.accept.y) << c.what;
    EXPECT_EQ(l.accept.w, c.accept.w) << c.what;
    EXPECT_EQ(l.accept.h, c.accept.h) << c.what;
  }
}
