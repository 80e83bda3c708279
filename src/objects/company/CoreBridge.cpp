// Number insertion into translated texts.
#include "objects/company/CoreBridge.h"

namespace bridge {

std::string insertNumber(const std::string& text, long long number) {
  std::string result = text;
  size_t at = result.find('#');
  if (at != std::string::npos) result.replace(at, 1, std::to_string(number));
  return result;
}

}  // namespace bridge
