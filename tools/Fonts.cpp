// Copies the font files the game opens from the Debian font packages, checking the preset glyphs.
#include <SDL_ttf.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Generators.h"

namespace {

const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/";
const std::string kNoto = "/usr/share/fonts/truetype/noto/";
const std::string kNotoCjk = "/usr/share/fonts/opentype/noto/";

// Every glyph the game pre-renders from main.ttf and NotoSans-Regular.ttf, plus the few extra signs
// its texts use; the small capitals are checked for main.ttf only.
const std::u32string kPreset =
    U"0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.,;:-_'=@!#$%&()/<>\\?+*\u00B0\u25C4\u00B2\u2019";
const std::u32string kSmallCaps =
    U"\u1D00\u0299\u1D04\u1D05\u1D07\u0493\u0262\u029C\u026A\u1D0A\u1D0B\u029F\u1D0D\u0274\u1D0F\u1D18\u01EB\u0280"
    U"\u1D1B\u1D1C\u1D20\u1D21\u028F\u1D22";

bool hasGlyphs(const std::string& file, const std::u32string& chars) {
  TTF_Font* f = TTF_OpenFont(file.c_str(), 16);
  if (!f) return false;
  bool ok = true;
  for (char32_t c : chars)
    if (!TTF_GlyphIsProvided32(f, static_cast<Uint32>(c))) {
      ok = false;
      break;
    }
  TTF_CloseFont(f);
  return ok;
}

struct FontFile {
  std::string target;
  std::vector<std::string> candidates;  // first usable one wins
  std::u32string required;
  bool optional;  // a missing source only for a language that needs it
};

}  // namespace

void copyFonts(GenContext& ctx) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    ctx.fail("SDL_ttf does not start");
    return;
  }
  const std::vector<FontFile> files = {
      {"main.ttf", {kDejaVu + "DejaVuSans-Bold.ttf", kNoto + "NotoSans-Bold.ttf"}, kPreset + kSmallCaps, false},
      // Noto Sans Regular lacks the back-arrow sign the menus show, so DejaVu Sans normally wins here.
      {"NotoSans-Regular.ttf", {kNoto + "NotoSans-Regular.ttf", kDejaVu + "DejaVuSans.ttf"}, kPreset, false},
      {"NotoSansThai-Regular.ttf", {kNoto + "NotoSansThai-Regular.ttf"}, U"", true},
      {"NotoSansThai-Bold.ttf", {kNoto + "NotoSansThai-Bold.ttf"}, U"", true},
      {"NotoSansLao-Regular.ttf", {kNoto + "NotoSansLao-Regular.ttf"}, U"", true},
      {"NotoSansLao-Bold.ttf", {kNoto + "NotoSansLao-Bold.ttf"}, U"", true},
  };
  std::vector<FontFile> all = files;
  for (const char* script : {"SC", "TC", "KR", "JP"}) {
    all.push_back({std::string("NotoSans") + script + "-Regular.otf", {kNotoCjk + "NotoSansCJK-Regular.ttc"}, U"", true});
    all.push_back({std::string("NotoSans") + script + "-Bold.otf", {kNotoCjk + "NotoSansCJK-Bold.ttc"}, U"", true});
  }
  for (const FontFile& f : all) {
    std::string chosen;
    for (const std::string& c : f.candidates)
      if (std::filesystem::exists(c) && (f.required.empty() || hasGlyphs(c, f.required))) {
        chosen = c;
        break;
      }
    if (chosen.empty()) {
      if (f.optional)
        std::fprintf(stderr, "gamedata: no source for %s (only one language needs it)\n", f.target.c_str());
      else
        ctx.fail("no font with every preset glyph for " + f.target);
      continue;
    }
    std::error_code ec;
    std::filesystem::copy_file(chosen, ctx.path(f.target), std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) ctx.fail("cannot copy " + chosen + ": " + ec.message());
  }
}
