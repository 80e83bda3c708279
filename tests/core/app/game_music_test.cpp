// The game screen's songs with the dummy audio driver: leaving the game fades its song out, so that menu → game →
// menu → game plays one song at a time and the menu's theme never plays under a game song.
#include "core/app/GameScreenRig.h"

#include "core/gfx/ChannelNames.h"
#include "core/gfx/GfxTestSupport.h"
#include "objects/story/Region.h"
#include "objects/phone/MusicPlaylist.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class GameMusic : public GameScreenRig {
protected:
  void SetUp() override {
    GameScreenRig::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 512), 0) << Mix_GetError();
    Mix_AllocateChannels(clampChannelCount(16));
    assets->audioEnabled = true;
    // Every song and the menu's theme last twenty seconds, far longer than the test: whatever stops
    // playing was stopped. The chunks go straight into the cache, so nothing comes from the data folder.
    dir = (std::filesystem::temp_directory_path() / ("game-music-" + std::to_string(getpid()))).string() + "/";
    std::filesystem::create_directories(dir);
    const std::string wav = gfxtest::writeWav(dir + "long.wav", 22050 * 20);
    for (const std::string& track : world().phone.playlist.tracks)
      assets->sounds["sfx/" + MusicPlaylist::soundName(track)] = Mix_LoadWAV(wav.c_str());
    assets->sounds[assets->themes[0]] = Mix_LoadWAV(wav.c_str());
  }
  void TearDown() override {
    GameScreenRig::TearDown();  // frees the chunks while the device is still open
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::filesystem::remove_all(dir);
  }

  // The channels playing a game song, by sound name ("song_" + track + ".wav").
  std::vector<std::string> songsPlaying() const {
    std::vector<std::string> songs;
    for (int c = 0; c < AssetManager::kChannels; c++) {
      const std::string name = gfxtest::soundOnChannel(*assets, c);
      if (Mix_Playing(c) && name.rfind("song_", 0) == 0) songs.push_back(name);
    }
    return songs;
  }
  bool themePlaying() const {
    const int c = assets->musicChannel;
    return c >= 0 && Mix_Playing(c) && gfxtest::soundOnChannel(*assets, c) == assets->themes[0];
  }
  // The mixer fades on the audio device's clock, not the frame loop's: real time passes, frames go on. The
  // bound only stops a song that never ends; a loaded machine's audio thread may lag well behind the fade.
  void waitUntilNoSong(uint32_t mostMs) {
    const uint32_t start = SDL_GetTicks();
    while (!songsPlaying().empty() && SDL_GetTicks() - start < mostMs) {
      frames(1);
      SDL_Delay(10);
    }
  }
  // The pause window's "Exit to main menu".
  void exitThroughThePauseMenu() {
    openPauseMenu();
    clickAt(pauseMenuButton(false, false));
    ASSERT_EQ(main->current, &main->menu);
  }

  std::string dir;
};

TEST_F(GameMusic, MenuGameMenuGamePlaysOneSongAtATime) {
  ASSERT_EQ(Mix_Playing(-1), 0);
  choose(MENU_ACTION_NEW_GAME, 0);
  ASSERT_EQ(main->current, &main->game);
  const std::vector<std::string> first = songsPlaying();
  ASSERT_EQ(first.size(), 1u) << "a game starts its first song";
  clickScenario(regionNorthAmerica);
  ASSERT_EQ(world().screenMode, 0);
  EXPECT_EQ(songsPlaying(), first);

  // "Exit to main menu": the song fades out over a tenth of a second; the menu's theme comes back alone.
  exitThroughThePauseMenu();
  const int fading = assets->getSoundChannel(first[0]);
  ASSERT_GE(fading, 0) << "the song fades, it is not cut";
  EXPECT_EQ(Mix_FadingChannel(fading), MIX_FADING_OUT);
  EXPECT_EQ(world().phone.playlist.current, -1);
  waitUntilNoSong(10000);
  EXPECT_TRUE(songsPlaying().empty()) << "the game's song still plays under the menu";
  EXPECT_TRUE(themePlaying());

  // A second game: its song alone, the next one of the list; and out again, by Escape on the selection.
  choose(MENU_ACTION_NEW_GAME, 1);
  ASSERT_EQ(main->current, &main->game);
  const std::vector<std::string> second = songsPlaying();
  ASSERT_EQ(second.size(), 1u) << "one song at a time";
  EXPECT_NE(second, first);
  ASSERT_EQ(world().screenMode, 1);
  pushKey(SDLK_ESCAPE);
  frames(2);
  ASSERT_EQ(main->current, &main->menu);
  waitUntilNoSong(10000);
  EXPECT_TRUE(songsPlaying().empty());
}

TEST(MusicPlaylistStop, AStoppedPlaylistWithoutAPlayingSongOnlyForgetsItsTrack) {
  MusicPlaylist playlist;
  playlist.tracks = {"a", "b"};
  playlist.playNext(nullptr);
  ASSERT_EQ(playlist.current, 0);
  playlist.stop(nullptr);
  EXPECT_EQ(playlist.current, -1);
  playlist.stop(nullptr);  // twice is harmless
  playlist.playNext(nullptr);
  EXPECT_EQ(playlist.current, 1) << "the next start goes on with the list";
}

}  // namespace
