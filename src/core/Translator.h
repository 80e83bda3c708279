// Translation of every player-visible text: translation files, plural rules, small capitals, language table.
#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class Translator {
public:
  Translator();

  std::string lookup(const std::string& english, const std::string& context);
  std::string lookupPlural(int count, const std::string& context, const std::string& singular,
                           const std::string& plural);
  static std::string insertNumber(const std::string& text, int number);
  std::string toSmallCaps(const std::string& text) const;
  bool loadLanguage(const std::string& code);
  // Reads translation lines from an open stream into the maps (the caller closes it).
  void readLanguageStream(FILE* f);
  void setPluralRule();
  bool isChineseOrJapanese() const;

  std::string languageCode;
  bool smallCaps = false;
  std::function<int(int)> pluralRule;
  std::map<std::string, std::string> smallCapsLetters;
  std::map<std::pair<std::string, std::string>, std::string> translations;
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> pluralForms;
  std::map<std::string, std::string> languageNames;
};

extern Translator gTranslator;

std::string translate(const std::string& english);
std::string translate(const std::string& english, const std::string& context);
std::string translatePlural(int count, const std::string& singular, const std::string& plural);
std::string translatePlural(int count, const std::string& singular, const std::string& plural,
                            const std::string& context);
std::string sayTime(int seconds);

const std::map<std::string, std::string>& getLanguageNames();
std::string getLanguageName(const std::string& englishName);
// True for the codes of the language table (the only codes that may become part of a file path).
bool isKnownLanguageCode(const std::string& code);
double getTranslationCompleteness(const std::string& code);
void getFontFileForLanguage(std::string& fontFile);
std::string validateUtf8Line(const std::string& text);
std::string unescapeNewlines(const std::string& text);
// The form index of a count under the plural rule of a language code.
int pluralFormFor(const std::string& code, int n);
