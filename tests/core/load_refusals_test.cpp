// A load's refusals: the first lines of each kind logged, one closing line per kind for the rest, nested loads
// counted once, and the names a line quotes cut on a letter.
#include "core/CircularLog.h"
#include "core/LoadRefusals.h"
#include "core/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The lines the log took since the count was taken (at most the ring's 100).
std::vector<std::string> linesSince(int64_t committed) {
  // Walks the ring backward from the newest line and puts each line at the front, so the result is
  // oldest first. It stops after as many lines as were committed since `committed`, or when the
  // ring returns a negative index.
  std::vector<std::string> lines;
  int index = gAppLog.getLastIndex();
  for (int64_t n = gAppLog.linesCommitted - committed; n > 0 && index >= 0; n--) {
    lines.insert(lines.begin(), gAppLog.lines[index]);
    index = gAppLog.getPreviousIndex(index);
  }
  return lines;
}

// Concatenates `times` copies. It builds names whose byte length differs from their letter count.
std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; i++) out += text;
  return out;
}

}  // namespace

// Twelve, two and seven refusals of three kinds give 5 + 2 + 5 logged lines. When `load` leaves
// scope, each kind that dropped lines gets one closing line with its count (12 - 5 = 7 and 7 - 5 =
// 2) and that kind's severity word. "bad shift" dropped none, so it gets no closing line.
TEST(LoadRefusals, TheFirstLinesOfEachKindAreLoggedAndTheRestToldWhenTheLoadEnds) {
  const int64_t start = gAppLog.linesCommitted;
  {
    LoadRefusals load;
    for (int i = 0; i < 12; i++) logLoadRefusal("bad job", "ERROR: job " + std::to_string(i));
    for (int i = 0; i < 2; i++) logLoadRefusal("bad shift", "ERROR: shift " + std::to_string(i));
    for (int i = 0; i < 7; i++) logLoadRefusal("second contact", "WARNING: contact " + std::to_string(i));
    EXPECT_EQ(gAppLog.linesCommitted - start, 5 + 2 + 5) << "nothing more while the load goes on";
  }
  const std::vector<std::string> expected = {
      "ERROR: job 0",     "ERROR: job 1",     "ERROR: job 2",     "ERROR: job 3",     "ERROR: job 4",
      "ERROR: shift 0",   "ERROR: shift 1",   "WARNING: contact 0", "WARNING: contact 1", "WARNING: contact 2",
      "WARNING: contact 3", "WARNING: contact 4",
      "ERROR: 7 more refusals of the kind \"bad job\" in this load were not logged.",
      "WARNING: 2 more refusals of the kind \"second contact\" in this load were not logged.",
  };
  EXPECT_EQ(linesSince(start), expected);
}

// Three inner loads of four refusals each add to the outer count, making 12 refusals. Five are
// logged, and only the outer load's end reports the other 7.
TEST(LoadRefusals, ALoadInsideAnotherJoinsItAndTheNextLoadCountsAfresh) {
  const int64_t start = gAppLog.linesCommitted;
  {
    LoadRefusals company;
    for (int facility = 0; facility < 3; facility++) {
      LoadRefusals inner;
      for (int i = 0; i < 4; i++) logLoadRefusal("bad job", "ERROR: job");
    }
    EXPECT_EQ(gAppLog.linesCommitted - start, 5) << "the inner loads share the company's count and tell nothing";
  }
  EXPECT_EQ(linesSince(start).back(), "ERROR: 7 more refusals of the kind \"bad job\" in this load were not logged.");

  // A new load starts its counts at zero, so the earlier twelve do not carry over.
  const int64_t next = gAppLog.linesCommitted;
  {
    LoadRefusals again;
    for (int i = 0; i < 5; i++) logLoadRefusal("bad job", "ERROR: job");
  }
  EXPECT_EQ(gAppLog.linesCommitted - next, 5) << "five of a kind are all logged, with no closing line";

  // Outside a load every line is logged.
  const int64_t outside = gAppLog.linesCommitted;
  // Outside any LoadRefusals scope the five-line limit does not apply.
  for (int i = 0; i < 8; i++) logLoadRefusal("bad job", "ERROR: job");
  EXPECT_EQ(gAppLog.linesCommitted - outside, 8);
}

// quotedName keeps at most 80 letters (code points, not bytes) and appends "..." when it cuts. It
// also stops at the first invalid byte or at a letter cut in half.
TEST(LoadRefusals, AQuotedNameIsCutOnALetter) {
  struct Case {
    const char* what;
    std::string name;
    std::string quoted;
  };
  const std::string e = "\xC3\xA9";          // 2 bytes
  const std::string euro = "\xE2\x82\xAC";   // 3 bytes
  const std::string face = "\xF0\x9F\x98\x80";  // 4 bytes
  // In the three-byte case the leading "x" counts as one letter, so 79 euro signs fill the 80.
  // Seventy four-byte letters are 280 bytes but only 70 letters, so nothing is cut.
  const Case cases[] = {
      {"short", "Ada Hashwell", "Ada Hashwell"},
      {"empty", "", ""},
      {"eighty letters", std::string(80, 'a'), std::string(80, 'a')},
      {"eighty-one letters", std::string(81, 'a'), std::string(80, 'a') + "..."},
      {"as long as a saved text", std::string(4095, 'n'), std::string(80, 'n') + "..."},
      {"two-byte letters", repeated(e, 2047), repeated(e, 80) + "..."},
      {"three-byte letters", "x" + repeated(euro, 1365), "x" + repeated(euro, 79) + "..."},
      {"four-byte letters", repeated(face, 1000), repeated(face, 80) + "..."},
      {"seventy typed four-byte letters stay whole", repeated(face, 70), repeated(face, 70)},
      {"bad UTF-8 ends the name", "Ada\xFF" "Hashwell", "Ada..."},
      {"a letter cut in half", "Ada" + euro.substr(0, 2), "Ada..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string quoted = quotedName(c.name);
    EXPECT_EQ(quoted, c.quoted);
    // A non-negative utf8Length is taken as the sign that the output holds only whole letters.
    EXPECT_GE(utf8Length(quoted), 0) << "a quoted name is whole letters";
  }
}
