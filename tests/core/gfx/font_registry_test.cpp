// Font and text-collection registry: files read once, fonts by name, language font files with preset Latin glyphs.
#include "core/Paths.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "core/gfx/GfxTestSupport.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <unistd.h>

namespace {
// The data folder normally gets its fonts from the data generator; copy the same Debian files when absent.
void provideFont(const std::string& name, const std::string& source) {
  const std::string target = getDataDir(name);
  if (!std::filesystem::exists(target) && std::filesystem::exists(source))
    std::filesystem::copy_file(source, target);
}

class FontRegistryTest : public ::testing::Test {
protected:
  void SetUp() override {
    provideFont("NotoSans-Regular.ttf", gfxtest::kNotoRegular);
    provideFont("main.ttf", gfxtest::kNotoBold);
    provideFont("NotoSansThai-Bold.ttf", "/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf");
    canvas = std::make_unique<gfxtest::Canvas>(8, 8);
    gTranslator.languageCode.clear();
  }
  void TearDown() override { gTranslator.languageCode.clear(); }
  std::unique_ptr<gfxtest::Canvas> canvas;
};
}  // namespace

TEST_F(FontRegistryTest, FontsAreCachedByNameAndFilesReadOnce) {
  AssetManager assets(canvas->renderer, false);
  Font* thin = assets.loadFont("thin", "regular.ttf", 12, 0);
  ASSERT_NE(thin, nullptr);
  EXPECT_EQ(thin->fileName, "NotoSans-Regular.ttf");
  EXPECT_EQ(assets.loadFont("thin", "regular.ttf", 12, 0), thin);
  EXPECT_EQ(assets.loadFont("thin", "regular.ttf", 30, 2), thin);  // size and outline are not compared
  Font* other = assets.loadFont("other", "regular.ttf", 14, 1);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(assets.fontFiles.size(), 1u);  // both names on one file share its bytes
  EXPECT_NE(other->outlineAtlas, nullptr);
  EXPECT_EQ(assets.getFont("thin"), thin);
  testing::internal::CaptureStdout();
  EXPECT_EQ(assets.getFont("ASCII"), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR: Cannot find font: ASCII\n");
}

TEST_F(FontRegistryTest, MissingFileIsReportedOnce) {
  gTranslator.languageCode = "ko";  // "main.ttf" becomes a Korean file the data folder does not hold
  AssetManager assets(canvas->renderer, false);
  if (std::filesystem::exists(getDataDir("NotoSansKR-Bold.otf"))) GTEST_SKIP() << "Korean font present";
  gfxtest::LogMark first;
  EXPECT_EQ(assets.loadFont("main", "main.ttf", 20, 0), nullptr);
  EXPECT_TRUE(first.contains("I/O ERROR: Cannot open font file: " + getDataDir("NotoSansKR-Bold.otf")));
  gfxtest::LogMark second;
  EXPECT_EQ(assets.loadFont("main", "main.ttf", 20, 0), nullptr);
  EXPECT_TRUE(second.lines().empty());
}

TEST_F(FontRegistryTest, LanguageFontTakesItsPresetLatinFromTheAsciiFile) {
  gTranslator.languageCode = "th";
  AssetManager assets(canvas->renderer, false);
  gfxtest::LogMark mark;
  Font* font = assets.loadFont("main", "main.ttf", 20, 0);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->fileName, "NotoSansThai-Bold.ttf");
  EXPECT_TRUE(mark.contains("FONT: creating atlas from NotoSansThai-Bold.ttf using ASCII from main.ttf"));
  // The preset "W" has the ASCII file's shape, not the Thai file's.
  const FontFileData& ascii = assets.fontFiles["main.ttf"];
  Font reference("ref", "main.ttf", ascii.bytes(), ascii.size(), 20, 0);
  SDL_Surface* s = TTF_RenderUTF8_Blended(reference.handle, "W", SDL_Color{255, 255, 255, 255});
  EXPECT_EQ(font->atlas->findGlyph("W")->rect.w, s->w);
  SDL_FreeSurface(s);
  EXPECT_NE(font->atlas->getGlyphWithoutTexture("\xE0\xB8\x81"), nullptr);  // Thai from the Thai file
  testing::internal::CaptureStdout();
  EXPECT_EQ(assets.getFont("ASCII"), nullptr);  // the temporary font is never registered
  testing::internal::GetCapturedStdout();
}

TEST_F(FontRegistryTest, TextCollections) {
  AssetManager assets(canvas->renderer, false);
  auto* first = new CachedTextCollection();
  EXPECT_TRUE(assets.addCachedTexts("hud", first));
  CachedTextCollection second;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(assets.addCachedTexts("hud", &second));  // stays the caller's
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR: CachedTextCollection already exists (hud)\n");
  EXPECT_EQ(assets.getCachedTexts("hud", true), first);
  gfxtest::LogMark quiet;
  EXPECT_EQ(assets.getCachedTexts("none", false), nullptr);
  EXPECT_TRUE(quiet.lines().empty());
  gfxtest::LogMark loud;
  EXPECT_EQ(assets.getCachedTexts("none", true), nullptr);
  EXPECT_TRUE(loud.contains("ERROR: Cannot find cachedTextCollection: none"));
}

TEST_F(FontRegistryTest, APreparedFontIsTakenByLoadFontWhichLogsWhatItAlwaysLogs) {
  gTranslator.languageCode = "th";
  AssetManager assets(canvas->renderer, false);
  gfxtest::LogMark prepareMark;
  assets.prepareFont("main", "main.ttf", 20, 0);
  assets.prepareFont("sign", "main.ttf", 16, 2);
  EXPECT_TRUE(prepareMark.lines().empty());
  EXPECT_TRUE(assets.fonts.empty());
  ASSERT_EQ(assets.preparedFonts.count("main"), 1u);
  assets.preparedFonts["main"]->built.wait();
  Font* prepared = assets.preparedFonts["main"]->font.get();
  ASSERT_NE(prepared->atlas, nullptr);
  EXPECT_NE(prepared->atlas->findGlyph("W"), nullptr);  // the preset is in already
  // The preset "W" has the ASCII file's shape, as in a font built in place.
  Font reference("ref", "main.ttf", assets.fontFiles["main.ttf"].bytes(), assets.fontFiles["main.ttf"].size(), 20, 0);
  SDL_Surface* w = TTF_RenderUTF8_Blended(reference.handle, "W", SDL_Color{255, 255, 255, 255});
  EXPECT_EQ(prepared->atlas->findGlyph("W")->rect.w, w->w);
  SDL_FreeSurface(w);

  gfxtest::LogMark loadMark;
  EXPECT_EQ(assets.loadFont("main", "main.ttf", 20, 0), prepared);
  EXPECT_EQ(loadMark.lines(),
            (std::vector<std::string>{"FONT: creating atlas from NotoSansThai-Bold.ttf using ASCII from main.ttf"}));
  EXPECT_EQ(assets.getFont("main"), prepared);
  // Asked for at another size: the prepared one is dropped and the font built as asked.
  Font* sign = assets.loadFont("sign", "main.ttf", 18, 2);
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->pointSize, 18);
  ASSERT_NE(sign->outlineAtlas, nullptr);
  EXPECT_TRUE(assets.preparedFonts.empty());
  // Prepared fonts nobody took are freed with the manager (the sanitizer build's leak check watches this).
  assets.prepareFont("chat", "main.ttf", 16, 0);
}

TEST_F(FontRegistryTest, AFontWhoseFileIsMissingIsNotPreparedAndLoadFontReportsIt) {
  AssetManager assets(canvas->renderer, false);
  const std::string missing = "no-such-font-file.ttf";
  ASSERT_FALSE(std::filesystem::exists(getDataDir(missing)));
  gfxtest::LogMark prepareMark;
  assets.prepareFont("gone", missing, 20, 0);
  EXPECT_TRUE(prepareMark.lines().empty());
  EXPECT_TRUE(assets.preparedFonts.empty());
  gfxtest::LogMark loadMark;
  EXPECT_EQ(assets.loadFont("gone", missing, 20, 0), nullptr);
  std::vector<std::string> loadLines = loadMark.lines();
  // The same report as from a manager that never prepared it.
  AssetManager reference(canvas->renderer, false);
  gfxtest::LogMark referenceMark;
  EXPECT_EQ(reference.loadFont("gone", missing, 20, 0), nullptr);
  EXPECT_EQ(loadLines, referenceMark.lines());
  EXPECT_NE(std::find(loadLines.begin(), loadLines.end(), "I/O ERROR: Cannot open font file: " + getDataDir(missing)),
            loadLines.end());
}

TEST_F(FontRegistryTest, AMissingEmptyOrDamagedMenuFontGivesWayToAnotherWithALogLine) {
  std::string realFont;
  ASSERT_TRUE(readRegularFile(getDataDir("main.ttf"), fileLimits::kFont, realFont));
  ASSERT_GT(realFont.size(), 4096u);
  const std::string name = "menu-font-" + std::to_string(::getpid()) + ".ttf";
  const std::string path = getDataDir(name);
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* logged;
  };
  const Case cases[] = {
      {"missing", [] {}, "I/O ERROR: Cannot open font file: "},
      {"empty", [&] { gfxtest::writeFile(path, ""); }, "I/O ERROR: The font file is empty: "},
      {"folder", [&] { std::filesystem::create_directory(path); }, "I/O ERROR: The font file is not a regular file"},
      {"garbage", [&] { gfxtest::writeFile(path, std::string(5000, 'x')); }, "I/O ERROR: The font file is damaged"},
      {"cut short", [&] { gfxtest::writeFile(path, realFont.substr(0, 2048)); }, "I/O ERROR: The font file is damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(path);
    c.make();
    AssetManager assets(canvas->renderer, false);
    gfxtest::LogMark mark;
    FontFileData* read = assets.readFontFile(name);
    EXPECT_FALSE(read->usable);
    EXPECT_EQ(read->size(), 0);
    bool reported = false;
    for (const std::string& line : mark.lines()) reported = reported || line.rfind(c.logged, 0) == 0;
    EXPECT_TRUE(reported) << c.logged;
    // The menu font read as this file: the next installed font stands in, and the menu has its letters.
    assets.fontFiles["main.ttf"] = *read;
    gfxtest::LogMark loadMark;
    Font* font = assets.loadFont("menu", "main.ttf", 20, 0);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->fileName, "NotoSans-Regular.ttf");
    ASSERT_NE(font->atlas, nullptr);
    EXPECT_NE(font->atlas->findGlyph("W"), nullptr);
    EXPECT_TRUE(loadMark.contains("FONT: using NotoSans-Regular.ttf in place of main.ttf"));
  }
  std::filesystem::remove_all(path);
}

namespace font_registry_test {

// Pixels of a text drawn on the canvas (which the font's pages belong to): the text as the screen shows it.
std::vector<Uint32> drawnPixels(gfxtest::Canvas& canvas, Font* font, const std::string& text) {
  SDL_SetRenderDrawColor(canvas.renderer, 0, 0, 0, 255);
  SDL_RenderClear(canvas.renderer);
  Camera camera(canvas.renderer, canvas.surface->w, canvas.surface->h);
  CachedText drawn(&camera, font, SDL_Color{255, 255, 255, 255}, text);
  drawn.draw(2, 2);
  std::vector<Uint32> pixels;
  for (int y = 0; y < canvas.surface->h; ++y)
    for (int x = 0; x < canvas.surface->w; ++x) pixels.push_back(canvas.pixel(x, y));
  return pixels;
}

// The lines, without those counting the font pages (their totals run over the whole process).
std::vector<std::string> withoutPageCounts(std::vector<std::string> lines) {
  lines.erase(std::remove_if(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.rfind("INFO: new font texture", 0) == 0; }),
              lines.end());
  return lines;
}

}  // namespace font_registry_test

TEST_F(FontRegistryTest, ADeferredFontIsCompletedWhereFirstUsedAndDrawsAsALoadedOne) {
  gTranslator.languageCode = "th";  // the font takes its preset Latin from another file, as loadFont logs
  gfxtest::Canvas screen(160, 48);
  AssetManager reference(screen.renderer, false);
  gfxtest::LogMark referenceMark;
  Font* loaded = reference.loadFont("main", "main.ttf", 20, 2);
  ASSERT_NE(loaded, nullptr);
  const std::vector<std::string> loadLines = font_registry_test::withoutPageCounts(referenceMark.lines());
  ASSERT_FALSE(loadLines.empty());
  const std::string text = "Wg \xE0\xB8\x81 Ok";
  const std::vector<Uint32> expected = font_registry_test::drawnPixels(screen, loaded, text);
  ASSERT_NE(std::count(expected.begin(), expected.end(), expected.front()), long(expected.size())) << "nothing drawn";

  struct Case {
    const char* what;
    std::function<void(AssetManager&)> before;  // before deferFont
    std::function<void(AssetManager&)> after;   // after it, before the first use
  };
  const Case cases[] = {
      {"prepared ahead", [](AssetManager& a) { a.prepareFont("main", "main.ttf", 20, 2); }, [](AssetManager&) {}},
      {"started on a worker", [](AssetManager&) {}, [](AssetManager& a) { a.startDeferredFonts(); }},
      {"built where first used", [](AssetManager&) {}, [](AssetManager&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AssetManager assets(screen.renderer, false);
    c.before(assets);
    gfxtest::LogMark deferMark;
    Font* font = assets.deferFont("main", "main.ttf", 20, 2);
    ASSERT_NE(font, nullptr);
    c.after(assets);
    EXPECT_TRUE(deferMark.lines().empty());  // nothing is logged before the font is complete
    EXPECT_FALSE(font->isComplete());
    EXPECT_EQ(assets.getFont("main"), font);  // the name hands out the same font from the start
    // An empty text neither needs the glyphs nor waits for them.
    Camera camera(screen.renderer, 160, 48);
    CachedText empty(&camera, font, SDL_Color{255, 255, 255, 255}, "");
    EXPECT_EQ(empty.draw(0, 0), 0);
    EXPECT_FALSE(font->isComplete());
    gfxtest::LogMark useMark;
    EXPECT_EQ(font_registry_test::drawnPixels(screen, font, text), expected);
    EXPECT_TRUE(font->isComplete());
    // Logged as loadFont logs it, once it is complete.
    EXPECT_EQ(font_registry_test::withoutPageCounts(useMark.lines()), loadLines);
    EXPECT_EQ(assets.loadFont("main", "main.ttf", 20, 2), font);
    EXPECT_TRUE(assets.deferredFonts.empty());
  }
}

TEST_F(FontRegistryTest, LoadFontAndTheManagersEndCompleteOrWaitForDeferredFonts) {
  AssetManager assets(canvas->renderer, false);
  Font* thin = assets.deferFont("thin", "regular.ttf", 12, 0);
  Font* sign = assets.deferFont("sign", "main.ttf", 16, 2);
  ASSERT_NE(thin, nullptr);
  ASSERT_NE(sign, nullptr);
  assets.startDeferredFonts();
  // loadFont hands out a complete font, waiting for its worker.
  EXPECT_EQ(assets.loadFont("thin", "regular.ttf", 12, 0), thin);
  EXPECT_TRUE(thin->isComplete());
  ASSERT_NE(thin->atlas, nullptr);
  EXPECT_NE(thin->atlas->findGlyph("W"), nullptr);
  // A text style made before the font was complete draws with it.
  CachedTextCollection style;
  Camera camera(canvas->renderer, 8, 8);
  style.init(&camera, sign, SDL_Color{255, 255, 255, 255}, 0);
  CachedText* text = style.get("Sign");
  ASSERT_NE(text, nullptr);
  EXPECT_GT(text->width, 0);
  EXPECT_TRUE(sign->isComplete());
  // Deferred fonts still building, or never begun, go with the manager (the sanitizer build checks for
  // leaks and for workers writing into freed fonts).
  assets.deferFont("chat", "main.ttf", 16, 0);
  assets.deferFont("thin16", "regular.ttf", 16, 0);
  assets.startDeferredFonts();
  assets.deferFont("thin20", "regular.ttf", 20, 0);
}

TEST_F(FontRegistryTest, ADeferredFontWhoseFileIsMissingIsReportedAtOnceAsLoadFontReportsIt) {
  const std::string missing = "no-such-font-file.ttf";
  ASSERT_FALSE(std::filesystem::exists(getDataDir(missing)));
  AssetManager reference(canvas->renderer, false);
  gfxtest::LogMark referenceMark;
  EXPECT_EQ(reference.loadFont("gone", missing, 20, 0), nullptr);
  const std::vector<std::string> reported = referenceMark.lines();
  ASSERT_FALSE(reported.empty());
  AssetManager assets(canvas->renderer, false);
  gfxtest::LogMark mark;
  EXPECT_EQ(assets.deferFont("gone", missing, 20, 0), nullptr);
  EXPECT_EQ(mark.lines(), reported);
  EXPECT_TRUE(assets.deferredFonts.empty());
}
