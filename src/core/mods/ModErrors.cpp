// Numbered error texts of the mod code.
#include "core/mods/ModErrors.h"

#include "core/Translator.h"

std::string modErrorText(int check, const std::string& message, const std::string& tail) {
  return std::to_string(check) + ": " + translate(message) + tail;
}
