// Shared reading helpers of the mod item setters.
#include "objects/mods/ModObjectText.h"

#include "core/mods/ModServices.h"

#include <cstdio>

namespace modobject {

bool readInt(const std::string& text, int& out) { return modsvc::readInt(text, out); }

bool readOrientation(const std::string& text, int& out) {
  int value = 0;
  if (!modsvc::readInt(text, value) || value < 0 || value > 3) return false;
  out = value;
  return true;
}

bool readDecimal(const std::string& text, double& out) {
  double value = 0;
  switch (modsvc::readDouble(text, value)) {
    case modsvc::DoubleRead::Ok: out = value; return true;
    case modsvc::DoubleRead::NotANumber: out = 0; return true;
    case modsvc::DoubleRead::OutOfRange: return false;
  }
  return false;
}

std::string shortNumber(double value) {
  char text[64];
  std::snprintf(text, sizeof(text), "%g", value);
  return text;
}

}  // namespace modobject
