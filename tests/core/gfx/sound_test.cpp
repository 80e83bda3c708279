// Sounds with the dummy audio driver: copy cap, channel table, theme fades and floors, volumes saved to the settings.
#include "core/Settings.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "core/gfx/ChannelNames.h"
#include "core/gfx/GfxTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

namespace {
using gfxtest::writeWav;

class SoundTest : public ::testing::Test {
protected:
  void SetUp() override {
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 512), 0) << Mix_GetError();
    Mix_AllocateChannels(clampChannelCount(16));
    dir = (std::filesystem::temp_directory_path() / ("gfx-sound-" + std::to_string(getpid()))).string() + "/";
    std::filesystem::create_directories(dir);
    assets = std::make_unique<AssetManager>(nullptr, true);
    // Chunks go straight into the cache under their names, so nothing is read from the data folder.
    assets->sounds["sfx/loop.wav"] = Mix_LoadWAV(writeWav(dir + "loop.wav", 22050).c_str());
    assets->sounds["theme.wav"] = Mix_LoadWAV(writeWav(dir + "theme.wav", 22050).c_str());
    assets->sounds["other.wav"] = Mix_LoadWAV(writeWav(dir + "other.wav", 22050).c_str());
    ASSERT_NE(assets->sounds["sfx/loop.wav"], nullptr);
  }
  void TearDown() override {
    assets.reset();
    Mix_CloseAudio();
    std::filesystem::remove_all(dir);
  }
  std::string dir;
  std::unique_ptr<AssetManager> assets;
};
}  // namespace

TEST(SoundChannels, ChannelCountIsClampedToTheTable) {
  struct Case {
    int requested, allowed;
  };
  const Case cases[] = {{32, 32}, {64, 64}, {65, 64}, {1000, 64}, {0, 1}, {-5, 1}};
  for (const Case& c : cases) EXPECT_EQ(clampChannelCount(c.requested), c.allowed) << c.requested;
}

TEST(SoundChannels, ClosedDeviceLoadsAndPlaysNothing) {
  AssetManager assets(nullptr, false);
  gfxtest::LogMark mark;
  EXPECT_EQ(assets.loadSound("sfx/anything.wav"), nullptr);
  EXPECT_EQ(assets.playSound("anything.wav", 0, 5), -1);
  EXPECT_TRUE(assets.sounds.empty());
  EXPECT_TRUE(mark.lines().empty());
  int volume = 50;
  EXPECT_TRUE(assets.changeSfxVolume(volume, 5));
  EXPECT_EQ(assets.sfxVolume, 55);
}

TEST_F(SoundTest, CopyCapPerSound) {
  std::vector<int> channels;
  for (int i = 0; i < 6; ++i) {
    int c = assets->playSound("loop.wav", -1, 5);
    ASSERT_GE(c, 0);
    channels.push_back(c);
  }
  EXPECT_EQ(assets->playSound("loop.wav", -1, 5), -2);  // six copies play: the seventh is refused
  EXPECT_GE(assets->playSound("loop.wav", -1, 0), 0);   // no cap
  Mix_HaltChannel(channels[2]);                         // the callback empties its name
  EXPECT_EQ(gfxtest::soundOnChannel(*assets, channels[2]), "");
  Mix_HaltChannel(channels[3]);
  EXPECT_GE(assets->playSound("loop.wav", -1, 5), 0);
  EXPECT_EQ(assets->getSoundChannel("loop.wav"), channels[0]);
  EXPECT_GE(assets->highestChannel, 6);
  EXPECT_EQ(Mix_Volume(channels[0], -1), 100 * 128 / 100);
  Camera camera(nullptr, 10, 10);
  assets->camera = &camera;
  camera.suppressRendering = true;
  EXPECT_EQ(assets->playSound("loop.wav", -1, 0), -2);
}

TEST_F(SoundTest, MissingEffectIsLoggedOnce) {
  gfxtest::LogMark first;
  EXPECT_EQ(assets->playSound("no-such-effect.wav", 0, 5), -1);
  EXPECT_TRUE(first.contains("Loading sound: "));
  EXPECT_TRUE(first.contains("ERROR: Cannot load sound: "));
  gfxtest::LogMark second;
  EXPECT_EQ(assets->playSound("no-such-effect.wav", 0, 5), -1);
  EXPECT_TRUE(second.lines().empty());
}

TEST_F(SoundTest, ThemeFadeInStepsAndFloors) {
  assets->fadeInTheme("theme.wav", 5000, 0);
  const int c = assets->musicChannel;
  ASSERT_GE(c, 0);
  EXPECT_EQ(assets->musicName, "theme.wav");
  EXPECT_EQ(assets->channelLevel[c], 0.0);
  EXPECT_DOUBLE_EQ(assets->channelFadeStep[c], 100.0 / 300.0);
  EXPECT_EQ(Mix_Volume(c, -1), 0);
  for (int i = 0; i < 150; ++i) assets->updateChannelFade(0.016);
  EXPECT_NEAR(assets->channelLevel[c], 50.0, 1e-9);
  EXPECT_EQ(Mix_Volume(c, -1), int(100 * (assets->channelLevel[c] * 0.0128)));
  for (int i = 0; i < 200; ++i) assets->updateChannelFade(0.016);
  EXPECT_EQ(assets->channelLevel[c], 100.0);
  EXPECT_EQ(assets->channelFadeStep[c], 0.0);

  // The same theme again is neither restarted nor faded out.
  assets->fadeInTheme("theme.wav", 0, 1000);
  EXPECT_EQ(assets->musicChannel, c);

  // Hold at a floor of 30.
  assets->fadeOutMusic(1000, 30);
  EXPECT_DOUBLE_EQ(assets->channelFadeStep[c], -100.0 / 60.0);
  for (int i = 0; i < 100; ++i) assets->updateChannelFade(0.016);
  EXPECT_EQ(assets->channelLevel[c], 30.0);
  EXPECT_EQ(assets->channelFadeStep[c], 0.0);
  EXPECT_EQ(assets->musicChannel, c);
  assets->setMusicVolume(100);
  EXPECT_EQ(Mix_Volume(c, -1), 128);  // a volume change sets the channel to full music volume

  // Fade out to 0 over 800 ms: forgotten at once, halted when the level reaches 0 (48 frames from full level).
  assets->channelLevel[c] = 100.0;
  assets->fadeOutMusic(800, 0);
  EXPECT_EQ(assets->musicChannel, -1);
  EXPECT_EQ(assets->musicName, "");
  int frames = 0;
  while (Mix_Playing(c) && frames < 100) {
    assets->updateChannelFade(0.016);
    ++frames;
  }
  EXPECT_NEAR(frames, 48, 1);  // about 48 steps of 100 / 48 (rounding may need one more)
  EXPECT_EQ(gfxtest::soundOnChannel(*assets, c), "");
}

TEST_F(SoundTest, NewThemeHaltsOrFadesTheOldOne) {
  assets->sounds["intro.wav"] = nullptr;  // a failed load, whatever the data folder beside the tests holds
  assets->fadeInMusic(0, 0, 0);  // theme 0 is "intro.wav", not loaded here: nothing plays
  EXPECT_EQ(assets->musicChannel, -1);
  assets->fadeInTheme("theme.wav", 0, 0);
  const int first = assets->musicChannel;
  EXPECT_EQ(assets->channelLevel[first], 100.0);
  assets->fadeInTheme("other.wav", 0, 0);  // fade-out 0: the old theme is halted at once
  EXPECT_FALSE(Mix_Playing(first) && gfxtest::soundOnChannel(*assets, first) == "theme.wav");
  const int second = assets->musicChannel;
  assets->fadeInTheme("theme.wav", 1000, 500);  // the old one fades over 30 frames
  EXPECT_DOUBLE_EQ(assets->channelFadeStep[second], -100.0 / 30.0);
  EXPECT_NE(assets->musicChannel, second);
  assets->stopAllSounds();
  EXPECT_EQ(assets->musicChannel, -1);
  EXPECT_EQ(assets->getSoundChannel("theme.wav"), -1);
  EXPECT_EQ(assets->getSoundChannel("other.wav"), -1);
}

TEST_F(SoundTest, VolumesAreClampedAndSavedToTheSettings) {
  int music = 95;
  EXPECT_FALSE(assets->changeMusicVolume(music, 10));  // 100 is the current volume already
  EXPECT_EQ(music, 100);
  EXPECT_TRUE(assets->changeMusicVolume(music, -30));
  EXPECT_EQ(assets->musicVolume, 70);
  EXPECT_EQ(getSettings()->getInt("musicVolume2", -1), 70);
  int sfx = 10;
  EXPECT_TRUE(assets->changeSfxVolume(sfx, -20));
  EXPECT_EQ(sfx, 0);
  EXPECT_EQ(getSettings()->getInt("sfxVolume2", -1), 0);
  // The playlist hook reaches the current song's channel.
  assets->sounds["sfx/song_a.wav"] = Mix_LoadWAV(writeWav(dir + "song.wav", 22050).c_str());
  int song = assets->playSound("song_a.wav", -1, 0);
  ASSERT_GE(song, 0);
  Mix_Volume(song, 5);
  int dummy = 0;
  assets->playlist = reinterpret_cast<MusicPlaylist*>(&dummy);
  assets->applyPlaylistVolume = [](AssetManager& a) { a.applyVolumeToSong("a"); };
  assets->setMusicVolume(50);
  EXPECT_EQ(Mix_Volume(song, -1), 64);
  assets->playlist = nullptr;
}

TEST_F(SoundTest, CallbackAfterTheManagerIsGoneTouchesNothing) {
  int c = assets->playSound("loop.wav", -1, 0);
  ASSERT_GE(c, 0);
  AssetManager* raw = assets.get();
  {
    std::lock_guard<std::mutex> guard(audioLock());
    EXPECT_EQ(gCurrentAssetManager, raw);
  }
  assets.reset();
  EXPECT_EQ(gCurrentAssetManager, nullptr);
  channelFinishedCallback(c);   // no manager: nothing happens
  channelFinishedCallback(500); // out of the table: ignored
}

// The start-up opens the device after the first menu frame: what that frame asked for plays once it opens.
TEST_F(SoundTest, HeldWhileTheDeviceOpensThenPlayed) {
  assets->audioEnabled = false;
  assets->audioOpening = true;
  EXPECT_EQ(assets->playSound("loop.wav", -1, 5), -1);
  assets->fadeInTheme("other.wav", 1000, 500);
  assets->fadeInTheme("theme.wav", 5000, 0);
  EXPECT_EQ(Mix_Playing(-1), 0) << "nothing reaches the mixer before the device is declared open";
  assets->audioOpened(true);
  EXPECT_FALSE(assets->audioOpening);
  EXPECT_EQ(assets->musicName, "theme.wav") << "the last theme asked for";
  EXPECT_GE(assets->musicChannel, 0);
  EXPECT_GT(assets->channelFadeStep[assets->musicChannel], 0.0) << "with its fade-in";
  EXPECT_GE(assets->getSoundChannel("loop.wav"), 0);
  EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(SoundTest, HeldSoundsDroppedWhenTheDeviceFailsOrMusicStops) {
  assets->audioEnabled = false;
  assets->audioOpening = true;
  assets->fadeInTheme("theme.wav", 1000, 0);
  assets->fadeOutMusic(0, 0.0);
  assets->audioOpened(true);
  EXPECT_EQ(assets->musicChannel, -1) << "a theme stopped before the device opened stays stopped";
  assets->audioEnabled = false;
  assets->audioOpening = true;
  assets->playSound("loop.wav", 0, 5);
  assets->fadeInTheme("theme.wav", 1000, 0);
  assets->audioOpened(false);
  EXPECT_FALSE(assets->audioEnabled);
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(assets->playSound("loop.wav", 0, 5), -1) << "a device that did not open plays nothing later";
}
