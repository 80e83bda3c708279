// The hint bar at the bottom of the game view: the title line, the message with its refusal pulse, the action row.
#include "objects/world/World.h"

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/CachedTextCut.h"
#include "core/gfx/Camera.h"

#include <algorithm>

namespace {

// Distances from the bottom of the screen and between the row's actions.
enum HintBarLayout : int {
  kTitleFromBottom = 109,
  kTitleArrowFromBottom = 104,
  kRowFromBottom = 78,
  kMessageFromBottom = 30,
  kActionGap = 50,
  kTitleGap = 2,
  kIconGap = 2,
  kDetailsExtra = 3,
  kMessageWrap = 4096,
  kOneLine = 9999,  // the wrap width of a text laid out as one line
};

const SDL_Color kTitleGrey{170, 170, 170, 255};

AtlasImage* buildImage(AssetManager* assets, const char* region) {
  AtlasImage* image = assets->getAtlasImage("build.png", region);
  return image && image->texture && image->w > 0 && image->h > 0 ? image : nullptr;
}

std::unique_ptr<CachedText> makeTitleText(CachedTextCollection& sign, const SDL_Color* colour) {
  std::unique_ptr<CachedText> text = sign.newText();
  if (colour) text->color = *colour;
  return text;
}

// The glyph pieces of a text as row entries at (pen x, y), gathered without drawing anything.
void collectPieces(CachedText& text, Camera& camera, int x, int y, std::vector<OverlayEntry>& out) {
  const bool before = camera.suppressRendering;
  camera.suppressRendering = true;
  text.drawFragments(0, 0, [&](SDL_Rect& r, const CachedTextFragment& piece) {
    if (!piece.glyph || !piece.glyph->texture) return;
    out.push_back(OverlayEntry{piece.glyph->texture, piece.glyph->rect, SDL_Rect{r.x + x, r.y + y, r.w, r.h}, piece.color});
  });
  camera.suppressRendering = before;
}

std::vector<SDL_Texture*> iconTextures(AssetManager* assets) {
  std::vector<SDL_Texture*> out;
  for (int32_t code = hintLeftButton; code <= hintReturn; ++code) {
    AtlasImage* icon = buildImage(assets, hintInputIcon(code));
    out.push_back(icon ? icon->texture : nullptr);
  }
  return out;
}

bool rowIsCurrent(const HintRow& row, const MouseActionHints& hints, const CachedTextCollection* sign,
                  const CachedTextCollection* thin12, const std::vector<SDL_Texture*>& icons) {
  return row.valid && row.verbs == hints.actionVerbs && row.details == hints.actionDetails && row.sign == sign &&
         row.signFont == sign->font && row.thin12 == thin12 && row.thin12Font == (thin12 ? thin12->font : nullptr) &&
         row.iconTextures == icons;
}

// Lays the action row out at row coordinates: icon, verb (and its details under it), a gap, the next action.
void buildRow(HintRow& row, const MouseActionHints& hints, Camera& camera, AssetManager* assets, CachedTextCollection& sign,
              CachedTextCollection* thin12) {
  TRACE("buildRow");
  row.entries.clear();
  row.actions.clear();
  int x = 0;
  for (const auto& [code, verb] : hints.actionVerbs) {
    if (x > 0) x += kActionGap;
    const char* region = hintInputIcon(code);
    AtlasImage* icon = region ? buildImage(assets, region) : nullptr;
    if (!region) {
      gAppLog << "NO BUTTON GFX. button = " << code << ", action = " << verb;
      gAppLog.commitLine();
      continue;
    }
    HintAction action;
    action.first = row.entries.size();
    action.x = x;
    if (icon) {
      row.entries.push_back(OverlayEntry{icon->texture, SDL_Rect{icon->x, icon->y, icon->w, icon->h},
                                         SDL_Rect{x, 0, icon->w, icon->h}, SDL_Color{255, 255, 255, 255}});
      x += icon->w + kIconGap;
    }
    int b = 0;
    CachedText* verbText = sign.get(verb);
    if (verbText) {
      collectPieces(*verbText, camera, x, 0, row.entries);
      b = verbText->width;
    }
    auto details = hints.actionDetails.find(code);
    if (details != hints.actionDetails.end() && thin12) {
      if (CachedText* detailsText = thin12->get(details->second)) {
        collectPieces(*detailsText, camera, x, verbText ? verbText->height : 0, row.entries);
        b = std::max(b, detailsText->width + kDetailsExtra);
      }
    }
    x += b;
    action.count = row.entries.size() - action.first;
    action.width = x - action.x;
    for (size_t i = action.first; i < row.entries.size(); i++)
      action.height = std::max(action.height, row.entries[i].destination.y + row.entries[i].destination.h);
    row.actions.push_back(action);
  }
  row.width = x;
  row.height = 0;
  for (const HintAction& action : row.actions) row.height = std::max(row.height, action.height);
  row.builds++;
}

// The left edge of a line of the width centred over the view left of the side panel (the whole width where no
// panel is drawn); a line wider than that view starts at its left edge rather than under the panel.
int barLineLeft(int width, int viewWidth) { return std::max(0, (viewWidth - width) / 2); }

// Room between the layer buttons and a hint line pushed right of them.
constexpr int kLayerButtonsGap = 12;
// Between two lines of a row that broke.
constexpr int kRowLineGap = 4;

// Where the hint lines may start: right of the layer buttons when they stand in the lines' way (an open garage
// moves them right of its panel, towards the middle of the view), else 0.
int linesLeftLimit(const std::vector<std::unique_ptr<Button>>& buttons, int barTop) {
  int limit = 0;
  for (const auto& button : buttons) {
    if (!button || button->group < hudGroupZoom || button->group > hudGroupWalls || button->x < 0) continue;
    if (button->y + button->height <= barTop) continue;
    limit = std::max(limit, button->x + button->width + kLayerButtonsGap);
  }
  return limit;
}

// One line of the row: its actions [first, end), its width and its height.
struct RowLine {
  size_t first = 0;
  size_t end = 0;
  int width = 0;
  int height = 0;
};

// The row's actions in lines no wider than the room: a line breaks before an action that would reach past it
// (an action wider than the room stands on a line of its own). Within a line the actions keep their places in the
// one-line row (with the gap of a skipped input code), so a row that fits is one line laid out as ever.
std::vector<RowLine> breakRow(const HintRow& row, int room) {
  std::vector<RowLine> lines;
  const size_t n = row.actions.size();
  for (size_t i = 0; i < n; i++) {
    const HintAction& action = row.actions[i];
    // Where the action's room ends: at the gap before the next one, or at the row's end.
    const int end = i + 1 < n ? row.actions[i + 1].x - kActionGap : row.width;
    if (lines.empty() || end - row.actions[lines.back().first].x > room) {
      lines.push_back(RowLine{i, i + 1, end - action.x, action.height});
      continue;
    }
    RowLine& line = lines.back();
    line.end = i + 1;
    line.width = end - row.actions[line.first].x;
    line.height = std::max(line.height, action.height);
  }
  return lines;
}

// The left edge of a row's line: centred over the view, right of the layer buttons, and never under the side
// panel (a lone action wider than its room ends at the view's right edge).
int rowLineLeft(int width, int viewWidth, int leftLimit) {
  const int x = std::max(barLineLeft(width, viewWidth), leftLimit);
  return x + width > viewWidth ? std::max(0, viewWidth - width) : x;
}

// The title line's texts and the arrow before its third part (null when the atlas has none); rest takes the words
// of a part that carry on to the next line.
struct TitleParts {
  CachedText& part1;
  CachedText& part2;
  CachedText& part3;
  CachedText& rest;
  AtlasImage* arrow;

  // The text of part i (0 to 2).
  CachedText& text(int i) const { return i == 0 ? part1 : i == 1 ? part2 : part3; }
  // The room before part i's text: the arrow and its gap before the third part.
  int lead(int i) const { return i == 2 ? (arrow ? arrow->w : 0) + kTitleGap : 0; }
  // The height part i's arrow takes on its line, from the line's top.
  int arrowHeight(int i) const { return i == 2 && arrow ? kTitleFromBottom - kTitleArrowFromBottom + arrow->h : 0; }
};

// The words of the title's part i (0 to 2).
const std::string& titleWords(const MouseActionHints& hints, int i) {
  return i == 0 ? hints.titlePart1 : i == 1 ? hints.titlePart2 : hints.titlePart3;
}

// A text of a title line at x within the line, with the arrow before it for the third part.
struct TitlePiece {
  CachedText* text = nullptr;
  int x = 0;
  bool arrow = false;
};

// A line of the title: its pieces, its size, and how far below its top its last row of text starts (0 unless a
// piece on it wrapped).
struct TitleLine {
  std::vector<TitlePiece> pieces;
  int width = 0;
  int height = 0;
  int lastRowTop = 0;
};

// Whether the words may break at the space at that index: not inside brackets, so that an item's "(12% wear)"
// stays whole on its line.
bool breaksAt(const std::string& words, size_t space) {
  int depth = 0;
  for (size_t i = 0; i < space; i++) {
    if (words[i] == '(') depth++;
    else if (words[i] == ')' && depth > 0) depth--;
  }
  return depth == 0;
}

// The longest head of the words, ending before one of their spaces outside brackets, that is at most that wide as
// one line in the collection; empty when not even the first word is.
std::string headOfWidth(CachedTextCollection& sign, const std::string& words, int width) {
  for (size_t space = words.rfind(' '); space != std::string::npos && space > 0; space = words.rfind(' ', space - 1)) {
    if (!breaksAt(words, space)) continue;
    const std::string head = words.substr(0, space);
    CachedText* laid = sign.get(head);
    if (laid && laid->width <= width) return head;
  }
  return std::string();
}

// Lays the title out in lines no wider than the room: one line as ever when it fits. Otherwise the part that does
// not fit on its line puts there as many of its words as fit and carries the rest to the next line (once; a later
// part that does not fit starts a line of its own), and a text wider than the room on a line of its own wraps
// within it; the arrow stays before the third part's first word. The texts are laid out for the room they got
// (measured as one line in the sign collection, so that a title that stays the same is not laid out anew each
// frame).
std::vector<TitleLine> layTitle(const TitleParts& parts, const MouseActionHints& hints, CachedTextCollection& sign, int room) {
  std::vector<TitleLine> lines(1);
  // Puts the words in the text on the current line, wrapped within the room when they stand alone and are wider;
  // part is the title part whose arrow goes before them (-1: none).
  auto place = [&](CachedText& text, const std::string& shown, int part) {
    TitleLine& line = lines.back();
    const bool arrow = part == 2;
    const int lead = parts.lead(part);
    CachedText* oneLine = sign.get(shown);
    const int width = oneLine ? oneLine->width : 0;
    const bool alone = line.pieces.empty();
    text.setTextWrapped(shown, alone && lead + width > room ? std::max(1, room - lead) : kOneLine);
    const int x = alone ? 0 : line.width + kTitleGap;
    line.pieces.push_back(TitlePiece{&text, x, arrow});
    line.width = x + lead + text.width;
    line.height = std::max({line.height, text.height, parts.arrowHeight(part)});
    if (oneLine) line.lastRowTop = std::max(line.lastRowTop, text.height - oneLine->height);
  };
  bool carried = false;
  for (int i = 0; i < 3; i++) {
    const std::string& words = titleWords(hints, i);
    if (words.empty()) continue;
    const int lead = parts.lead(i);
    CachedText* oneLine = sign.get(words);
    const int width = oneLine ? oneLine->width : 0;
    TitleLine& line = lines.back();
    const int left = line.pieces.empty() ? 0 : line.width + kTitleGap;
    if (left + lead + width <= room || (line.pieces.empty() && carried)) {
      place(parts.text(i), words, i);
      continue;
    }
    const std::string head = carried ? std::string() : headOfWidth(sign, words, room - left - lead);
    if (head.empty()) {
      if (!line.pieces.empty()) lines.emplace_back();
      place(parts.text(i), words, i);
      continue;
    }
    carried = true;
    place(parts.text(i), head, i);
    lines.emplace_back();
    const SDL_Color colour = parts.text(i).color;
    if (parts.rest.color.r != colour.r || parts.rest.color.g != colour.g || parts.rest.color.b != colour.b) {
      parts.rest.color = colour;
      parts.rest.setTextWrapped(std::string(), kOneLine);  // its pieces took the old colour: laid out anew
    }
    place(parts.rest, words.substr(head.size() + 1), -1);
  }
  return lines;
}

// The title on one line no wider than the room, for a bar that has no room above it for more: the part that
// reaches past the room is cut after its last whole word that fits, with an ellipsis, and the parts after it left
// out.
std::vector<TitleLine> layTitleOnOneLine(const TitleParts& parts, const MouseActionHints& hints, CachedTextCollection& sign,
                                         int room) {
  std::vector<TitleLine> lines(1);
  TitleLine& line = lines.back();
  for (int i = 0; i < 3; i++) {
    const std::string& words = titleWords(hints, i);
    if (words.empty()) continue;
    const int lead = parts.lead(i);
    const int x = line.pieces.empty() ? 0 : line.width + kTitleGap;
    const int left = room - x - lead;
    CachedText* oneLine = sign.get(words);
    const bool fits = oneLine && oneLine->width <= left;
    std::string shown = fits ? words : cutTextToLines(sign, words, std::max(1, left), 1);
    CachedText* laid = sign.get(shown);
    if (!fits && (!laid || laid->width > left)) break;  // not even the ellipsis fits after what stands before
    CachedText& text = parts.text(i);
    text.setTextWrapped(shown, kOneLine);
    line.pieces.push_back(TitlePiece{&text, x, i == 2});
    line.width = x + lead + text.width;
    line.height = std::max({line.height, text.height, parts.arrowHeight(i)});
    if (!fits) break;
  }
  return lines;
}

// Whether a line of the title at that place would lie over an area the window in front covers.
bool overCovered(const SDL_Rect& line, const std::vector<SDL_Rect>& covered) {
  return std::any_of(covered.begin(), covered.end(), [&line](const SDL_Rect& area) { return SDL_HasIntersection(&line, &area); });
}

// Draws one line of the title with its left edge at x and its top at top; the render count.
int drawTitleLine(const TitleParts& parts, const TitleLine& line, Camera& view, int x, int top) {
  int count = 0;
  for (const TitlePiece& piece : line.pieces) {
    int at = x + piece.x;
    if (piece.arrow) {
      if (AtlasImage* arrow = parts.arrow) {
        const SDL_Rect src{arrow->x, arrow->y, arrow->w, arrow->h};
        const SDL_Rect dst{at, top + kTitleFromBottom - kTitleArrowFromBottom, arrow->w, arrow->h};
        count += SDL_RenderCopy(view.renderer, arrow->texture, &src, &dst) == 0 ? 1 : 0;
        at += arrow->w;
      }
      at += kTitleGap;
    }
    count += piece.text->draw(at, top);
  }
  return count;
}

}  // namespace

HintBarTexts::HintBarTexts() = default;
HintBarTexts::~HintBarTexts() = default;

int World::hintBarTop(const Camera& view) const {
  int top = view.renderHeight - kTitleFromBottom;
  const HintBarPlaces& places = hintBar.places;
  for (const SDL_Rect& line : places.rowLines) top = std::min(top, line.y);
  for (const SDL_Rect& line : {places.title, places.message})
    if (line.w > 0) top = std::min(top, line.y);
  return top;
}

int World::drawMouseActions(Camera* view, float dt) {
  TRACE("World::drawMouseActions");
  if (!view || !assets) return 0;
  CachedTextCollection* sign = assets->getCachedTexts("sign", false);
  if (!sign || !sign->font) return 0;
  const int H = view->renderHeight;
  // The lines are centred over the facility view, left of the side panel's column.
  const int W = screenMode == 0 ? view->renderWidth - getUIpanelWidth() : view->renderWidth;
  MouseActionHints& hints = mouseHints;
  int count = 0;
  hintBar.places = HintBarPlaces();
  const int leftLimit = screenMode == 0 ? linesLeftLimit(hudButtons, H - kTitleFromBottom) : 0;
  // The room of a line between the layer buttons and the side panel.
  const int room = W - leftLimit;

  // The bar is laid out from the bottom up: a message wider than its room wraps there, its lines rising so that
  // the last stays where the one line would be; a row wider than its room breaks between its actions the same
  // way. Whatever stands above a line that grew (the row above the message, the title above the row) moves up
  // by as much, so that no two lines meet.
  CachedText* message = nullptr;
  int messageRise = 0;
  if (!hints.message.empty()) {
    CachedTextCollection* texts = hints.emphasised ? assets->getCachedTexts("signred", false) : sign;
    message = texts ? texts->get(hints.message, kMessageWrap) : nullptr;
    if (message && message->width > room && room > 0) message = texts->get(hints.message, room);
    if (message) {
      const int lines = std::max(1, message->lines);
      messageRise = (lines - 1) * (message->height / lines);
    }
  }
  HintRow& row = hintBar.row;
  std::vector<RowLine> rowLines;
  if (!hints.actionVerbs.empty()) {
    CachedTextCollection* thin12 = assets->getCachedTexts("thin12", false);
    if (thin12 && !thin12->font) thin12 = nullptr;
    std::vector<SDL_Texture*> icons = iconTextures(assets);
    if (!rowIsCurrent(row, hints, sign, thin12, icons)) {
      buildRow(row, hints, *view, assets, *sign, thin12);
      row.verbs = hints.actionVerbs;
      row.details = hints.actionDetails;
      row.sign = sign;
      row.signFont = sign->font;
      row.thin12 = thin12;
      row.thin12Font = thin12 ? thin12->font : nullptr;
      row.iconTextures = std::move(icons);
      row.valid = true;
    }
    rowLines = breakRow(row, room);
  }
  const int rowPitch = row.height + kRowLineGap;
  const int rowRise = rowLines.empty() ? 0 : static_cast<int>(rowLines.size() - 1) * rowPitch;

  if (!hintBar.title1) {
    hintBar.title1 = makeTitleText(*sign, nullptr);
    hintBar.title2 = makeTitleText(*sign, &kTitleGrey);
    hintBar.title3 = makeTitleText(*sign, nullptr);
    hintBar.titleRest = makeTitleText(*sign, nullptr);
  }
  if (!hints.titlePart1.empty()) {
    AtlasImage* arrow = buildImage(assets, "arrow-red-right");
    const TitleParts parts{*hintBar.title1, *hintBar.title2, *hintBar.title3, *hintBar.titleRest, arrow};
    // The title's last row of text stays where the one line would be, above the row; with no row, it moves up
    // only when the message's lines reach it. The lines above the last rise.
    auto lastRowTop = [&](const TitleLine& last) {
      if (!rowLines.empty() || !message) return H - kTitleFromBottom - messageRise - rowRise;
      const int rowHeight = last.height - last.lastRowTop;
      return std::min(H - kTitleFromBottom, H - kMessageFromBottom - messageRise - rowHeight - 2 * kRowLineGap);
    };
    auto firstTop = [&](const std::vector<TitleLine>& laid) {
      int top = lastRowTop(laid.back()) - laid.back().lastRowTop;
      for (size_t i = 0; i + 1 < laid.size(); i++) top -= laid[i].height;
      return top;
    };
    std::vector<TitleLine> lines = layTitle(parts, hints, *sign, room);
    if (lines.size() > 1 || lines.back().lastRowTop > 0) {
      // A title in more lines than one that would rise over the window in front stays one line, cut.
      int top = firstTop(lines);
      bool over = false;
      for (const TitleLine& line : lines) {
        over = over || overCovered(SDL_Rect{rowLineLeft(line.width, W, leftLimit), top, line.width, line.height}, hintBar.covered);
        top += line.height;
      }
      if (over) lines = layTitleOnOneLine(parts, hints, *sign, room);
    }
    int top = firstTop(lines);
    SDL_Rect& place = hintBar.places.title;
    for (const TitleLine& line : lines) {
      const int left = rowLineLeft(line.width, W, leftLimit);
      const SDL_Rect r{left, top, line.width, line.height};
      if (place.w > 0) SDL_UnionRect(&place, &r, &place);
      else place = r;
      count += drawTitleLine(parts, line, *view, left, top);
      top += line.height;
    }
  }

  if (message) {
    const int x = std::max(barLineLeft(message->width, W), leftLimit);
    const int y = H - kMessageFromBottom - messageRise;
    hintBar.places.message = SDL_Rect{x, y, message->width, message->height};
    if (hints.pulseScale > 1.0f) {
      hints.pulseScale = std::max(1.0f, hints.pulseScale - dt);
      count += message->drawScaled(x, y, hints.pulseScale);
    } else {
      count += message->draw(x, y);
    }
  }

  for (size_t k = 0; k < rowLines.size(); k++) {
    const RowLine& line = rowLines[k];
    const int left = rowLineLeft(line.width, W, leftLimit);
    const int top = H - kRowFromBottom - messageRise - static_cast<int>(rowLines.size() - 1 - k) * rowPitch;
    hintBar.places.rowLines.push_back(SDL_Rect{left, top, line.width, line.height});
    // The line's first action moves from its place in the one-line row to the line's left edge.
    const int dx = left - row.actions[line.first].x;
    for (size_t a = line.first; a < line.end; a++) {
      const HintAction& action = row.actions[a];
      for (size_t i = action.first; i < action.first + action.count; i++) {
        const OverlayEntry& entry = row.entries[i];
        SDL_Rect dst{entry.destination.x + dx, entry.destination.y + top, entry.destination.w, entry.destination.h};
        SDL_SetTextureColorMod(entry.texture, entry.colour.r, entry.colour.g, entry.colour.b);
        view->renderCropped(entry.texture, &entry.source, &dst);
        ++count;
      }
    }
  }
  return count;
}
