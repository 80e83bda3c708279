// Test entry: pins the headless SDL drivers, the time zone and a private per-user folder before any test runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("TZ", "UTC", 0);
  tzset();
  if (!getenv("XDG_DATA_HOME")) {
    std::string home = (std::filesystem::temp_directory_path() / ("varnhollow-test-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(home);
    setenv("XDG_DATA_HOME", home.c_str(), 1);
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
