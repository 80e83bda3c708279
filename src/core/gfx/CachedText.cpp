// Cached text: word-wrapped layout into glyph pieces, outline and shadow pieces, centring and drawing.
#include "core/gfx/CachedText.h"

#include "core/TextBreaks.h"
#include "core/Trace.h"
#include "core/Utf8Text.h"

#include <algorithm>

// This frame counter stamps lastUsedFrame and lastGetFrame, and the collection's eviction compares
// against it.
uint64_t gCachedTextFrame = 0;

void advanceCachedTextFrame() { gCachedTextFrame += 1; }

namespace {
const char* const kZeroWidthSpace = "\xE2\x80\x8B";
}  // namespace

bool isWordEndUTF8(const std::vector<CachedTextFragment>& word, const std::string& c) {
  // An empty word never ends, whatever the cluster c is.
  if (word.empty()) return false;
  return isBreakBeforeCluster(c) || isBreakAfterCluster(word.back().text);
}

CachedText::CachedText(Camera* camera_, Font* font_, SDL_Color color_, const std::string& text_)
    : camera(camera_), font(font_), color(color_) {
  setText(text_);
}

CachedText::CachedText(Camera* camera_, Font* font_, SDL_Color color_, const char* text_)
    : camera(camera_), font(font_), color(color_) {
  // A null text leaves the text unset and lays nothing out; newText builds its texts this way.
  if (text_) setText(text_);
}

void CachedText::setText(const std::string& t) {
  TRACE("CachedText::setText");
  // Width 9999 turns wrapping off (see setTextWrapped), so only line feeds break lines.
  setTextWrapped(t, 9999);
}

bool CachedText::isAtStartOfLine() const { return penX == font->margin(); }

// penY grows by the finished line's height, and the new line starts at the font's height (0
// without a handle), so an empty line between two line feeds still takes height. soft marks a
// break made by wrapping, after which a leading space is dropped.
void CachedText::newLine(bool soft) {
  TRACE("CachedText::newLine");
  penX = font->margin();
  penY += lineHeight;
  lines += 1;
  lineHeight = font->handle ? TTF_FontHeight(font->handle) : 0;
  softBreak = soft;
}

void CachedText::addGlyph(Glyph* glyph, const std::string& cluster) {
  // Glyphs of the preset (Latin) font and of the own font differ in ascent: each is lowered so that its
  // baseline meets the line's.
  const int drop = std::max(0, font->atlas->baseline - glyph->ascent);
  CachedTextFragment main;
  main.glyph = glyph;
  main.x = penX;
  main.y = penY + drop;
  main.lineY = penY;
  main.color = color;
  penX += glyph->rect.w;
  // The line is as tall as its lowest piece. With baseline 20 and ascent 16, drop is 4, so a glyph
  // 24 high makes the line at least 28 high.
  lineHeight = std::max(lineHeight, drop + glyph->rect.h);
  fragments.push_back(main);
  // A pointer into a deque stays valid across push_front and push_back, so shadow and outline
  // pieces can keep it until fragments is cleared.
  CachedTextFragment* mainPiece = &fragments.back();
  // A shadow and an outline exclude each other, and any nonzero shadowOffset wins. The extra
  // pieces go to the front of the deque and main pieces to the back.
  if (shadowOffset != 0) {
    CachedTextFragment shadow;
    shadow.glyph = glyph;
    shadow.x = main.x + shadowOffset;
    shadow.y = main.y + shadowOffset;
    shadow.lineY = penY;
    shadow.color = SDL_Color{31, 31, 31, 255};
    shadow.mainFragment = mainPiece;
    fragments.push_front(shadow);
  } else if (font->outlineHandle && font->outlineAtlas) {
    // A cluster the outlined handle cannot render gets no outline piece.
    if (Glyph* og = font->outlineAtlas->getGlyphWithoutTexture(cluster)) {
      CachedTextFragment outline;
      outline.glyph = og;
      outline.x = main.x - font->outlineWidth;
      // The outline piece starts outlineWidth left of and above the main piece, dropped by its own
      // atlas's baseline minus its ascent.
      outline.y = penY + std::max(0, font->outlineAtlas->baseline - og->ascent) - font->outlineWidth;
      outline.lineY = penY;
      outline.color = outlineColor;
      outline.mainFragment = mainPiece;
      fragments.push_front(outline);
    }
  }
  width = std::max(width, penX);
  height = std::max(height, lineHeight + penY);
}

void CachedText::addWord(Word& word) {
  TRACE("CachedText::addWord");
  // s becomes the word's full width, including any spaces held inside it.
  int s = 0;
  bool heldSpaces = false;
  for (const CachedTextFragment& e : word) {
    s += e.glyph->rect.w;
    heldSpaces = heldSpaces || e.text == " ";
  }
  // A number held together with its unit that is wider than a whole line breaks at its spaces after all.
  if (heldSpaces && wrapWidth < s) {
    // Each run between held spaces is laid out as its own word through this same method. The
    // spaces only move the pen, and not at the start of a soft-wrapped line.
    Word part;
    for (CachedTextFragment& e : word) {
      if (e.text != " ") {
        part.push_back(std::move(e));
        continue;
      }
      if (!part.empty()) addWord(part);
      if (!(softBreak && isAtStartOfLine())) penX += e.glyph->rect.w;
    }
    if (!part.empty()) addWord(part);
    word.clear();
    return;
  }
  // A word moves to a new line only when it would fit on a line by itself. At wrapWidth 100 and
  // penX 70, a word 40 wide moves, while one 150 wide stays and breaks glyph by glyph below.
  if (wrapWidth < penX + s && wrapWidth >= s) newLine(true);
  for (const CachedTextFragment& e : word) {
    if (e.text == " ") {
      penX += e.glyph->rect.w;  // a space held inside the word: no piece
      continue;
    }
    if (wrapWidth < penX + e.glyph->rect.w) newLine(true);
    addGlyph(e.glyph, e.text);
  }
  word.clear();
}

void CachedText::setTextWrapped(const std::string& t, int w) {
  TRACE("CachedText::setTextWrapped");
  // The same text and width keep the existing layout, including any centring or alignment already
  // applied to it.
  if (t == text && w == wrapWidth) return;
  softBreak = false;
  text = t;
  wrapWidth = w;
  width = height = 0;
  lines = 0;
  fragments.clear();
  // An empty text or a missing font ends with no pieces and lines at 0.
  if (t.empty() || !font) return;
  font->complete();
  if (!font->atlas) return;
  lines = 1;
  const int o = font->margin();
  lineHeight = 0;
  penX = penY = o;
  // Widths 9999 and 0 both lay the text out without wrapping, broken only at line feeds.
  const bool wrapping = w != 9999 && w != 0;
  std::vector<std::string> clusters;
  // Carriage returns are dropped, and every other cluster is kept in order.
  const int clusterCount = utf8ToCodepoints(t, [&](const std::string& c) {
    if (c != "\r") clusters.push_back(c);
  });
  // breaks[i] tells whether a line may break before cluster i; without wrapping, nothing is
  // breakable.
  const std::vector<bool> breaks = wrapping ? lineBreaksBefore(clusters) : std::vector<bool>(clusters.size(), false);
  Word word;
  for (size_t i = 0; i < clusters.size(); ++i) {
    const std::string& c = clusters[i];
    // The zero-width constant ends the pending word and places no piece.
    if (c == kZeroWidthSpace) {
      if (!word.empty()) addWord(word);
      continue;
    }
    // A line feed breaks the line whether or not the font has a glyph for it.
    if (c == "\n") {
      // Without wrapping, glyphs are placed at once, so there is no pending word to flush.
      if (wrapping && !word.empty()) addWord(word);
      newLine(false);
      continue;
    }
    Glyph* glyph = font->atlas->getGlyphWithoutTexture(c);
    // A cluster the font has no glyph for is skipped entirely.
    if (!glyph) continue;
    if (!wrapping) {
      addGlyph(glyph, c);
      continue;
    }
    if (breaks[i] && !word.empty()) addWord(word);
    // A breakable space places no piece; it only moves the pen, except at the start of a
    // soft-wrapped line.
    if (c == " " && breaks[i]) {
      if (softBreak && isAtStartOfLine()) continue;
      penX += glyph->rect.w;
      continue;
    }
    // Any other cluster, and a space that holds a number to its unit, joins the pending word.
    CachedTextFragment pending;
    pending.glyph = glyph;
    pending.color = color;
    pending.text = c;
    word.push_back(std::move(pending));
  }
  // The last pending word is flushed. The size then grows by the shadow offset, or by one more
  // margin for an outlined font.
  if (clusterCount > 0) {
    addWord(word);
    if (shadowOffset != 0) {
      width += shadowOffset;
      height += shadowOffset;
    } else if (font->outlineHandle) {
      width += o;
      height += o;
    }
  }
}

// Each line, keyed by lineY, is measured from its main pieces only, and every piece then shifts so
// the line sits centred inside the widest line, which moves to start at x 0. With widest 100 and a
// line from 4 to 64, d is (4 + 100 - 64) / 2 - 4 = 16, so that line then spans 20 to 80.
void CachedText::centerText() {
  TRACE("CachedText::centerText");
  struct Line {
    int minX = 0;
    int maxX = 0;
    bool any = false;
    int d = 0;
  };
  std::map<int, Line> rows;
  for (const CachedTextFragment& f : fragments) {
    if (f.mainFragment) continue;
    Line& l = rows[f.lineY];
    int right = f.x + f.glyph->rect.w;
    if (!l.any) {
      l.minX = f.x;
      l.maxX = right;
      l.any = true;
    } else {
      l.minX = std::min(l.minX, f.x);
      l.maxX = std::max(l.maxX, right);
    }
  }
  int widest = 0;
  for (auto& [y, l] : rows) widest = std::max(widest, l.maxX - l.minX);
  for (auto& [y, l] : rows) l.d = (l.minX + widest - l.maxX) / 2 - l.minX;
  // Outline and shadow pieces share their main piece's lineY, so they shift by the same d.
  for (CachedTextFragment& f : fragments) f.x += rows[f.lineY].d;
}

void CachedText::ensureValidTexture() {
  // A text without pieces draws nothing, and leaves a font that is still being built alone.
  if (fragments.empty()) return;
  font->complete();
  if (font->atlas) font->atlas->uploadTexture();
  if (font->outlineHandle && font->outlineAtlas) font->outlineAtlas->uploadTexture();
}

void CachedText::drawPiece(const CachedTextFragment& piece, SDL_Rect& r) {
  SDL_Texture* t = piece.glyph->texture;
  if (!t) return;
  // The colour mod stays on the texture after the copy, so every piece sets its own colour before
  // copying.
  SDL_SetTextureColorMod(t, piece.color.r, piece.color.g, piece.color.b);
  camera->renderCropped(t, &piece.glyph->rect, &r);
}

int CachedText::draw(int x, int y) {
  return drawFragments(x, y, [](SDL_Rect&, const CachedTextFragment&) {});
}

int CachedText::drawScaled(int x, int y, float s) {
  // Each rectangle is scaled about (width / 2, height / 2). With width 100 and s 2, r.x 10 becomes
  // (10 - 50) * 2 + 50 = -30.
  const int w2 = width / 2, h2 = height / 2;
  return drawFragments(x, y, [&](SDL_Rect& r, const CachedTextFragment&) {
    r.x = int(float(r.x - w2) * s + float(w2));
    r.y = int(float(r.y - h2) * s + float(h2));
    r.w = int(float(r.w) * s);
    r.h = int(float(r.h) * s);
  });
}

CachedTextCollection::~CachedTextCollection() { freeTexts(); }

void CachedTextCollection::init(Camera* camera_, Font* font_, SDL_Color color_, int shadowOffset_) {
  TRACE("CachedTextCollection::init");
  // Only a change of camera takes effect; a repeated call with the same camera keeps the earlier
  // font, colour and shadow.
  if (camera_ == camera) return;
  camera = camera_;
  font = font_;
  color = color_;
  shadowOffset = shadowOffset_;
}

void CachedTextCollection::evictUnused() {
  TRACE("CachedTextCollection::evictUnused");
  // The sweep runs at most once per frame, and only once the collection holds kKeepTexts texts or
  // more.
  if (texts.size() < kKeepTexts || lastSweepFrame == gCachedTextFrame) return;
  lastSweepFrame = gCachedTextFrame;
  for (auto it = texts.begin(); it != texts.end();) {
    const CachedText& t = *it->second;
    // A text last used at frame 100 is evicted from frame 3701 on, unless it is pinned.
    if (!t.pinned && gCachedTextFrame - t.lastUsedFrame > kIdleFrames) {
      it = texts.erase(it);
    } else {
      ++it;
    }
  }
}

std::unique_ptr<CachedText> CachedTextCollection::newText() const {
  auto made = std::make_unique<CachedText>(camera, font, color, static_cast<const char*>(nullptr));
  made->shadowOffset = shadowOffset;
  made->outlineColor = outlineColor;
  return made;
}

CachedText* CachedTextCollection::make(const std::string& key, const std::string& t, int w, bool centered) {
  auto it = texts.find(key);
  if (it != texts.end()) {
    // A cached text is returned as it was laid out before, and t, w and centered are not looked at
    // again.
    it->second->lastUsedFrame = it->second->lastGetFrame = gCachedTextFrame;
    return it->second.get();
  }
  // Eviction runs before the new text is inserted, so the new text is never among those erased.
  // Pointers handed out earlier for erased texts no longer point to live texts.
  evictUnused();
  std::unique_ptr<CachedText> made = newText();
  made->setTextWrapped(t, w);
  if (centered) made->centerText();
  made->lastUsedFrame = made->lastGetFrame = gCachedTextFrame;
  CachedText* result = made.get();
  texts.emplace(key, std::move(made));
  return result;
}

CachedText* CachedTextCollection::get(const std::string& t, int w) {
  TRACE("CachedTextCollection::get");
  // Width 0 keys the text by itself, while other widths and centred texts get their own prefixed
  // keys, so one string can sit in the collection several times.
  if (w == 0) return make(t, t, 0);
  return make("//WRAP:" + std::to_string(w) + ":/" + t, t, w);
}

CachedText* CachedTextCollection::getCentered(const std::string& t, int w) {
  TRACE("CachedTextCollection::getCentered");
  return make("//WRAPC:" + std::to_string(w) + ":/" + t, t, w, true);
}

void CachedTextCollection::freeTexts() {
  TRACE("CachedTextCollection::freeTexts");
  // Every text is destroyed, so pointers returned by get and getCentered no longer point to live
  // texts.
  texts.clear();
}
