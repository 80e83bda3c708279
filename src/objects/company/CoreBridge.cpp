// Local dates and text replacement for the catalogue and the vocabulary.
#include "objects/company/CoreBridge.h"

#include <ctime>

namespace bridge {

double makeTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm date{};
  date.tm_year = year - 1900;
  date.tm_mon = month - 1;
  date.tm_mday = day;
  date.tm_hour = hour;
  date.tm_min = minute;
  date.tm_sec = second;
  date.tm_isdst = -1;
  return static_cast<double>(std::mktime(&date));
}

int replaceAll(std::string& text, const std::string& searched, const std::string& replacement) {
  if (searched.empty()) return 0;
  int count = 0;
  for (size_t at = text.find(searched); at != std::string::npos;
       at = text.find(searched, at + replacement.size())) {
    text.replace(at, searched.size(), replacement);
    count++;
  }
  return count;
}

std::string insertNumber(const std::string& text, long long number) {
  std::string result = text;
  size_t at = result.find('#');
  if (at != std::string::npos) result.replace(at, 1, std::to_string(number));
  return result;
}

}  // namespace bridge
