// UTF-8 text over the utfcpp decoder: no exception leaves these functions.
#include "core/Utf8Text.h"

#include "core/CircularLog.h"
#include "core/Trace.h"

#include <exception>
#include <set>
#include <utf8.h>
#include <vector>

// "héllo" is 6 bytes and gives 5. Invalid text or any exception gives -1.
int32_t utf8Length(const std::string& text) {
  TRACE("utf8Length");
  try {
    if (!utf8::is_valid(text.begin(), text.end())) return -1;
    return static_cast<int32_t>(utf8::distance(text.begin(), text.end()));
  } catch (...) {
    return -1;
  }
}

std::string utf8Substring(const std::string& text, std::string& destination, int32_t first, int32_t count) {
  TRACE("utf8Substring");
  try {
    // Validity is checked up front so that destination stays untouched on bad input.
    if (!utf8::is_valid(text.begin(), text.end())) return "Invalid UTF8";
    auto it = text.begin();
    // A negative first skips nothing. A first past the end stops at the end, so nothing is
    // appended and "" is returned.
    for (int32_t skipped = 0; skipped < first && it != text.end(); ++skipped) utf8::next(it, text.end());
    auto from = it;
    for (int32_t taken = 0; (count < 0 || taken < count) && it != text.end(); ++taken) utf8::next(it, text.end());
    destination.append(from, it);
    return std::string();
  } catch (const utf8::invalid_utf8&) {
    return "ERROR: invalid UTF8.";
  } catch (const utf8::not_enough_room&) {
    return "ERROR: UTF8 overflow";
  } catch (const utf8::invalid_code_point&) {
    return "ERROR: UTF8 invalid code point";
  } catch (...) {
    return "ERROR: UTF8 exception";
  }
}

size_t utf8FittingHead(const std::string& text, int32_t maxCodepoints, size_t maxBytes) {
  TRACE("utf8FittingHead");
  size_t head = 0;
  auto it = text.begin();
  try {
    // Each step decodes one more code point and stops before the one that would pass maxBytes. For
    // "aé" with maxBytes 2, 'a' ends at byte 1 and 'é' would end at byte 3, so the result is 1. A
    // maxCodepoints of 0 or less gives 0.
    for (int32_t taken = 0; taken < maxCodepoints && it != text.end(); ++taken) {
      auto next = it;
      utf8::next(next, text.end());
      const size_t bytes = static_cast<size_t>(next - text.begin());
      if (bytes > maxBytes) break;
      it = next;
      head = bytes;
    }
  } catch (...) {
    // A bad or cut sequence: the head ends before it.
  }
  return head;
}

bool isThaiLaoCombiningMark(uint32_t codepoint) {
  return (codepoint >= 0x0E30 && codepoint <= 0x0E3F) || (codepoint >= 0x0E45 && codepoint <= 0x0E4C) ||
         (codepoint >= 0x0EB1 && codepoint <= 0x0EDD);
}

namespace {
// Texts already reported as bad UTF-8 in this run.
std::set<std::string> reportedBadTexts;

bool isThaiLeadingVowel(uint32_t codepoint) {
  return codepoint >= 0x0E40 && codepoint <= 0x0E44;
}
}  // namespace

int32_t utf8ToCodepoints(const std::string& text, const std::function<void(const std::string&)>& callback) {
  TRACE("utf8ToCodepoints");
  int32_t clusters = 0;
  try {
    std::string replaced;
    const std::string* source = &text;
    auto invalid = utf8::find_invalid(text.begin(), text.end());
    // The replacement text is valid UTF-8, so the decode loop below can walk it.
    if (invalid != text.end()) {
      replaced.assign(text.begin(), invalid);
      replaced += "Error: bad UTF8 text.";
      source = &replaced;
      // Whole texts are remembered for the rest of the run, and a text already in the set is not
      // logged again.
      if (reportedBadTexts.insert(text).second) gAppLog.log("ERROR: UTF8 parsing failed for string: " + text);
    }
    std::vector<uint32_t> codepoints;
    for (auto it = source->begin(); it != source->end();) codepoints.push_back(utf8::next(it, source->end()));

    std::string cluster;
    for (size_t i = 0; i < codepoints.size(); ++i) {
      uint32_t cp = codepoints[i];
      utf8::append(cp, std::back_inserter(cluster));
      // Only a code point above 128 joins the next one, so an ASCII letter before a mark is sent
      // alone. The last code point never joins, so the final cluster is always sent.
      bool joinsNext = cp > 128 && i + 1 < codepoints.size() &&
                       (isThaiLeadingVowel(cp) || isThaiLaoCombiningMark(codepoints[i + 1]));
      if (!joinsNext) {
        callback(cluster);
        cluster.clear();
        ++clusters;
      }
    }
  } catch (const std::exception& e) {
    gAppLog.log(std::string("FATAL ERROR: ") + e.what());
  } catch (...) {
    gAppLog.log("UNKNOWN ERROR while parsing UTF8 string.");
  }
  // After an exception, the number of clusters already delivered is returned.
  return clusters;
}
