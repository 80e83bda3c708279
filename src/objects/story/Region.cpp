// The regional parameters and the random names of a region, until the story is built.
#include "objects/story/Region.h"

#include "core/Paths.h"
#include "core/Random.h"
#include "core/Trace.h"
#include "objects/story/PhoneContact.h"

namespace {

enum NameChances : int { maleDoubleSurnamePercent = 5, femaleDoubleSurnamePercent = 10, regionWithoutDoubleSurname = 4 };

void setupNoContacts(ContactList&, AssetManager*) {}

const std::string& pick(const std::vector<std::string>& names, int index) {
  static const std::string none;
  if (index < 0 || static_cast<size_t>(index) >= names.size()) return none;
  return names[static_cast<size_t>(index)];
}

}  // namespace

Region::Region() { reset(); }

void Region::reset() {
  TRACE("Region::reset");
  maleFirstNames.clear();
  femaleFirstNames.clear();
  lastNames.clear();
  setupContacts = setupNoContacts;
}

void Region::loadNames() {
  TRACE("Region::loadNames");
  std::string prefix = getDataDir("data/names/") + nameListKey + "_";
  std::vector<std::string>* lists[] = {&maleFirstNames, &femaleFirstNames, &lastNames};
  const char* files[] = {"1.txt", "2.txt", "3.txt"};
  for (int i = 0; i < 3; i++) {
    char buffer[256];
    std::vector<std::string>& list = *lists[i];
    loadTextFile(prefix + files[i], buffer, sizeof buffer, true, [&list](const std::string& line) {
      list.push_back(line);
      return true;
    });
  }
}

std::string Region::getRandomName(bool isMale, MersenneTwister* generator) {
  TRACE("Region::getRandomName");
  if (maleFirstNames.empty()) loadNames();
  int last = static_cast<int>(lastNames.size()) - 1;
  int surname = randomInt(0, last, generator);
  int second = -1;
  int chance = isMale ? maleDoubleSurnamePercent : femaleDoubleSurnamePercent;
  if (randomInt(0, 99, generator) < chance) second = randomInt(0, last, generator);
  const std::vector<std::string>& firstNames = isMale ? maleFirstNames : femaleFirstNames;
  int first = randomInt(0, static_cast<int>(firstNames.size()) - 1, generator);
  std::string name = pick(firstNames, first) + " " + pick(lastNames, surname);
  if (second >= 0 && second != surname && id != regionWithoutDoubleSurname) name += "-" + pick(lastNames, second);
  return name;
}
