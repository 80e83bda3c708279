// Translation of every player-visible text (minimal form: English passes through).
#include "core/Translator.h"

std::string translate(const std::string& english) { return english; }
std::string translate(const std::string& english, const std::string&) { return english; }
std::string translatePlural(int count, const std::string& singular, const std::string& plural) {
  return count == 1 ? singular : plural;
}
std::string translatePlural(int count, const std::string& singular, const std::string& plural, const std::string&) {
  return translatePlural(count, singular, plural);
}
