// The refusals of one load: the first lines of each kind are logged, the rest counted and told when it ends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A loader that refuses a damaged entry of a save (leaves it out or mends it, with a line saying so) logs the line
// through logLoadRefusal, so that a save of 100,000 damaged entries writes a handful of lines and not 100,000.
// One lives for the length of a load, on the loading thread. A load opened while another is under way (a
// facility's inside the company's) joins it: the outermost one counts, and at its end writes one line per kind
// that had more lines than it logged.
class LoadRefusals {
public:
  // The lines of one kind a load logs; the rest are only counted.
  static constexpr int kLinesPerKind = 5;

  LoadRefusals();
  ~LoadRefusals();
  LoadRefusals(const LoadRefusals&) = delete;
  LoadRefusals& operator=(const LoadRefusals&) = delete;

private:
  friend void logLoadRefusal(std::string_view kind, const std::string& line);
  struct Kind {
    std::string name;
    // "ERROR" or "WARNING": the word the kind's first line began with, for its closing line.
    std::string level;
    int64_t count = 0;
  };
  void report(std::string_view kind, const std::string& line);

  // The load under way on this thread when this one opened (it joins that one), or null.
  LoadRefusals* outer;
  std::vector<Kind> kinds;
};

// Logs the line of one refusal of the kind (a fixed text that names what was refused): while a load is under way
// only the first LoadRefusals::kLinesPerKind lines of each kind, otherwise every line.
void logLoadRefusal(std::string_view kind, const std::string& line);

// A name (a person's, a facility's, an item type's...) as a refusal line quotes it: whole when it is short, else
// its first letters and "..."; never half a letter, and bad UTF-8 ends it there.
std::string quotedName(const std::string& name);
