// The regional parameter sets, display names, the name lists and random person names.
#include "objects/story/Region.h"

#include "core/CircularLog.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "platform/Files.h"

namespace {

// Percent chances of a second surname: getRandomName draws 0..99 and adds one when the draw is
// below this value, so men get it on 5 of the 100 values and women on 10.
enum NameChances : int { maleDoubleSurnamePercent = 5, femaleDoubleSurnamePercent = 10 };
// Longest name piece, as the name files have always been read: a longer line gives several names.
constexpr size_t kMaxNameBytes = 255;

// One regional parameter set: key, id, experts, wages, hardware, media reach, climate, government, real estate.
struct ParameterSet {
  // Prefix of the name files that loadNames reads; more than one set can share a key, and the
  // files are found by key, not by region.
  const char* key;
  // Copied into Region::id; load and getRandomName compare it with the RegionId values.
  int32_t id;
  int32_t experts;
  double wages, hardware, mediaReach, climate, government, realEstate;
};

// The story and free North American sets differ only in hardware prices (1.0 against 0.6).
const ParameterSet kNorthAmericaStory = {"NorthAmerica", 0, 20, 12.0, 1.0, 1.0, 0.5, 0.4, 120.0};
const ParameterSet kNorthAmericaFree  = {"NorthAmerica", 0, 20, 12.0, 0.6, 1.0, 0.5, 0.4, 120.0};
const ParameterSet kLatinAmerica      = {"SouthAmerica", 1, 10, 1.5,  1.2, 0.3, 0.7, 0.2, 70.0};
const ParameterSet kWestEurope        = {"EuropeWest",   2, 18, 10.0, 1.2, 0.9, 0.4, 0.6, 250.0};
const ParameterSet kEastEurope        = {"EuropeEast",   3, 14, 4.0,  1.5, 0.7, 0.2, 0.5, 70.0};
const ParameterSet kMiddleEast        = {"MiddleEast",   4, 9,  1.0,  2.0, 0.5, 1.0, 1.0, 80.0};
const ParameterSet kAsia              = {"Asia",         5, 16, 2.0,  0.6, 0.8, 0.7, 1.0, 300.0};
const ParameterSet kAfrica            = {"Africa",       6, 8,  0.36, 1.5, 0.1, 1.0, 0.3, 40.0};
// Australia reads the North American name files through the shared key but keeps its own id 7 and
// figures.
const ParameterSet kAustralia         = {"NorthAmerica", 7, 12, 10.0, 1.2, 0.3, 0.8, 0.7, 230.0};

// Overwrites the key, id, experts and the six numbers, and takes over the set-up by move. The name
// lists and namesLoaded are left untouched, so lists already read under an earlier key stay until
// reset().
void apply(Region& region, const ParameterSet& set, ContactSetup setup) {
  region.nameListKey = set.key;
  region.id = set.id;
  region.experts = set.experts;
  region.wages = set.wages;
  region.hardwarePrices = set.hardware;
  region.mediaReach = set.mediaReach;
  region.climate = set.climate;
  region.government = set.government;
  region.realEstate = set.realEstate;
  region.setupContacts = std::move(setup);
}

// Out-of-range indexes, including the -1 that drawIndex returns for an empty list, give a
// reference to a function-local static empty string. That string outlives every caller, so
// returning it by reference is valid.
const std::string& pick(const std::vector<std::string>& names, int index) {
  static const std::string none;
  if (index < 0 || static_cast<size_t>(index) >= names.size()) return none;
  return names[static_cast<size_t>(index)];
}

// A draw over a list's indexes; -1 for an empty list, so nothing is read outside it.
int drawIndex(const std::vector<std::string>& names, MersenneTwister* generator) {
  if (names.empty()) return -1;
  // Draws between 0 and size - 1, so a list of 3 names yields an index from 0 to 2.
  return randomInt(0, static_cast<int>(names.size()) - 1, generator);
}

// Appends the line's pieces of at most kMaxNameBytes, never cutting inside a UTF-8 character.
void appendPieces(std::vector<std::string>& list, const std::string& line) {
  // Example: a 600-byte ASCII line gives pieces of 255, 255 and 90 bytes.
  size_t start = 0;
  while (start < line.size()) {
    size_t end = std::min(line.size(), start + kMaxNameBytes);
    // Only a cut inside the line can split a character; the last piece ends at the line's end.
    if (end < line.size()) {
      // Steps back while the byte at the cut is a UTF-8 continuation byte (10xxxxxx), so the piece
      // ends just before that character's lead byte. Example: a 2-byte character at bytes 254–255
      // moves the cut from 255 to 254.
      size_t cut = end;
      while (cut > start && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) cut--;
      // If stepping back reaches start, the raw end is kept, so start still advances and the loop
      // cannot stall.
      if (cut > start) end = cut;
    }
    list.push_back(line.substr(start, end - start));
    start = end;
  }
}

// Reads one name file: trailing blanks cut, empty and "#" lines skipped. False when it cannot be read (a
// pipe, folder or device in its place, or a file larger than name lists ever are, counts as unreadable).
bool readNameFile(const std::string& path, std::vector<std::string>& list) {
  std::string text;
  FileRefusal why = FileRefusal::None;
  int error = 0;
  // fileLimits::kNameList caps the size; on refusal the reason is logged and the list is left as
  // it was.
  if (!readRegularFile(path, fileLimits::kNameList, text, &why, &error)) {
    gAppLog << "ERROR: cannot open the name list " << path << " (" << describeRefusal(why, error) << ")";
    gAppLog.commitLine();
    return false;
  }
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // Moves past the newline; for a last line without one, start becomes size + 1 and ends the
    // loop.
    start = end + 1;
    size_t length = line.find_last_not_of(" \t\r\n");
    // An empty or all-blank line gives npos. A comment needs "#" in the first column, because
    // leading blanks are not cut, so " #x" is kept as a name.
    if (length == std::string::npos || line[0] == '#') continue;
    // Cuts trailing blanks, tabs and carriage returns, so CRLF files give the same names as LF
    // files.
    line.resize(length + 1);
    appendPieces(list, line);
  }
  // True even when the file held no names.
  return true;
}

}  // namespace

// Adds nobody; reset installs it, and so does the free-play North American set.
void setupNoContacts(ContactList&, AssetManager*) {}

// Calling reset means setupContacts never starts out as an empty std::function.
Region::Region() { reset(); }

void Region::reset() {
  TRACE("Region::reset");
  maleFirstNames.clear();
  femaleFirstNames.clear();
  lastNames.clear();
  // Clearing the flag lets the next getRandomName read the files again, under whatever key is set
  // by then.
  namesLoaded = false;
  setupContacts = setupNoContacts;
}

void Region::setNorthAmerica(bool story) {
  TRACE("Region::setNorthAmerica");
  // The story set installs the North American contacts; the free set installs none.
  if (story)
    apply(*this, kNorthAmericaStory, setupNorthAmericaContacts);
  else
    apply(*this, kNorthAmericaFree, setupNoContacts);
}

void Region::setLatinAmerica() { apply(*this, kLatinAmerica, setupLatinAmericaContacts); }
void Region::setWestEurope() { apply(*this, kWestEurope, setupWestEuropeContacts); }
void Region::setEastEurope() { apply(*this, kEastEurope, setupEastEuropeContacts); }
void Region::setMiddleEast() { apply(*this, kMiddleEast, setupMiddleEastContacts); }
void Region::setAsia() { apply(*this, kAsia, setupAsiaContacts); }
void Region::setAfrica() { apply(*this, kAfrica, setupAfricaContacts); }
void Region::setAustralia() { apply(*this, kAustralia, setupAustraliaContacts); }

// An unknown id changes none of the parameters but is still stored.
void Region::load(int32_t savedId) {
  TRACE("Region::load");
  switch (savedId) {
    case regionNorthAmerica: setNorthAmerica(true); break;
    case regionLatinAmerica: setLatinAmerica(); break;
    case regionWestEurope: setWestEurope(); break;
    case regionEastEurope: setEastEurope(); break;
    case regionMiddleEast: setMiddleEast(); break;
    case regionAsia: setAsia(); break;
    case regionAfrica: setAfrica(); break;
    case regionAustralasia: setAustralia(); break;
    case regionCustom: setNorthAmerica(false); break;
    default: break;
  }
  // Needed because apply wrote the set's own id. For regionCustom, setNorthAmerica(false) writes
  // 0, and this line makes it 8 again.
  id = savedId;
}

std::string Region::getName(int32_t regionId) {
  TRACE("Region::getName");
  switch (regionId) {
    case regionNorthAmerica: return translate("North America", "region");
    case regionLatinAmerica: return translate("Latin America", "region");
    case regionWestEurope: return translate("Western Europe", "region");
    case regionEastEurope: return translate("Eastern Europe", "region");
    case regionMiddleEast: return translate("Middle East", "region");
    case regionAsia: return translate("Asia", "region");
    case regionAfrica: return translate("Africa", "region");
    case regionAustralasia: return translate("Australasia", "region");
    // Covers regionCustom and any unknown id, under its own translator's comment.
    default: return translate("Custom region", "region geographic");
  }
}

void Region::loadNames() {
  TRACE("Region::loadNames");
  // Set before reading, so a failed file still counts as read and is not tried again on every
  // draw.
  namesLoaded = true;
  std::string prefix = getDataDir("data/names/") + nameListKey + "_";
  // readNameFile appends rather than replaces and logs its own failures; a failed file leaves that
  // list unchanged.
  readNameFile(prefix + "1.txt", maleFirstNames);
  readNameFile(prefix + "2.txt", femaleFirstNames);
  readNameFile(prefix + "3.txt", lastNames);
}

std::string Region::getRandomName(bool isMale, MersenneTwister* generator) {
  TRACE("Region::getRandomName");
  // A missing file is not read again on every draw: that would append the other lists once more each time.
  if (maleFirstNames.empty() && !namesLoaded) loadNames();
  // The draw order is surname, percent, second surname when chosen, then first name. Reordering
  // changes the names a seeded generator produces.
  int surname = drawIndex(lastNames, generator);
  int second = -1;
  int chance = isMale ? maleDoubleSurnamePercent : femaleDoubleSurnamePercent;
  if (randomInt(0, 99, generator) < chance) second = drawIndex(lastNames, generator);
  const std::vector<std::string>& firstNames = isMale ? maleFirstNames : femaleFirstNames;
  int first = drawIndex(firstNames, generator);
  std::string name = pick(firstNames, first) + " " + pick(lastNames, surname);
  // A second surname needs a draw, an index different from the first, and a region other than the
  // Middle East. Example: surname 3 and second 3 give a single surname. Middle East names still
  // use up the extra draws.
  if (second >= 0 && second != surname && id != regionMiddleEast) name += "-" + pick(lastNames, second);
  return name;
}
