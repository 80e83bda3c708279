// Cached text: layout of plain, wrapped, centred, shadowed and outlined text measured from real fonts; collections.
#include "core/gfx/CachedText.h"
#include "core/gfx/CachedTextAlign.h"
#include "core/gfx/CachedTextCut.h"
#include "core/gfx/Camera.h"
#include "core/gfx/Font.h"
#include "core/gfx/GfxTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace {
struct Piece {
  int x, y;
  bool operator==(const Piece& o) const { return x == o.x && y == o.y; }
};
std::ostream& operator<<(std::ostream& os, const Piece& p) { return os << "(" << p.x << "," << p.y << ")"; }

class CachedTextTest : public ::testing::Test {
protected:
  void SetUp() override {
    canvas = std::make_unique<gfxtest::Canvas>(64, 64);
    camera = std::make_unique<Camera>(canvas->renderer, 64, 64);
    plain = makeFont(gfxtest::kNotoRegular, 20, 0);
    outlined = makeFont(gfxtest::kNotoRegular, 20, 2);
  }
  std::unique_ptr<Font> makeFont(const char* path, int size, int outline) {
    const auto& bytes = gfxtest::fileBytes(path);
    auto f = std::make_unique<Font>("test", path, bytes.data(), int(bytes.size()), size, outline);
    f->createAtlas(canvas->renderer, f->handle, f->outlineHandle);
    return f;
  }
  int w(Font& f, const char* c) { return f.atlas->getGlyphWithoutTexture(c)->rect.w; }
  static std::vector<Piece> mainPieces(const CachedText& t) {
    std::vector<Piece> out;
    for (const auto& f : t.fragments)
      if (!f.mainFragment) out.push_back({f.x, f.y});
    return out;
  }
  std::unique_ptr<gfxtest::Canvas> canvas;
  std::unique_ptr<Camera> camera;
  std::unique_ptr<Font> plain;
  std::unique_ptr<Font> outlined;
  const SDL_Color white{255, 255, 255, 255};
};
}  // namespace

TEST_F(CachedTextTest, SpacesArePiecesOnlyWithoutWrapping) {
  CachedText t(camera.get(), plain.get(), white, "a b");
  EXPECT_EQ(mainPieces(t), (std::vector<Piece>{{0, 0}, {w(*plain, "a"), 0}, {w(*plain, "a") + w(*plain, " "), 0}}));
  EXPECT_EQ(t.width, w(*plain, "a") + w(*plain, " ") + w(*plain, "b"));
  EXPECT_EQ(t.height, TTF_FontHeight(plain->handle));
  t.setTextWrapped("a b", 200);
  EXPECT_EQ(mainPieces(t), (std::vector<Piece>{{0, 0}, {w(*plain, "a") + w(*plain, " "), 0}}));
  const auto before = &t.fragments.front();
  t.setTextWrapped("a b", 200);  // same text and width: nothing is laid out again
  EXPECT_EQ(&t.fragments.front(), before);
}

TEST_F(CachedTextTest, WrappingCases) {
  Font& f = *plain;
  const int lh = TTF_FontHeight(f.handle);
  const int hello = w(f, "h") + w(f, "e") + 2 * w(f, "l") + w(f, "o");
  const int space = w(f, " ");
  struct Case {
    const char* name;
    std::string text;
    int wrap;
    std::vector<Piece> expected;
  };
  const Case cases[] = {
      // "world" does not fit after "hello ": it moves whole; the space after the automatic break is dropped.
      {"wordMovesWhole", "hello  world", hello + space + 10,
       {{0, 0}, {w(f, "h"), 0}, {w(f, "h") + w(f, "e"), 0}, {w(f, "h") + w(f, "e") + w(f, "l"), 0},
        {w(f, "h") + w(f, "e") + 2 * w(f, "l"), 0}, {0, lh}, {w(f, "w"), lh}, {w(f, "w") + w(f, "o"), lh},
        {w(f, "w") + w(f, "o") + w(f, "r"), lh}, {w(f, "w") + w(f, "o") + w(f, "r") + w(f, "l"), lh}}},
      // Spaces at the start of the text and after a line feed still advance the pen.
      {"leadingSpaces", " a\n b", 200, {{space, 0}, {space, lh}}},
      // A word wider than the width is broken before each glyph that would pass it.
      {"longWordBroken", "mmmm", w(f, "m") * 2 + 1, {{0, 0}, {w(f, "m"), 0}, {0, lh}, {w(f, "m"), lh}}},
      // A glyph wider than the width breaks even at the start of a line (here leaving the second line empty).
      {"glyphWiderThanWidth", "i\nm", w(f, "m") - 1, {{0, 0}, {0, 2 * lh}}},
      // A comma ends a word: the line may break after it.
      {"breakAfterComma", "ab,cd", w(f, "a") + w(f, "b") + w(f, ",") + 1,
       {{0, 0}, {w(f, "a"), 0}, {w(f, "a") + w(f, "b"), 0}, {0, lh}, {w(f, "c"), lh}}},
      // A zero-width space draws nothing and leaves no gap, but allows a break.
      {"zeroWidthSpaceJoins", "ab\xE2\x80\x8B" "cd", 500, {{0, 0}, {w(f, "a"), 0}, {w(f, "a") + w(f, "b"), 0},
                                                         {w(f, "a") + w(f, "b") + w(f, "c"), 0}}},
      {"zeroWidthSpaceBreaks", "ab\xE2\x80\x8B" "cd", w(f, "a") + w(f, "b") + 1,
       {{0, 0}, {w(f, "a"), 0}, {0, lh}, {w(f, "c"), lh}}},
      // An opening bracket starts the next word and is its first glyph.
      {"breakBeforeBracket", "ab(cd", w(f, "(") + w(f, "c") + w(f, "d"),
       {{0, 0}, {w(f, "a"), 0}, {0, lh}, {w(f, "("), lh}, {w(f, "(") + w(f, "c"), lh}}},
      // Carriage returns are ignored.
      {"carriageReturn", "a\r\nb", 200, {{0, 0}, {0, lh}}},
  };
  for (const Case& c : cases) {
    CachedText t(camera.get(), &f, white, nullptr);
    t.setTextWrapped(c.text, c.wrap);
    EXPECT_EQ(mainPieces(t), c.expected) << c.name;
  }
}

TEST_F(CachedTextTest, AmountsWrapWholeWithTheirCurrency) {
  Font& f = *plain;
  const int lh = TTF_FontHeight(f.handle);
  auto widthOf = [&](const std::string& s) {
    int total = 0;
    for (char ch : s) total += w(f, std::string(1, ch).c_str());
    return total;
  };
  // The line has room for "sent you EUR 45," but not the whole amount: the currency and amount move together.
  const std::string text = "Fiona sent you EUR 45,000.00.";
  CachedText t(camera.get(), &f, white, nullptr);
  t.setTextWrapped(text, widthOf("Fiona sent you EUR 45,") + 1);
  const std::vector<Piece> pieces = mainPieces(t);
  ASSERT_EQ(pieces.size(), 25u);
  EXPECT_EQ(pieces[11], (Piece{widthOf("Fiona sent yo"), 0}));  // "u" of "you" ends the first line
  EXPECT_EQ(pieces[12], (Piece{0, lh}));                         // "E" of "EUR" opens the second
  EXPECT_EQ(pieces[15], (Piece{widthOf("EUR "), lh}));           // "4": the held space keeps its width
  EXPECT_EQ(t.lines, 2);

  // A held amount wider than a whole line breaks at its space, never inside the number.
  CachedText narrow(camera.get(), &f, white, nullptr);
  narrow.setTextWrapped("EUR 45,000.00", widthOf("45,000.00") + 1);
  const std::vector<Piece> cut = mainPieces(narrow);
  ASSERT_EQ(cut.size(), 12u);
  EXPECT_EQ(cut[3], (Piece{0, lh}));
  EXPECT_EQ(cut[11].y, lh);
}

TEST_F(CachedTextTest, RightAlignedLinesEndTogether) {
  CachedTextCollection texts;
  texts.init(camera.get(), plain.get(), white, 0);
  const int wrap = w(*plain, "m") * 3 + 1;
  CachedText* t = getRightAligned(texts, "mmm ii", wrap);
  ASSERT_NE(t, nullptr);
  const std::vector<Piece> pieces = mainPieces(*t);
  ASSERT_EQ(pieces.size(), 5u);
  EXPECT_EQ(pieces[0].x, 0);
  EXPECT_EQ(pieces[4].x + w(*plain, "i"), 3 * w(*plain, "m"));  // the short second line ends under the first
  EXPECT_EQ(texts.texts.count("//WRAPR:" + std::to_string(wrap) + ":/mmm ii"), 1u);
}

TEST_F(CachedTextTest, ATextCutToItsLinesEndsInAnEllipsis) {
  CachedTextCollection texts;
  texts.init(camera.get(), plain.get(), white, 0);
  const int wrap = 160;
  const std::string words = "Required for every computer. Can be used for mining. Expected hash rates:";
  const std::string letters(70, 'W');
  struct Case {
    const char* name;
    std::string text;
    int lines;
    std::string expected;  // empty: checked by its lines and its ellipsis only
  };
  const Case cases[] = {
      {"fits", "Short", 1, "Short"},
      {"no lines", words, 0, ""},
      {"words to one line", words, 1, ""},
      {"words to two lines", words, 2, ""},
      {"letters without a space", letters, 2, ""},
      {"bad UTF-8", std::string("Caf\xC3") + letters, 1, ""},
  };
  for (const Case& c : cases) {
    const std::string cut = cutTextToLines(texts, c.text, wrap, c.lines);
    if (c.lines == 0 || c.text == "Short") {
      EXPECT_EQ(cut, c.expected) << c.name;
      continue;
    }
    ASSERT_GE(cut.size(), 3u) << c.name;
    EXPECT_EQ(cut.substr(cut.size() - 3), kTextEllipsis) << c.name;
    CachedText* laid = texts.get(cut, wrap);
    ASSERT_NE(laid, nullptr) << c.name;
    EXPECT_LE(laid->lines, c.lines) << c.name;
    // As much as fits: one letter more would not.
    const std::string head = cut.substr(0, cut.size() - 3);
    EXPECT_EQ(c.text.compare(0, head.size(), head), 0) << c.name << ": the cut is a head of the text";
    if (c.name == std::string("letters without a space")) {
      EXPECT_GT(texts.get(letters.substr(0, head.size() + 1) + kTextEllipsis, wrap)->lines, c.lines) << c.name;
    }
    if (c.name == std::string("words to one line")) {
      EXPECT_NE(head.back(), ' ') << c.name;
      EXPECT_EQ(c.text[head.size()], ' ') << c.name << ": a word that would be cut on the last line is left out: " << cut;
    }
  }
}

TEST_F(CachedTextTest, LineFeedBreaksEvenWithoutAGlyph) {
  // Whatever the font does with a line feed, it breaks the line in both modes and never enters the atlas.
  const int lh = TTF_FontHeight(plain->handle);
  for (int wrap : {9999, 0, 300}) {
    CachedText t(camera.get(), plain.get(), white, nullptr);
    t.setTextWrapped("a\nb", wrap);
    EXPECT_EQ(mainPieces(t), (std::vector<Piece>{{0, 0}, {0, lh}})) << wrap;
  }
  EXPECT_EQ(plain->atlas->findGlyph("\n"), nullptr);
}

TEST_F(CachedTextTest, ShadowAndOutline) {
  CachedText shadowed(camera.get(), outlined.get(), white, nullptr);
  shadowed.shadowOffset = 3;
  shadowed.setText("Ab");
  const int wA = outlined->atlas->findGlyph("A")->rect.w, wb = outlined->atlas->findGlyph("b")->rect.w;
  ASSERT_EQ(shadowed.fragments.size(), 4u);
  // Shadow pieces first (drawn beneath), offset right and down, dark grey; no outline pieces.
  EXPECT_EQ(shadowed.fragments[0].x, 2 + wA + 3);
  EXPECT_EQ(shadowed.fragments[1].x, 2 + 3);
  EXPECT_EQ(shadowed.fragments[1].y, 2 + 3);
  EXPECT_EQ(shadowed.fragments[0].color.r, 31);
  EXPECT_EQ(shadowed.fragments[1].glyph, shadowed.fragments[2].glyph);
  EXPECT_EQ(shadowed.width, 2 + wA + wb + 3);
  EXPECT_EQ(shadowed.height, 2 + TTF_FontHeight(outlined->handle) + 3);

  CachedText outline(camera.get(), outlined.get(), white, nullptr);
  outline.outlineColor = SDL_Color{0, 0, 255, 255};
  outline.setText("Ab");
  ASSERT_EQ(outline.fragments.size(), 4u);
  const CachedTextFragment& oA = outline.fragments[1];
  EXPECT_EQ(oA.mainFragment, &outline.fragments[2]);
  EXPECT_EQ(oA.x, 0);  // main piece at the margin 2, outline piece 2 to the left
  EXPECT_EQ(oA.y, 0);
  EXPECT_EQ(oA.glyph, outlined->outlineAtlas->findGlyph("A"));
  EXPECT_EQ(oA.color.b, 255);
  EXPECT_EQ(outline.width, 2 + wA + wb + 2);
  camera->suppressRendering = true;
  EXPECT_EQ(outline.draw(0, 0), 0);
  camera->suppressRendering = false;
  EXPECT_EQ(outline.draw(0, 0), 4);  // 2n pieces for n glyphs
}

TEST_F(CachedTextTest, CentringTwoLines) {
  Font& f = *outlined;
  CachedText t(camera.get(), &f, white, nullptr);
  t.setText("WWW\nii");
  const int www = 3 * f.atlas->findGlyph("W")->rect.w, ii = 2 * f.atlas->findGlyph("i")->rect.w;
  t.centerText();
  const int lh = TTF_FontHeight(f.handle);
  // The widest line starts at 0; the other is shifted by half the difference.
  std::vector<Piece> pieces = mainPieces(t);
  ASSERT_EQ(pieces.size(), 5u);
  EXPECT_EQ(pieces[0], (Piece{0, 2}));
  const int d = (2 + www - (2 + ii)) / 2 - 2;
  EXPECT_EQ(pieces[3], (Piece{2 + d, 2 + lh}));
  for (const auto& piece : t.fragments) {
    if (piece.mainFragment) {
      EXPECT_EQ(piece.x, piece.mainFragment->x - 2);
    }
  }
}

TEST_F(CachedTextTest, ChineseBreaksGlyphByGlyphAndThaiKeepsClusters) {
  auto cjk = makeFont(gfxtest::kNotoCjk, 20, 0);
  ASSERT_NE(cjk->handle, nullptr);
  const std::string text = "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97\xE7\xAC\xA6\xE6\xB5\x8B\xE8\xAF\x95";  // six ideographs
  const int g = w(*cjk, "\xE4\xB8\xAD");
  CachedText t(camera.get(), cjk.get(), white, nullptr);
  t.setTextWrapped(text, g * 4 + 1);
  const int lh = TTF_FontHeight(cjk->handle);
  std::vector<Piece> pieces = mainPieces(t);
  ASSERT_EQ(pieces.size(), 6u);
  EXPECT_EQ(pieces[3], (Piece{3 * g, 0}));  // ideographs share one advance in this font
  EXPECT_EQ(pieces[4], (Piece{0, lh}));

  auto thai = makeFont(gfxtest::kNotoThai, 20, 0);
  CachedText th(camera.get(), thai.get(), white, nullptr);
  th.setText("\xE0\xB9\x80\xE0\xB8\x81\xE0\xB9\x88\xE0\xB8\x87");  // leading vowel + consonant + tone mark, then a letter
  EXPECT_EQ(th.fragments.size(), 2u);
  EXPECT_NE(thai->atlas->findGlyph("\xE0\xB9\x80\xE0\xB8\x81\xE0\xB9\x88"), nullptr);
}

TEST_F(CachedTextTest, CollectionKeysAndSettings) {
  CachedTextCollection c;
  c.init(camera.get(), plain.get(), SDL_Color{10, 20, 30, 255}, 2);
  c.init(camera.get(), outlined.get(), white, 0);  // same camera: nothing changes
  EXPECT_EQ(c.font, plain.get());
  CachedText* a = c.get("Text");
  CachedText* b = c.get("Text", 200);
  CachedText* centred = c.getCentered("Text", 0);
  EXPECT_NE(a, b);
  EXPECT_NE(a, centred);
  EXPECT_EQ(c.texts.count("Text"), 1u);
  EXPECT_EQ(c.texts.count("//WRAP:200:/Text"), 1u);
  EXPECT_EQ(c.texts.count("//WRAPC:0:/Text"), 1u);
  EXPECT_EQ(c.get("Text"), a);
  EXPECT_EQ(a->shadowOffset, 2);
  EXPECT_EQ(a->color.g, 20);
}

TEST_F(CachedTextTest, TextsThatChangeEveryFrameDoNotGrowTheCollectionWithoutBound) {
  CachedTextCollection c;
  c.init(camera.get(), plain.get(), white, 0);
  c.get("Money:");
  CachedText* kept = c.get("Kept title");  // a window keeps this pointer and draws it now and then
  advanceCachedTextFrame();
  kept->draw(0, 0);
  EXPECT_TRUE(kept->pinned);
  CachedText* held = c.get("Held before drawing");
  held->pinned = true;
  size_t most = 0;
  for (int frame = 0; frame < 10000; ++frame) {
    CachedText* label = c.get("Money:");
    label->draw(0, 0);
    c.get("$" + std::to_string(frame))->draw(40, 0);
    most = std::max(most, c.texts.size());
    advanceCachedTextFrame();
  }
  EXPECT_LE(most, CachedTextCollection::kKeepTexts + CachedTextCollection::kIdleFrames + 4);
  EXPECT_EQ(c.texts.count("Money:"), 1u);   // drawn every frame: kept
  EXPECT_EQ(c.texts.count("$9999"), 1u);    // recent: kept
  EXPECT_EQ(c.texts.count("$0"), 0u);       // long unused: evicted
  EXPECT_EQ(c.texts.count("Kept title"), 1u);
  EXPECT_EQ(c.texts.count("Held before drawing"), 1u);
  EXPECT_FALSE(c.get("Money:")->pinned);    // asked for in the frame it is drawn: not pinned
}

TEST_F(CachedTextTest, ScaledDrawingAboutTheCentreAndTheSwitches) {
  CachedText t(camera.get(), plain.get(), white, "W");
  const Glyph* g = plain->atlas->findGlyph("W");
  CopyCapture capture;
  camera->copyCapture = &capture;
  EXPECT_EQ(t.drawScaled(10, 20, 2.0f), 1);
  const int w2 = t.width / 2, h2 = t.height / 2;
  EXPECT_EQ(capture.dst.x, 10 + int(float(0 - w2) * 2.0f + float(w2)));
  EXPECT_EQ(capture.dst.y, 20 + int(float(0 - h2) * 2.0f + float(h2)));
  EXPECT_EQ(capture.dst.w, g->rect.w * 2);
  EXPECT_EQ(capture.dst.h, g->rect.h * 2);
  EXPECT_TRUE(SDL_RectEquals(&capture.src, &g->rect));
  camera->skipFrames = 3;
  EXPECT_EQ(t.draw(0, 0), 0);
  camera->skipFrames = 0;
  camera->copyCapture = nullptr;
}

// A translated line drawn with a fallback font takes its Latin digits from the preset font, whose ascent
// differs: every glyph box of the mixed line sits on one baseline, outlines hug their glyphs and centring
// keeps each line together.
TEST_F(CachedTextTest, MixedLatinAndChineseShareOneBaseline) {
  const auto& cjkBytes = gfxtest::fileBytes(gfxtest::kNotoCjk);
  const auto& latinBytes = gfxtest::fileBytes(gfxtest::kNotoRegular);
  const std::string ideographs = "\xE6\x8C\x96\xE5\x87\xBA\xE4\xB8\xAA\xE6\xAF\x94\xE7\x89\xB9\xE5\xB8\x81";
  const std::string line = "\xE6\x8C\x96\xE5\x87\xBA" "1000" "\xE4\xB8\xAA\xE6\xAF\x94\xE7\x89\xB9\xE5\xB8\x81";
  for (int outline : {0, 2}) {
    SCOPED_TRACE(outline);
    Font latin("ASCII", gfxtest::kNotoRegular, latinBytes.data(), int(latinBytes.size()), 20, outline);
    Font cjk("zh", gfxtest::kNotoCjk, cjkBytes.data(), int(cjkBytes.size()), 20, outline);
    ASSERT_TRUE(latin.handle && cjk.handle);
    cjk.createAtlas(canvas->renderer, latin.handle, latin.outlineHandle);
    const int latinAscent = TTF_FontAscent(latin.handle), cjkAscent = TTF_FontAscent(cjk.handle);
    ASSERT_NE(latinAscent, cjkAscent);  // otherwise the case shows nothing

    CachedText t(camera.get(), &cjk, white, nullptr);
    t.setText(line);
    std::set<int> baselines;
    int mains = 0;
    for (const CachedTextFragment& f : t.fragments) {
      EXPECT_GE(f.y, 0);
      if (f.mainFragment) {
        // An outline piece lies outline pixels up and left of its glyph.
        EXPECT_EQ(f.y, f.mainFragment->y - outline);
        EXPECT_EQ(f.x, f.mainFragment->x - outline);
        continue;
      }
      mains += 1;
      EXPECT_LE(f.y + f.glyph->rect.h, t.height);
      bool digit = f.glyph == cjk.atlas->findGlyph("1") || f.glyph == cjk.atlas->findGlyph("0");
      baselines.insert(f.y + (digit ? latinAscent : cjkAscent));
    }
    EXPECT_EQ(mains, 10);
    EXPECT_EQ(baselines.size(), 1u);

    // Centred over two lines, each line moves as one: its pieces stay side by side.
    CachedText c(camera.get(), &cjk, white, nullptr);
    c.setText("1000" + ideographs.substr(0, 3) + "\n" + line);
    c.centerText();
    std::map<int, std::vector<const CachedTextFragment*>> lines;
    for (const CachedTextFragment& f : c.fragments)
      if (!f.mainFragment) lines[f.lineY].push_back(&f);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.begin()->second.size(), 5u);
    for (auto& [top, pieces] : lines)
      for (size_t i = 1; i < pieces.size(); ++i)
        EXPECT_EQ(pieces[i]->x, pieces[i - 1]->x + pieces[i - 1]->glyph->rect.w) << top << " " << i;
  }
}
