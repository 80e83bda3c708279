// The credits page text: each role of the project followed by the people who filled it.
#include "core/menu/MenuCredits.h"

#include "core/Translator.h"

namespace {

// Role and contributors, one row a line.
struct CreditRow {
  const char* role;
  const char* people;
};
const CreditRow kCredits[] = {
    {"Programming and game design", "the Varnhollow developers"},
    {"Graphics and animation", "the Varnhollow developers"},
    {"Music", "the Varnhollow developers"},
};

}  // namespace

std::string getCreditsText() {
  std::string text;
  for (const CreditRow& row : kCredits) {
    if (!text.empty()) text += "\n\n";
    text += translate(row.role) + "\n  " + row.people;
  }
  return text;
}
