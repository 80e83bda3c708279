// Start-up without the game's pictures: the loading screen fails with a message box, not only a log line.
#include "core/app/StartUp.h"

#include "core/gfx/AssetManager.h"
#include "core/gfx/GfxTestSupport.h"
#include "platform/HostileFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

// Four states of the same file path (absent, 300 bytes of 'x' that are no PNG, a named pipe, a
// folder) must each make showLoadingScreen fail with one message box.
TEST(StartUpGraphics, AMissingOrDamagedPicturePageStopsWithAMessageBox) {
  // The process id in the folder name keeps test processes that run at the same time apart.
  std::string dir = std::filesystem::temp_directory_path().string() + "/vh-pack-" + std::to_string(::getpid());
  std::filesystem::create_directories(dir);
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"missing", [](const std::string&) {}},
      {"damaged", [](const std::string& p) { gfxtest::writeFile(p, std::string(300, 'x')); }},
      {"named pipe", [](const std::string& p) { hostile::make(hostile::Kind::Pipe, p); }},
      {"folder", [](const std::string& p) { hostile::make(hostile::Kind::Folder, p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string path = dir + "/pack.png";
    // Removed first, so the pipe or folder of the previous case does not remain at the path.
    hostile::remove(path);
    c.make(path);
    gfxtest::Canvas canvas(64, 64);
    AssetManager assets(canvas.renderer, false);
    // The loading screen's page, as it would be read from this file.
    assets.registerTexture(kLoadingScreenPage, new Texture(canvas.renderer, path, false));
    std::vector<std::string> shown;
    // Each shown box is recorded instead of opened; resetStartUpHooks puts the default back before
    // the checks.
    startUpHooks().showError = [&](const char* title, const char* text) { shown.push_back(std::string(title) + ": " + text); };
    WindowSetup setup;
    setup.renderer = canvas.renderer;
    gfxtest::LogMark mark;
    EXPECT_FALSE(showLoadingScreen(setup, &assets));
    resetStartUpHooks();
    ASSERT_EQ(shown.size(), 1u);
    // The box must name the file that failed.
    EXPECT_NE(shown[0].find("pack.png"), std::string::npos) << shown[0];
    EXPECT_TRUE(mark.contains("FATAL ERROR: cannot load the picture page"));
  }
  std::filesystem::remove_all(dir);
}
