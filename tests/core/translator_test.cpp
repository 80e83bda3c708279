// Translator: file grammar, plural rules of every language row, small capitals, completeness, fonts by language.
#include "core/Translator.h"

#include "core/Paths.h"
#include "core/gfx/GfxTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
// Writes a translation file for a code into the per-user folder (which wins over the data folder).
void writeLanguage(const std::string& code, const std::string& content) {
  // A file written into the per-user folder is found before the data folder's copy. Each test
  // removes what it wrote.
  gfxtest::writeFile(getUserDir() + code + ".txt", content);
}
void removeLanguage(const std::string& code) { std::filesystem::remove(getUserDir() + code + ".txt"); }

// The destructor puts English back and turns small capitals off. It runs even when an ASSERT
// leaves the test early.
struct TranslatorReset {
  ~TranslatorReset() {
    gTranslator.loadLanguage("");
    gTranslator.smallCaps = false;
  }
};
}  // namespace

TEST(Translator, EnglishPassesThroughAndPluralPutsTheCountInPlace) {
  TranslatorReset reset;
  gTranslator.loadLanguage("");
  EXPECT_EQ(translate("Hello"), "Hello");
  // A count of 1 picks the singular and 0 picks the plural. insertNumber replaces only the first
  // '#', so "# of #" becomes "7 of #".
  EXPECT_EQ(translatePlural(1, "# day ago", "# days ago"), "1 day ago");
  EXPECT_EQ(translatePlural(0, "# day ago", "# days ago"), "0 days ago");
  EXPECT_EQ(Translator::insertNumber("# of #", 7), "7 of #");
  EXPECT_EQ(Translator::insertNumber("none", 7), "none");
}

TEST(Translator, FileGrammar) {
  TranslatorReset reset;
  // Each record ends at its CONTEXT line, whose value becomes part of the lookup key together with
  // the English text.
  writeLanguage("de",
                "# a comment line\n"
                "ENGLISH:Hello\n"
                "TRANSLATED:Hallo\n"
                "CONTEXT:\n"
                "ENGLISH:Hello\n"
                "TRANSLATED:Servus\n"
                "CONTEXT:greeting\n"
                "ENGLISH:Two\\nlines\n"
                "TRANSLATED:Zwei\\nZeilen\n"
                "CONTEXT:\n"
                "ENGLISH:Carried\n"
                "CONTEXT:\n"
                "ENGLISH:Empty\n"
                "TRANSLATED:\n"
                "CONTEXT:\n"
                "ENGLISH SINGLE:# day\n"
                "ENGLISH PLURAL:# days\n"
                "TRANSLATED 0:# Tag\n"
                "TRANSLATED 1:# Tage\n"
                "CONTEXT:\n"
                "ENGLISH SINGLE:# empty form\n"
                "ENGLISH PLURAL:# empty forms\n"
                "TRANSLATED 0:# leere\n"
                "CONTEXT:\n"
                "TRANSLATED 9:bad digit\n"
                "TRANSLATX\n"
                "ENGLISH:Brackets\n"
                "TRANSLATED:\xEF\xBC\xBBok\xEF\xBC\xBD\n"
                "CONTEXT:\n"
                "ENGLISH:Windows line\r\n"
                "TRANSLATED:Fenster\r\n"
                "CONTEXT:\r\n");
  // LogMark sees only the log lines written after it is made.
  gfxtest::LogMark mark;
  ASSERT_TRUE(gTranslator.loadLanguage("de"));
  EXPECT_TRUE(mark.contains("FOUND!"));
  EXPECT_TRUE(mark.contains("TRANSLATION FILE ERROR AT LINE: #25"));
  EXPECT_TRUE(mark.contains("TRANSLATION FILE ERROR AT LINE: #26"));
  EXPECT_TRUE(mark.contains("Translation load complete."));
  struct Case {
    const char* english;
    const char* context;
    const char* expected;
  };
  const Case cases[] = {
      {"Hello", "", "Hallo"},
      {"Hello", "greeting", "Servus"},
      {"Two\nlines", "", "Zwei\nZeilen"},
      {"Carried", "", "Zwei\nZeilen"},  // no TRANSLATED line: the one before carries over
      {"Empty", "", "Empty"},           // an empty translation stores nothing
      {"Brackets", "", "[ok]"},         // full-width brackets become ASCII
      {"Windows line", "", "Windows line"},  // the carriage return stays part of the English text
      {"Unknown", "", "Unknown"},
  };
  // The English text and the context are looked up as a pair. "Hello" with context "greeting"
  // finds Servus, and with an empty context it finds Hallo.
  for (const Case& c : cases) EXPECT_EQ(translate(c.english, c.context), c.expected) << c.english;
  // German's rule maps 1 to form 0 and any other count to form 1.
  EXPECT_EQ(translatePlural(1, "# day", "# days"), "1 Tag");
  EXPECT_EQ(translatePlural(5, "# day", "# days"), "5 Tage");
  EXPECT_EQ(translatePlural(1, "# empty form", "# empty forms"), "1 leere");
  // Only form 0 was given. Count 2 selects form 1, which is empty, and that empty form is returned
  // instead of the English.
  EXPECT_EQ(translatePlural(2, "# empty form", "# empty forms"), "");  // the rule points at an empty form
  removeLanguage("de");
}

TEST(Translator, ShortLinesAreReadAsEmptyTexts) {
  TranslatorReset reset;
  // Header lines shorter than their full prefix are read as empty texts, and the load reports
  // success.
  writeLanguage("fr", "ENGLISH \nTRANSLAT\nTRANSLATED[1\nENGLISH:\nCONTEXT:\n");
  EXPECT_TRUE(gTranslator.loadLanguage("fr"));
  removeLanguage("fr");
}

TEST(Translator, LanguageCodeMustBeInTheTable) {
  TranslatorReset reset;
  gfxtest::LogMark mark;
  // A code outside the language table is refused before any file is looked for, and languageCode
  // stays empty.
  EXPECT_FALSE(gTranslator.loadLanguage("../../etc/passwd"));
  EXPECT_TRUE(mark.contains("ERROR: Unknown language code"));
  EXPECT_FALSE(mark.contains("Looking for custom translation file"));
  EXPECT_EQ(gTranslator.languageCode, "");
  EXPECT_EQ(getTranslationCompleteness("../de"), 0.0);
  EXPECT_TRUE(isKnownLanguageCode("pt_BR"));
  // English is the empty code, so "en" is not in the table.
  EXPECT_FALSE(isKnownLanguageCode("en"));
}

TEST(Translator, MissingFileKeepsEnglishWithoutSmallCaps) {
  TranslatorReset reset;
  removeLanguage("sv");
  gfxtest::LogMark mark;
  // The load fails but still records "sv" as the language. With small capitals switched on,
  // translate still returns "abc" unchanged.
  EXPECT_FALSE(gTranslator.loadLanguage("sv"));
  EXPECT_TRUE(mark.contains("NOT FOUND. Using system file."));
  EXPECT_TRUE(mark.contains("ERROR: Failed to open translation file: "));
  EXPECT_EQ(gTranslator.languageCode, "sv");
  gTranslator.smallCaps = true;
  EXPECT_EQ(translate("abc"), "abc");
}

// One row per line of the plural-rule table: a code and the expected form for a list of counts.
TEST(Translator, PluralRulesOfEveryRow) {
  struct Row {
    std::vector<std::string> codes;
    std::vector<std::pair<int, int>> countToForm;
  };
  // Each row lists the codes that share one plural rule, with count-to-form pairs that cover its
  // boundaries. For example, Russian puts 21 in form 0 but 11 and 111 in form 2.
  const Row rows[] = {
      {{"my", "zh", "zh-Hant", "dz", "ka", "id", "ja", "km", "ko", "lo", "ms", "th", "bo", "ug", "vi"},
       {{0, 0}, {1, 0}, {2, 0}, {100, 0}}},
      {{"ak", "am", "br", "fr", "ln", "mg", "fa", "ti", "tr", "uz"}, {{0, 0}, {1, 0}, {2, 1}, {11, 1}}},
      {{"ar"}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {10, 3}, {103, 3}, {11, 4}, {99, 4}, {100, 5}, {102, 5}}},
      {{"be", "bs_Cyrl", "bs_Latn", "hr", "mk", "ru", "sr", "uk"},
       {{1, 0}, {21, 0}, {11, 2}, {2, 1}, {4, 1}, {22, 1}, {12, 2}, {14, 2}, {5, 2}, {0, 2}, {111, 2}}},
      {{"kw"}, {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {0, 3}}},
      {{"cs", "sk"}, {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {0, 2}, {22, 2}}},
      {{"is"}, {{1, 0}, {21, 0}, {11, 1}, {2, 1}, {0, 1}}},
      {{"ga"}, {{1, 0}, {2, 1}, {3, 2}, {6, 2}, {7, 3}, {10, 3}, {11, 4}, {0, 4}}},
      {{"lv"}, {{1, 0}, {21, 0}, {11, 1}, {0, 2}, {2, 1}}},
      {{"lt"}, {{1, 0}, {21, 0}, {11, 2}, {2, 1}, {9, 1}, {12, 2}, {10, 2}, {0, 2}}},
      {{"mt"}, {{1, 0}, {0, 1}, {2, 1}, {10, 1}, {102, 1}, {11, 2}, {19, 2}, {20, 3}, {101, 3}}},
      {{"pl"}, {{1, 0}, {2, 1}, {24, 1}, {12, 2}, {5, 2}, {0, 2}, {21, 2}}},
      {{"ro"}, {{1, 0}, {0, 1}, {2, 1}, {19, 1}, {101, 1}, {20, 2}, {100, 2}}},
      {{"gd"}, {{1, 0}, {11, 0}, {2, 1}, {12, 1}, {3, 2}, {19, 2}, {20, 3}, {0, 3}}},
      {{"sl"}, {{1, 0}, {101, 0}, {2, 1}, {102, 1}, {3, 2}, {4, 2}, {5, 3}, {0, 3}}},
      {{"cy"}, {{1, 0}, {2, 1}, {8, 3}, {11, 3}, {3, 2}, {0, 2}}},
      {{"de", "es", "pt_BR", "xx"}, {{1, 0}, {0, 1}, {2, 1}}},
  };
  for (const Row& row : rows)
    for (const std::string& code : row.codes)
      for (auto [n, form] : row.countToForm) EXPECT_EQ(pluralFormFor(code, n), form) << code << " n=" << n;
}

TEST(Translator, PluralRuleChoosesTheFormFromTheFile) {
  TranslatorReset reset;
  writeLanguage("pl",
                "ENGLISH SINGLE:# file\n"
                "ENGLISH PLURAL:# files\n"
                "TRANSLATED 0:# plik\n"
                "TRANSLATED 1:# pliki\n"
                "TRANSLATED 2:# plikow\n"
                "CONTEXT:\n");
  // Polish picks form 0 for 1, form 1 for 3 and form 2 for 12. A pair with no entry falls back to
  // the English plural.
  ASSERT_TRUE(gTranslator.loadLanguage("pl"));
  EXPECT_EQ(translatePlural(1, "# file", "# files"), "1 plik");
  EXPECT_EQ(translatePlural(3, "# file", "# files"), "3 pliki");
  EXPECT_EQ(translatePlural(12, "# file", "# files"), "12 plikow");
  EXPECT_EQ(translatePlural(2, "# other", "# others"), "2 others");
  removeLanguage("pl");
}

TEST(Translator, SmallCapitals) {
  TranslatorReset reset;
  gTranslator.loadLanguage("");
  gTranslator.smallCaps = true;
  // Letters become small capitals while the digit 1 and the letter x stay as they are. The é in
  // the next line passes through untouched.
  EXPECT_EQ(translate("Red 1x"), "R\u1D07\u1D05 1x");
  EXPECT_EQ(translate("sample \xC3\xA9"), "s\u1D00\u1D0D\u1D18\u029F\u1D07 \xC3\xA9");
  gTranslator.smallCaps = false;
  // The result is cached under the text and context pair, so switching small capitals off changes
  // nothing here. A different context is converted afresh, and loadLanguage clears the cache.
  EXPECT_EQ(translate("Red 1x"), "R\u1D07\u1D05 1x");  // cached under the pair until the next load
  EXPECT_EQ(translate("Red 1x", "other"), "Red 1x");
  gTranslator.loadLanguage("");
  EXPECT_EQ(translate("Red 1x"), "Red 1x");
  std::string all;
  for (char c = 'a'; c <= 'z'; ++c) all += c;
  // In this mapping, s and x have no small-capital form and stay ASCII.
  EXPECT_EQ(gTranslator.toSmallCaps(all),
            "\u1D00\u0299\u1D04\u1D05\u1D07\u0493\u0262\u029C\u026A\u1D0A\u1D0B\u029F\u1D0D\u0274\u1D0F\u1D18"
            "\u01EB\u0280s\u1D1B\u1D1C\u1D20\u1D21x\u028F\u1D22");
}

TEST(Translator, Completeness) {
  removeLanguage("it");
  // A missing file gives 0 and is not cached, so the file written next is read.
  EXPECT_EQ(getTranslationCompleteness("it"), 0.0);  // no file: not cached
  writeLanguage("it",
                "ENGLISH:A\nTRANSLATED:a\nCONTEXT:\n"
                "ENGLISH:B\nTRANSLATED:\nCONTEXT:\n"
                "ENGLISH SINGLE:# c\nENGLISH PLURAL:# cs\nTRANSLATED 0:# c\nCONTEXT:\n"
                "ENGLISH:D\nTRANSLATED:\nCONTEXT:\n");
  // Two of the four entries carry a translation, "A" and the plural's form 0, which gives 0.5.
  EXPECT_DOUBLE_EQ(getTranslationCompleteness("it"), 0.5);
  writeLanguage("it", "ENGLISH:A\nTRANSLATED:a\nCONTEXT:\n");
  // The first result for a code is kept for the run, so the rewritten file is not read again.
  EXPECT_DOUBLE_EQ(getTranslationCompleteness("it"), 0.5);  // cached for the run
  writeLanguage("nl", "ENGLISH:A\nTRANSLATED:a\n");
  // An entry only counts once its CONTEXT line closes it.
  EXPECT_EQ(getTranslationCompleteness("nl"), 0.0);  // no CONTEXT line, no entries
  removeLanguage("it");
  removeLanguage("nl");
}

TEST(Translator, FontFileByLanguage) {
  TranslatorReset reset;
  struct Case {
    const char* code;
    const char* mainFile;
    const char* otherFile;
  };
  const Case cases[] = {
      {"zh", "NotoSansSC-Bold.otf", "NotoSansSC-Regular.otf"},
      {"zh-Hant", "NotoSansTC-Bold.otf", "NotoSansTC-Regular.otf"},
      {"ko", "NotoSansKR-Bold.otf", "NotoSansKR-Regular.otf"},
      {"ja", "NotoSansJP-Bold.otf", "NotoSansJP-Regular.otf"},
      {"lo", "NotoSansLao-Bold.ttf", "NotoSansLao-Regular.ttf"},
      {"th", "NotoSansThai-Bold.ttf", "NotoSansThai-Regular.ttf"},
      {"", "main.ttf", "NotoSans-Regular.ttf"},
      {"de", "main.ttf", "NotoSans-Regular.ttf"},
  };
  // getFontFileForLanguage rewrites the name in place. "main.ttf" becomes the language's Bold
  // file, while both "regular.ttf" and "thin.ttf" become its Regular file. Other languages keep
  // main.ttf and get NotoSans-Regular.
  for (const Case& c : cases) {
    gTranslator.languageCode = c.code;
    std::string main = "main.ttf", regular = "regular.ttf", thin = "thin.ttf";
    getFontFileForLanguage(main);
    getFontFileForLanguage(regular);
    getFontFileForLanguage(thin);
    EXPECT_EQ(main, c.mainFile) << c.code;
    EXPECT_EQ(regular, c.otherFile) << c.code;
    EXPECT_EQ(thin, c.otherFile) << c.code;
  }
  gTranslator.languageCode = "ja";
  EXPECT_TRUE(gTranslator.isChineseOrJapanese());
  gTranslator.languageCode = "ko";
  EXPECT_FALSE(gTranslator.isChineseOrJapanese());
}

TEST(Translator, SayTime) {
  struct Case {
    int seconds;
    const char* expected;
  };
  // Negative ages give an empty text. Each unit shows a truncated count until the next unit
  // reaches 2: 7199 seconds reads 119 minutes, 172799 reads 47 hours, and 731 days reads 24
  // months.
  const Case cases[] = {
      {-1, ""},
      {1, "1 second ago"},
      {59, "59 seconds ago"},
      {60, "1 minute ago"},
      {7199, "119 minutes ago"},
      {7200, "2 hours ago"},
      {172799, "47 hours ago"},
      {172800, "2 days ago"},
      {59 * 86400, "59 days ago"},
      {60 * 86400, "2 months ago"},
      {731 * 86400, "24 months ago"},
      {732 * 86400, "2 years ago"},
  };
  for (const Case& c : cases) EXPECT_EQ(sayTime(c.seconds), c.expected) << c.seconds;
}

TEST(Translator, LanguageNamesAndHelpers) {
  const auto& names = getLanguageNames();
  // English is listed by name with the empty code.
  EXPECT_EQ(names.size(), 101u);
  EXPECT_EQ(getLanguageName("German"), "de");
  EXPECT_EQ(getLanguageName("English"), "");
  EXPECT_EQ(getLanguageName("Portuguese (Brazil)"), "pt_BR");
  // Only a backslash followed by n becomes a newline. A doubled backslash is not an escape, so
  // "\\\\n" yields a backslash and then a newline.
  EXPECT_EQ(unescapeNewlines("a\\nb\\\\n"), "a\nb\\\n");
  gfxtest::LogMark mark;
  // The line is returned unchanged. The log names the valid part that comes before the bad byte.
  EXPECT_EQ(validateUtf8Line("ok\xFFrest"), "ok\xFFrest");
  EXPECT_TRUE(mark.contains("ERROR: Invalid UTF-8 in line: "));
  EXPECT_TRUE(mark.contains("       This part is fine: ok"));
}
