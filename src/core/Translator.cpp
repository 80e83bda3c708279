// Translator: reading translation files, singular and plural lookups, plural rules and small capitals.
#include "core/Translator.h"

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "core/Paths.h"
#include "core/TextUtil.h"
#include "platform/Files.h"

#include <utf8.h>

#include <cstdio>
#include <cstring>
#include <memory>

// Global instance behind the free translate functions and the language helpers below.
Translator gTranslator;

namespace {
// Lowercase a to z only, each a one-byte key; the constructor copies this table into
// smallCapsLetters, and a few letters map to themselves.
const std::pair<const char*, const char*> kSmallCaps[] = {
    {"a", "\u1D00"}, {"b", "\u0299"}, {"c", "\u1D04"}, {"d", "\u1D05"}, {"e", "\u1D07"}, {"f", "\u0493"},
    {"g", "\u0262"}, {"h", "\u029C"}, {"i", "\u026A"}, {"j", "\u1D0A"}, {"k", "\u1D0B"}, {"l", "\u029F"},
    {"m", "\u1D0D"}, {"n", "\u0274"}, {"o", "\u1D0F"}, {"p", "\u1D18"}, {"q", "\u01EB"}, {"r", "\u0280"},
    {"s", "s"},      {"t", "\u1D1B"}, {"u", "\u1D1C"}, {"v", "\u1D20"}, {"w", "\u1D21"}, {"x", "x"},
    {"y", "\u028F"}, {"z", "\u1D22"},
};

// Code to English name. isKnownLanguageCode scans this table, so these are the only codes
// loadLanguage and getTranslationCompleteness accept.
const std::pair<const char*, const char*> kLanguages[] = {
    {"af", "Afrikaans"}, {"ak", "Akan"}, {"sq", "Albanian"}, {"am", "Amharic"}, {"ar", "Arabic"},
    {"hy", "Armenian"}, {"as", "Assamese"}, {"az_Cyrl", "Azerbaijani (Cyrillic)"}, {"az_Latn", "Azerbaijani (Latin)"},
    {"eu", "Basque"}, {"be", "Belarusian"}, {"bn", "Bengali"}, {"bs_Cyrl", "Bosnian (Cyrillic)"},
    {"bs_Latn", "Bosnian (Latin)"}, {"br", "Breton"}, {"bg", "Bulgarian"}, {"my", "Burmese"}, {"ca", "Catalan"},
    {"zh", "Simplified Chinese"}, {"zh-Hant", "Traditional Chinese"}, {"kw", "Cornish"}, {"hr", "Croatian"},
    {"cs", "Czech"}, {"da", "Danish"}, {"nl", "Dutch"}, {"dz", "Dzongkha"}, {"eo", "Esperanto"}, {"et", "Estonian"},
    {"fo", "Faroese"}, {"fi", "Finnish"}, {"fr", "French"}, {"ff", "Fulah"}, {"gl", "Galician"}, {"ka", "Georgian"},
    {"de", "German"}, {"el", "Greek"}, {"gu", "Gujarati"}, {"ha", "Hausa"}, {"he", "Hebrew"}, {"hi", "Hindi"},
    {"hu", "Hungarian"}, {"is", "Icelandic"}, {"id", "Indonesian"}, {"ga", "Irish"}, {"it", "Italian"},
    {"ja", "Japanese"}, {"kl", "Kalaallisut"}, {"kn", "Kannada"}, {"kk", "Kazakh"}, {"km", "Khmer"},
    {"rw", "Kinyarwanda"}, {"ko", "Korean"}, {"ky", "Kyrgyz"}, {"lo", "Lao"}, {"lv", "Latvian"}, {"ln", "Lingala"},
    {"lt", "Lithuanian"}, {"lb", "Luxembourgish"}, {"mk", "Macedonian"}, {"mg", "Malagasy"}, {"ms", "Malay"},
    {"ml", "Malayalam"}, {"mt", "Maltese"}, {"mr", "Marathi"}, {"mn", "Mongolian"}, {"ne", "Nepali"},
    {"se", "Northern Sami"}, {"no", "Norwegian"}, {"or", "Oriya"}, {"ps", "Pashto"}, {"fa", "Persian"},
    {"pl", "Polish"}, {"pt", "Portuguese"}, {"pt_BR", "Portuguese (Brazil)"}, {"pa", "Punjabi"}, {"ro", "Romanian"},
    {"rm", "Romansh"}, {"ru", "Russian"}, {"gd", "Scottish Gaelic"}, {"sr", "Serbian"}, {"si", "Sinhala"},
    {"sk", "Slovak"}, {"sl", "Slovenian"}, {"so", "Somali"}, {"es", "Spanish"}, {"sw", "Swahili"}, {"sv", "Swedish"},
    {"ta", "Tamil"}, {"te", "Telugu"}, {"th", "Thai"}, {"bo", "Tibetan"}, {"ti", "Tigrinya"}, {"tr", "Turkish"},
    {"uk", "Ukrainian"}, {"ur", "Urdu"}, {"ug", "Uyghur"}, {"uz", "Uzbek"}, {"vi", "Vietnamese"}, {"cy", "Welsh"},
    {"fy", "Western Frisian"}, {"yo", "Yoruba"},
};

// Font files by language: the bold file replaces "main.ttf", the regular file every other name.
struct LanguageFonts {
  const char* code;
  const char* bold;
  const char* regular;
};
// Checked by getFontFileForLanguage against the current languageCode; a language not listed gets
// the default fonts.
const LanguageFonts kLanguageFonts[] = {
    {"zh", "NotoSansSC-Bold.otf", "NotoSansSC-Regular.otf"},
    {"zh-Hant", "NotoSansTC-Bold.otf", "NotoSansTC-Regular.otf"},
    {"ko", "NotoSansKR-Bold.otf", "NotoSansKR-Regular.otf"},
    {"ja", "NotoSansJP-Bold.otf", "NotoSansJP-Regular.otf"},
    {"lo", "NotoSansLao-Bold.ttf", "NotoSansLao-Regular.ttf"},
    {"th", "NotoSansThai-Bold.ttf", "NotoSansThai-Regular.ttf"},
};

// Inclusive on both ends: in(10, 3, 10) is true.
bool in(int n, int lo, int hi) { return n >= lo && n <= hi; }

// The plural rules: language codes and the form index of a count.
struct PluralRule {
  std::vector<std::string> codes;
  int (*rule)(int);
};
// Searched in order by pluralRuleFor; a listed code gets its lambda's form index and any other
// code the default rule. Under the Russian group, 21 gives 0 (21 % 10 is 1 and 21 % 100 is not
// 11), 22 gives 1, and 25 and 11 give 2. Under Arabic, 105 gives 3 because 105 % 100 is 5.
const PluralRule kPluralRules[] = {
    {{"my", "zh", "zh-Hant", "dz", "ka", "id", "ja", "km", "ko", "lo", "ms", "th", "bo", "ug", "vi"},
     [](int) { return 0; }},
    {{"ak", "am", "br", "fr", "ln", "mg", "fa", "ti", "tr", "uz"}, [](int n) { return n > 1 ? 1 : 0; }},
    {{"ar"}, [](int n) { return n == 0 ? 0 : n == 1 ? 1 : n == 2 ? 2 : in(n % 100, 3, 10) ? 3 : in(n % 100, 11, 99) ? 4 : 5; }},
    {{"be", "bs_Cyrl", "bs_Latn", "hr", "mk", "ru", "sr", "uk"},
     [](int n) { return n % 10 == 1 && n % 100 != 11 ? 0 : in(n % 10, 2, 4) && !in(n % 100, 10, 19) ? 1 : 2; }},
    {{"kw"}, [](int n) { return n == 1 ? 0 : n == 2 ? 1 : n == 3 ? 2 : 3; }},
    {{"cs", "sk"}, [](int n) { return n == 1 ? 0 : in(n, 2, 4) ? 1 : 2; }},
    {{"is"}, [](int n) { return n % 10 == 1 && n % 100 != 11 ? 0 : 1; }},
    {{"ga"}, [](int n) { return n == 1 ? 0 : n == 2 ? 1 : in(n, 3, 6) ? 2 : in(n, 7, 10) ? 3 : 4; }},
    {{"lv"}, [](int n) { return n % 10 == 1 && n % 100 != 11 ? 0 : n == 0 ? 2 : 1; }},
    {{"lt"}, [](int n) { return n % 10 == 1 && n % 100 != 11 ? 0 : n % 10 >= 2 && !in(n % 100, 10, 19) ? 1 : 2; }},
    {{"mt"}, [](int n) { return n == 1 ? 0 : n == 0 || in(n % 100, 2, 10) ? 1 : in(n % 100, 11, 19) ? 2 : 3; }},
    {{"pl"}, [](int n) { return n == 1 ? 0 : in(n % 10, 2, 4) && !in(n % 100, 10, 19) ? 1 : 2; }},
    {{"ro"}, [](int n) { return n == 1 ? 0 : n == 0 || in(n % 100, 1, 19) ? 1 : 2; }},
    {{"gd"}, [](int n) { return n == 1 || n == 11 ? 0 : n == 2 || n == 12 ? 1 : in(n, 3, 19) ? 2 : 3; }},
    {{"sl"}, [](int n) { return n % 100 == 1 ? 0 : n % 100 == 2 ? 1 : n % 100 == 3 || n % 100 == 4 ? 2 : 3; }},
    {{"cy"}, [](int n) { return n == 1 ? 0 : n == 2 ? 1 : n == 8 || n == 11 ? 3 : 2; }},
};
// Used for every code not in kPluralRules, English included: 1 gives form 0, while 0 and 2 give
// form 1.
int defaultPluralRule(int n) { return n != 1 ? 1 : 0; }

// Returns a plain function pointer, which converts to the std::function pluralRule; the lambdas
// capture nothing, so they convert as well.
int (*pluralRuleFor(const std::string& code))(int) {
  for (const PluralRule& r : kPluralRules)
    for (const std::string& c : r.codes)
      if (c == code) return r.rule;
  return defaultPluralRule;
}

// When s is shorter than the prefix, the compared part is shorter than the prefix, so the result
// is non-zero and the line simply fails to match.
bool startsWith(const std::string& s, const char* prefix) { return s.compare(0, std::strlen(prefix), prefix) == 0; }
// Empty when pos is at or past the end, so "ENGLISH:" with nothing after it gives an empty text
// instead of a substr exception.
std::string restFrom(const std::string& s, size_t pos) { return pos < s.size() ? s.substr(pos) : std::string(); }

// The state carried from entry to entry while a translation file is read.
struct EntryReader {
  // Decides which map receives the entry when its CONTEXT line arrives.
  bool plural = false;
  std::string english;
  // For a singular entry this holds the translation; a non-SINGLE "ENGLISH " line also writes its
  // text here.
  std::string pending;
  // Seven slots, one per form digit 0 to 6; only an "ENGLISH " line empties them.
  std::vector<std::string> forms = std::vector<std::string>(7);
  // Set only by the CONTEXT line that ends the entry, so it is the first half of the key when the
  // entry is stored.
  std::string context;
};

// One line of a translation file; returns true at a "CONTEXT:" line (the entry is complete).
// badLine is set for a "TRANSLAT" line without a valid form digit.
bool readTranslationLine(EntryReader& e, const std::string& line, bool& badLine) {
  // Reset first, so the caller only ever sees the verdict for this line.
  badLine = false;
  if (startsWith(line, "ENGLISH:")) {
    // Column 8 is just past "ENGLISH:". The key is unescaped like the translation, so it matches
    // texts that contain real line feeds.
    e.english = unescapeNewlines(restFrom(line, 8));
    e.plural = false;
  } else if (startsWith(line, "ENGLISH ")) {
    // 15 is the length of "ENGLISH SINGLE:"; the other "ENGLISH " form is read from the same
    // column, so its prefix is taken to be 15 characters as well.
    if (startsWith(line, "ENGLISH SINGLE:")) {
      // Unlike the ENGLISH: key, the singular key is not unescaped.
      e.english = restFrom(line, 15);
    } else {
      e.pending = restFrom(line, 15);
    }
    e.plural = true;
    // Empties the forms left over from the previous plural entry, so a digit this entry never sets
    // stays empty.
    e.forms.assign(7, std::string());
  } else if (startsWith(line, "TRANSLAT")) {
    if (startsWith(line, "TRANSLATED:")) {
      // 11 is the length of "TRANSLATED:". The text is checked as UTF-8 before its \n sequences
      // are unescaped.
      e.pending = unescapeNewlines(validateUtf8Line(restFrom(line, 11)));
    } else if (line.size() > 11 && line[11] >= '0' && line[11] <= '6') {
      e.forms[size_t(line[11] - '0')] = validateUtf8Line(restFrom(line, 13));
    } else {
      badLine = true;
    }
  } else if (startsWith(line, "CONTEXT:")) {
    e.context = restFrom(line, 8);
    return true;
  }
  // Any other line, such as a blank one, changes nothing.
  return false;
}

// fgets stops one byte short of this size, so a line longer than 65534 bytes reaches onLine in
// several pieces, each counted as its own line.
constexpr size_t kLineBuffer = 65535;

// Reads a translation file line by line (line feeds removed, carriage returns kept).
void readLines(FILE* f, const std::function<void(const std::string&, int)>& onLine) {
  // Static, so every reader shares one buffer; each piece is copied into a std::string before
  // onLine runs.
  static char buffer[kLineBuffer];
  int number = 0;
  while (std::fgets(buffer, int(kLineBuffer), f)) {
    ++number;
    std::string line(buffer);
    while (!line.empty() && line.back() == '\n') line.pop_back();
    // The number counts fgets calls from 1 and is what the error messages report.
    onLine(line, number);
  }
}
}  // namespace

Translator::Translator() {
  TRACE("Translator::Translator");
  // Builds the one-byte-key map that toSmallCaps searches.
  for (const auto& [letter, small] : kSmallCaps) smallCapsLetters[letter] = small;
}

// Keys are ordered context first, then English.
std::string Translator::lookup(const std::string& english, const std::string& context) {
  TRACE("Translator::lookup");
  auto key = std::make_pair(context, english);
  auto it = translations.find(key);
  if (it != translations.end()) return it->second;
  // With no stored translation, small caps on and English in use (empty code), the small-caps text
  // is built once and cached in translations, so later calls return from the branch above. In
  // every other case the English text comes back unchanged.
  if (smallCaps && languageCode.empty()) {
    std::string small = toSmallCaps(english);
    translations[key] = small;
    return small;
  }
  return english;
}

std::string Translator::lookupPlural(int n, const std::string& context, const std::string& singular,
                                     const std::string& plural) {
  TRACE("Translator::lookupPlural");
  // The English fallback picks the singular only for exactly 1, so 0 uses the plural.
  std::string text = n == 1 ? singular : plural;
  auto it = pluralForms.find(std::make_pair(context, singular));
  // pluralRule is empty while no language has been read, and the entry is keyed by the singular
  // English. A rule index outside the stored vector keeps the English text.
  if (pluralRule && it != pluralForms.end()) {
    int i = pluralRule(n);
    if (i >= 0 && size_t(i) < it->second.size()) text = it->second[size_t(i)];
  }
  // Every path ends here, so a '#' in either the English text or a stored form becomes the count.
  return insertNumber(text, n);
}

std::string Translator::insertNumber(const std::string& text, int number) {
  // Only the first '#' is replaced: "# of #" with 3 gives "3 of #". A text without '#' comes back
  // as is.
  size_t pos = text.find('#');
  if (pos == std::string::npos) return text;
  return text.substr(0, pos) + toString(number) + text.substr(pos + 1);
}

std::string Translator::toSmallCaps(const std::string& text) const {
  TRACE("Translator::toSmallCaps");
  std::string out;
  out.reserve(text.size() * 2);
  // Byte by byte: uppercase letters and the bytes of multibyte UTF-8 letters match no key and are
  // copied unchanged, so "Ab" keeps 'A' and maps only 'b'.
  for (char c : text) {
    auto it = smallCapsLetters.find(std::string(1, c));
    if (it != smallCapsLetters.end()) {
      out += it->second;
    } else {
      out += c;
    }
  }
  return out;
}

bool Translator::loadLanguage(const std::string& code) {
  TRACE("Translator::loadLanguage");
  gAppLog << "Loading translations for [" << code << "]";
  gAppLog.commitLine();
  // Clearing comes before any check, so every failing path below leaves no translations and no
  // plural rule, and lookups then return English.
  translations.clear();
  pluralForms.clear();
  pluralRule = nullptr;
  // An empty code means English, and there is no file to read.
  if (code.empty()) {
    languageCode.clear();
    return true;
  }
  // The code becomes part of a path: only codes of the language table are looked for.
  if (!isKnownLanguageCode(code)) {
    gAppLog << "ERROR: Unknown language code: [" << code << "]. Using English.";
    gAppLog.commitLine();
    languageCode.clear();
    return false;
  }
  // Set before the file is opened, so an open failure below leaves the code set with empty maps.
  // Small caps then stay off in lookup because the code is not empty.
  languageCode = code;
  std::string path = getUserDir() + code + ".txt";
  gAppLog << "Looking for custom translation file: " << path << " ...";
  // A file in the user directory takes precedence over the one in the data directory.
  if (fileExists(path)) {
    gAppLog << "FOUND!";
  } else {
    gAppLog << "NOT FOUND. Using system file.";
    path = getDataDir("lang/") + code + ".txt";
  }
  gAppLog.commitLine();
  FileRefusal why = FileRefusal::None;
  int error = 0;
  // why and error receive the refusal reason and the error number, which describeRefusal turns
  // into log text.
  FILE* f = openRegularFile(path, "rb", fileLimits::kTranslation, &why, nullptr, &error);
  if (!f) {
    gAppLog << "ERROR: Failed to open translation file: " << path << " (" << describeRefusal(why, error) << ")";
    gAppLog.commitLine();
    return false;
  }
  // Closed here because readLanguageStream leaves closing to its caller.
  readLanguageStream(f);
  std::fclose(f);
  // The plural rule is chosen only after a successful read.
  setPluralRule();
  gAppLog.log("Translation load complete.");
  return true;
}

void Translator::readLanguageStream(FILE* f) {
  TRACE("Translator::readLanguageStream");
  EntryReader e;
  // An entry is stored only at its CONTEXT line. A singular entry needs a non-empty translation
  // and a plural entry a non-empty form 0, so untranslated entries fall back to English. A later
  // entry with the same context and English replaces an earlier one.
  readLines(f, [&](const std::string& line, int number) {
    bool bad = false;
    if (readTranslationLine(e, line, bad)) {
      if (!e.plural && !e.pending.empty()) translations[std::make_pair(e.context, e.english)] = e.pending;
      if (e.plural && !e.forms[0].empty()) pluralForms[std::make_pair(e.context, e.english)] = e.forms;
    }
    // A bad form line is logged with its number and otherwise skipped; reading continues.
    if (bad) {
      gAppLog << "TRANSLATION FILE ERROR AT LINE: #" << number;
      gAppLog.commitLine();
    }
  });
}

void Translator::setPluralRule() { pluralRule = pluralRuleFor(languageCode); }

bool Translator::isChineseOrJapanese() const {
  TRACE("Translator::setPluralRule");
  return languageCode == "zh" || languageCode == "ja" || languageCode == "zh-Hant";
}

// Goes straight to the rule tables, whatever language is loaded.
int pluralFormFor(const std::string& code, int n) { return pluralRuleFor(code)(n); }

// The empty context matches entries whose CONTEXT: line has nothing after it.
std::string translate(const std::string& english) { return gTranslator.lookup(english, ""); }
std::string translate(const std::string& english, const std::string& context) {
  return gTranslator.lookup(english, context);
}
std::string translatePlural(int count, const std::string& singular, const std::string& plural) {
  return gTranslator.lookupPlural(count, "", singular, plural);
}
std::string translatePlural(int count, const std::string& singular, const std::string& plural,
                            const std::string& context) {
  return gTranslator.lookupPlural(count, context, singular, plural);
}

// Negative times give an empty text. For example, 90 s gives 1 minute, 7199 s gives 119 minutes,
// 7200 s gives 2 hours and 172800 s gives 2 days. Months of 30 days start at 60 days and run up to
// 731 days (24 months); from 732 days, years of 365 days are used.
std::string sayTime(int s) {
  TRACE("sayTime");
  if (s < 0) return "";
  if (s < 60) return translatePlural(s, "# second ago", "# seconds ago");
  if (s < 7200) return translatePlural(s / 60, "# minute ago", "# minutes ago");
  if (s < 172800) return translatePlural(s / 3600, "# hour ago", "# hours ago");
  int d = s / 86400;
  if (d < 60) return translatePlural(d, "# day ago", "# days ago");
  if (d < 732) return translatePlural(d / 30, "# month ago", "# months ago");
  return translatePlural(d / 365, "# year ago", "# years ago");
}

// Filled from kLanguages on the first call and kept in gTranslator. The map orders entries by
// code, not by name.
const std::map<std::string, std::string>& getLanguageNames() {
  TRACE("getLanguageNames");
  if (gTranslator.languageNames.empty())
    for (const auto& [code, name] : kLanguages) gTranslator.languageNames[code] = name;
  return gTranslator.languageNames;
}

// Reverse lookup: an English name goes in and its code comes out, or "" when no name matches
// exactly.
std::string getLanguageName(const std::string& englishName) {
  TRACE("getLanguageName");
  for (const auto& [code, name] : getLanguageNames())
    if (name == englishName) return code;
  return "";
}

bool isKnownLanguageCode(const std::string& code) {
  for (const auto& entry : kLanguages)
    if (code == entry.first) return true;
  return false;
}

// A computed ratio is cached per code for the rest of the run, so an edited file is not read
// again. An unknown code or a file that cannot be opened gives 0 and is not cached.
double getTranslationCompleteness(const std::string& code) {
  TRACE("getTranslationCompleteness");
  static std::map<std::string, double> cache;
  auto cached = cache.find(code);
  if (cached != cache.end()) return cached->second;
  if (!isKnownLanguageCode(code)) return 0.0;
  // Same order as loadLanguage: the user file first, then the data file.
  FILE* f = openRegularFile(getUserDir() + code + ".txt", "rb", fileLimits::kTranslation);
  if (!f) f = openRegularFile(getDataDir("lang/") + code + ".txt", "rb", fileLimits::kTranslation);
  if (!f) return 0.0;
  EntryReader e;
  int entries = 0, translated = 0;
  readLines(f, [&](const std::string& line, int) {
    bool bad = false;
    // Only CONTEXT lines count, one per entry; 30 translated entries out of 40 give 0.75.
    if (!readTranslationLine(e, line, bad)) return;
    ++entries;
    if ((e.plural && !e.forms[0].empty()) || (!e.plural && !e.pending.empty())) ++translated;
  });
  std::fclose(f);
  double value = entries == 0 ? 0.0 : double(translated) / double(entries);
  cache[code] = value;
  return value;
}

// Changes fontFile in place. For a listed language, "main.ttf" becomes its bold file and any other
// name its regular file. For every other language, English included, "main.ttf" stays and any
// other name becomes the generic regular file.
void getFontFileForLanguage(std::string& fontFile) {
  TRACE("getFontFileForLanguage");
  for (const LanguageFonts& l : kLanguageFonts) {
    if (gTranslator.languageCode == l.code) {
      fontFile = fontFile == "main.ttf" ? l.bold : l.regular;
      return;
    }
  }
  if (fontFile != "main.ttf") fontFile = "NotoSans-Regular.ttf";
}

// Text that is not valid UTF-8 is logged together with its valid head and returned unchanged. In
// valid text, two specific code points become ASCII brackets and every other byte is kept.
std::string validateUtf8Line(const std::string& text) {
  TRACE("validateUtf8Line");
  try {
    auto bad = utf8::find_invalid(text.begin(), text.end());
    if (bad != text.end()) {
      gAppLog << "ERROR: Invalid UTF-8 in line: " << text;
      gAppLog.commitLine();
      gAppLog << "       This part is fine: " << std::string(text.begin(), bad);
      gAppLog.commitLine();
      return text;
    }
    std::string out;
    out.reserve(text.size());
    for (auto it = text.begin(); it != text.end();) {
      auto start = it;
      // next moves it past one code point, and start keeps that code point's first byte so its
      // bytes can be copied as they were.
      uint32_t cp = utf8::next(it, text.end());
      if (cp == 0xFF3B) {
        out += '[';
      } else if (cp == 0xFF3D) {
        out += ']';
      } else {
        out.append(start, it);
      }
    }
    return out;
  } catch (const utf8::invalid_utf8&) {
    gAppLog.log("ERROR: invalid UTF8.");
  } catch (const utf8::not_enough_room&) {
    gAppLog.log("ERROR: UTF8 overflow");
  } catch (const utf8::invalid_code_point&) {
    gAppLog.log("ERROR: UTF8 invalid code point");
  } catch (const utf8::exception&) {
    gAppLog.log("ERROR: UTF8 exception");
  }
  return text;
}

// Only a backslash followed by 'n' becomes a line feed; a lone backslash, including one at the
// end, is kept.
std::string unescapeNewlines(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}
