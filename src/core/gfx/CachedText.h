// Text laid out once into glyph pieces of one font and drawn many times; collections cache texts by key.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Camera;
class Font;
struct Glyph;

struct CachedTextFragment {
  Glyph* glyph = nullptr;
  int x = 0;
  int y = 0;
  // The top of the piece's line (y lies lower for a glyph whose font has a smaller ascent).
  int lineY = 0;
  SDL_Color color{255, 255, 255, 255};
  // The cluster's text while the piece waits in a pending word; empty in laid-out pieces.
  std::string text;
  // For an outline or shadow piece: the main piece it belongs to.
  CachedTextFragment* mainFragment = nullptr;
};

// Frames presented so far; advanced once a frame by the frame's present (Recorder::renderPresent).
extern uint64_t gCachedTextFrame;
void advanceCachedTextFrame();

class CachedText {
public:
  CachedText(Camera* camera, Font* font, SDL_Color color, const std::string& text);
  CachedText(Camera* camera, Font* font, SDL_Color color, const char* text);
  virtual ~CachedText() = default;
  CachedText(const CachedText&) = delete;
  CachedText& operator=(const CachedText&) = delete;

  void setText(const std::string& text);
  void setTextWrapped(const std::string& text, int wrapWidth);
  void centerText();
  int draw(int x, int y);
  int drawScaled(int x, int y, float scale);
  template <typename Transform>
  int drawFragments(int x, int y, Transform&& transform);

  bool isAtStartOfLine() const;

  Camera* camera = nullptr;
  Font* font = nullptr;
  SDL_Color color{255, 255, 255, 255};
  SDL_Color outlineColor{0, 0, 0, 255};
  std::string text;
  int shadowOffset = 0;
  int wrapWidth = 1024;
  int width = 0;
  int height = 0;
  std::deque<CachedTextFragment> fragments;
  int penX = 0;
  int penY = 0;
  int lineHeight = 0;
  // Lines of the laid-out text (0 for an empty text).
  int lines = 0;
  bool softBreak = false;
  // The frame in which the text was last asked for or drawn (collections evict long-unused texts).
  uint64_t lastUsedFrame = 0;
  // The frame in which a collection last handed the text out.
  uint64_t lastGetFrame = 0;
  // A pinned text is never evicted. Texts drawn in a frame in which nobody asked the collection for them
  // (their pointer was kept) pin themselves; a holder that keeps a pointer before its first draw sets it.
  bool pinned = false;

private:
  using Word = std::vector<CachedTextFragment>;
  void addWord(Word& word);
  void addGlyph(Glyph* glyph, const std::string& cluster);
  void newLine(bool soft);
  void ensureValidTexture();
  void drawPiece(const CachedTextFragment& piece, SDL_Rect& r);
};

// True when a word ends before the cluster c (a break may come before c or after the word's last cluster).
bool isWordEndUTF8(const std::vector<CachedTextFragment>& word, const std::string& c);

class CachedTextCollection {
public:
  // A collection keeps at least this many texts before it looks for unused ones.
  static constexpr size_t kKeepTexts = 256;
  // Texts neither asked for nor drawn for this many frames (a minute at 60 fps) may be evicted.
  static constexpr uint64_t kIdleFrames = 3600;

  CachedTextCollection() = default;
  virtual ~CachedTextCollection();
  CachedTextCollection(const CachedTextCollection&) = delete;
  CachedTextCollection& operator=(const CachedTextCollection&) = delete;

  void init(Camera* camera, Font* font, SDL_Color color, int shadowOffset);
  // The text laid out for this frame. Texts not pinned that nobody asked for or drew for kIdleFrames
  // frames are evicted once the collection holds kKeepTexts texts; see CachedText::pinned.
  CachedText* get(const std::string& text, int wrapWidth = 0);
  CachedText* getCentered(const std::string& text, int wrapWidth);
  // An empty text outside the collection, styled as its texts are (camera, font, colour, shadow, outline).
  std::unique_ptr<CachedText> newText() const;
  void freeTexts();

  std::map<std::string, std::unique_ptr<CachedText>> texts;
  Camera* camera = nullptr;
  Font* font = nullptr;
  SDL_Color color{255, 255, 255, 255};
  SDL_Color outlineColor{0, 0, 0, 255};
  int shadowOffset = 0;

private:
  // A text made here is laid out once and, when centred, centred once.
  CachedText* make(const std::string& key, const std::string& text, int wrapWidth, bool centered = false);
  void evictUnused();
  uint64_t lastSweepFrame = 0;
};

#include "core/gfx/CachedText_draw.inl"
