// UTF-8 text: code point counts and cuts, and the glyph clusters that text drawing walks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// Number of code points, or -1 when the text is not valid UTF-8.
int32_t utf8Length(const std::string& text);
// Appends to destination the code points from index first on, at most count of them (all the rest
// when count is negative). Returns "" on success, else an error text with destination untouched.
std::string utf8Substring(const std::string& text, std::string& destination, int32_t first, int32_t count);
// The byte length of the longest head of text made of whole, valid code points: at most maxCodepoints of
// them and at most maxBytes bytes. A text cut there never ends in half a letter; bad UTF-8 ends the head.
size_t utf8FittingHead(const std::string& text, int32_t maxCodepoints, size_t maxBytes);
// Calls the callback once per glyph cluster (a base letter with the Thai and Lao marks that
// follow it, a Thai leading vowel with the letter after it); returns the number of clusters.
// Bad UTF-8 is replaced by its valid head and "Error: bad UTF8 text.", logged once per text.
int32_t utf8ToCodepoints(const std::string& text, const std::function<void(const std::string&)>& callback);
bool isThaiLaoCombiningMark(uint32_t codepoint);
