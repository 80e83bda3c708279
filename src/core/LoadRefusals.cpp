// Counting a load's refusals by kind: the first few lines of each are logged, one closing line tells the rest.
#include "core/LoadRefusals.h"

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "core/Utf8Text.h"

namespace {
// The load under way on this thread (the outermost one), or null.
thread_local LoadRefusals* tCurrentLoad = nullptr;

// A quoted name keeps this many letters (a typed name has at most 70) and at most this many bytes.
constexpr int32_t kQuotedLetters = 80;
constexpr size_t kQuotedBytes = 4 * kQuotedLetters;
}  // namespace

LoadRefusals::LoadRefusals() : outer(tCurrentLoad) {
  if (!outer) tCurrentLoad = this;
}

LoadRefusals::~LoadRefusals() {
  if (outer) return;
  tCurrentLoad = nullptr;
  for (const Kind& kind : kinds) {
    if (kind.count <= kLinesPerKind) continue;
    gAppLog << kind.level << ": " << kind.count - kLinesPerKind << " more refusals of the kind \"" << kind.name
            << "\" in this load were not logged.";
    gAppLog.commitLine();
  }
}

void LoadRefusals::report(std::string_view kindName, const std::string& line) {
  Kind* kind = nullptr;
  for (Kind& known : kinds)
    if (known.name == kindName) kind = &known;
  if (!kind) {
    kinds.push_back(Kind{std::string(kindName), line.rfind("WARNING", 0) == 0 ? "WARNING" : "ERROR", 0});
    kind = &kinds.back();
  }
  kind->count += 1;
  if (kind->count <= kLinesPerKind) gAppLog.log(line);
}

void logLoadRefusal(std::string_view kind, const std::string& line) {
  TRACE("logLoadRefusal");
  if (tCurrentLoad)
    tCurrentLoad->report(kind, line);
  else
    gAppLog.log(line);
}

std::string quotedName(const std::string& name) {
  const size_t head = utf8FittingHead(name, kQuotedLetters, kQuotedBytes);
  if (head == name.size()) return name;
  return name.substr(0, head) + "...";
}
