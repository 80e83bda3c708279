// Cutting a text with an ellipsis to the lines it may take at a wrap width.
#include "core/gfx/CachedTextCut.h"

#include "core/Trace.h"
#include "core/Utf8Text.h"
#include "core/gfx/CachedText.h"

#include <algorithm>
#include <vector>

namespace {

// How many lines the collection lays the text out in at the width; a text it cannot lay out takes none.
int linesOf(CachedTextCollection& texts, const std::string& text, int wrapWidth) {
  CachedText* laid = texts.get(text, wrapWidth);
  return laid ? laid->lines : 0;
}

// The head without the spaces and the punctuation it ends with, which the ellipsis stands in for.
std::string trimmedRight(std::string text) {
  while (!text.empty() && std::string(" \n.,;:").find(text.back()) != std::string::npos) text.pop_back();
  return text;
}

}  // namespace

std::string cutTextToLines(CachedTextCollection& texts, const std::string& text, int wrapWidth, int maxLines) {
  TRACE("cutTextToLines");
  if (maxLines < 1) return std::string();
  if (linesOf(texts, text, wrapWidth) <= maxLines) return text;
  // The byte offsets where each letter ends.
  std::vector<size_t> ends;
  size_t at = 0;
  utf8ToCodepoints(text, [&](const std::string& cluster) {
    at = std::min(at + cluster.size(), text.size());  // bad UTF-8 comes back replaced: never past the end
    ends.push_back(at);
  });
  auto withEllipsis = [&](size_t letters) { return trimmedRight(text.substr(0, letters ? ends[letters - 1] : 0)) + kTextEllipsis; };
  // The most letters whose head with the ellipsis still fits (a longer head never takes fewer lines).
  size_t low = 0, high = ends.size();
  while (low < high) {
    const size_t middle = (low + high + 1) / 2;
    if (linesOf(texts, withEllipsis(middle), wrapWidth) <= maxLines) low = middle;
    else high = middle - 1;
  }
  if (low == 0) return kTextEllipsis;
  // A word cut in its middle reads worse than one left out: the cut ends after the last whole word when that word
  // stands on the cut's last line (a long word alone there, or a name without spaces, is cut where it must).
  const std::string head = text.substr(0, ends[low - 1]);
  const size_t space = head.find_last_of(' ');
  if (head.back() != ' ' && text[head.size()] != ' ' && space != std::string::npos) {
    const std::string atWord = trimmedRight(head.substr(0, space)) + kTextEllipsis;
    if (!trimmedRight(head.substr(0, space)).empty() && linesOf(texts, atWord, wrapWidth) == linesOf(texts, withEllipsis(low), wrapWidth))
      return atWord;
  }
  return withEllipsis(low);
}
