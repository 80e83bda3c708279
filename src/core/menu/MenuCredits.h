// The credits page text: who made the game, by role.
#pragma once

#include <string>

// Three role blocks separated by an empty line, each followed by its contributors.
std::string getCreditsText();
