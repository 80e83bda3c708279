// Region name lists (copied from the committed lists), the shop list and the stand-in translations.
#include <fstream>
#include <sstream>

#include "Generators.h"

namespace {

// Each key is joined with parts 1 to 3, giving 21 list names such as "Asia_2.txt"; writeDataFiles
// reads each from namesDir and writes it under data/names/.
const char* const kRegionKeys[] = {"NorthAmerica", "SouthAmerica", "EuropeWest", "EuropeEast",
                                   "MiddleEast",   "Asia",         "Africa"};

// Shop order of the items the shop does not add by itself.
const char* const kShopItems =
    "# furniture\n"
    "bed\n"
    "wardrobe\n"
    "nightstand\n"
    "sofa\n"
    "lamp\n"
    "tv\n"
    "bookcase\n"
    "freezer\n"
    "desk\n"
    "deskred\n"
    "doorGlass\n"
    "pictureRed\n"
    "pictureBlue\n"
    "plant\n"
    "plantOutside\n"
    "# racks\n"
    "shelf2x1\n"
    "frame2x1x45U\n"
    "rack2x1x45U\n"
    "# infrastructure\n"
    "ac\n"
    "# PC cases\n"
    "caseBlack\n"
    "caseGreen\n"
    "caseBlue\n"
    "# case fans\n"
    "fanRed\n"
    "fanBlue\n"
    "fanGreen\n"
    "fanYellow\n"
    "fanMagenta\n"
    "fanRGB\n";

// One game text with its context and its French and Polish translations; an empty translation is
// still written, as a bare "TRANSLATED:" line.
struct LangEntry {
  const char* english;
  const char* context;
  const char* fr;
  const char* pl;
};

// A few real texts of the game, partly translated, so the language menu has files and percentages to show.
const LangEntry kLangEntries[] = {
    {"PC Quiet", "PC case with noise protection", "PC silencieux", "PC Cichy"},
    {"PC Standard", "PC case regular", "PC standard", "PC Standardowy"},
    {"PC Dust Filter", "PC case with dust protection", "PC anti-poussière", ""},
    {"red", "color", "rouge", "czerwony"},
    {"pink", "color", "rose", ""},
    {"yellow", "color", "jaune", "żółty"},
    {"white", "color", "blanc", ""},
    {"Cannot load file", "", "Impossible de charger le fichier", ""},
    {"Unknown command [CMD]", "", "Commande inconnue [CMD]", "Nieznane polecenie [CMD]"},
    {"Empty mod name in commands.txt", "", "", ""},
};

// Builds three-line records (ENGLISH, TRANSLATED, CONTEXT) in kLangEntries order; false picks the
// Polish column, so only these two languages can be produced.
std::string langFile(bool french) {
  std::ostringstream o;
  for (const LangEntry& e : kLangEntries) {
    o << "ENGLISH:" << e.english << "\n";
    o << "TRANSLATED:" << (french ? e.fr : e.pl) << "\n";
    o << "CONTEXT:" << e.context << "\n";
  }
  return o.str();
}

}  // namespace

// A missing list is counted through fail and skipped while the other lists, the shop list and both
// language files are still written, so one run reports every absent list.
void writeDataFiles(GenContext& ctx) {
  for (const char* key : kRegionKeys)
    for (int part = 1; part <= 3; ++part) {
      std::string name = std::string(key) + "_" + std::to_string(part) + ".txt";
      // Opened in binary mode and copied whole through rdbuf, so the list's bytes reach writeText
      // without being parsed or split into lines.
      std::ifstream in(ctx.namesDir + "/" + name, std::ios::binary);
      if (!in) {
        ctx.fail("missing name list " + ctx.namesDir + "/" + name);
        continue;
      }
      std::ostringstream text;
      text << in.rdbuf();
      ctx.writeText("data/names/" + name, text.str());
    }
  ctx.writeText("data/shop_items.txt", kShopItems);
  ctx.writeText("lang/fr.txt", langFile(true));
  ctx.writeText("lang/pl.txt", langFile(false));
}
