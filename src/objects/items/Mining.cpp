// The mining record's save table and the stored names of the server workloads.
#include "objects/items/Mining.h"

#include "core/Translator.h"

namespace {
const SaveField<Mining> kMiningFields[] = {
    {"miningTarget", &Mining::miningTarget},
    {"kW", &Mining::kW},
    {"kWafterPER", &Mining::kWafterPER},
};
}  // namespace

SaveTable<Mining> Mining::saveFields() { return kMiningFields; }

std::string delocalizeMiningTarget(const std::string& text) {
  TRACE("delocalizeMiningTarget");
  if (text == translate("Database server")) return "Database server";
  if (text == translate("Web server")) return "Web server";
  return text;
}
