// Translation of every player-visible text (minimal form until the translation files are read).
#pragma once

#include <string>

std::string translate(const std::string& english);
std::string translate(const std::string& english, const std::string& context);
std::string translatePlural(int count, const std::string& singular, const std::string& plural);
std::string translatePlural(int count, const std::string& singular, const std::string& plural, const std::string& context);
