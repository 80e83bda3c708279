// Asset manager: sound effects with a copy cap, the channel table, music themes with per-frame fades, volumes.
#include "core/gfx/AssetManager.h"
#include "core/gfx/FileStream.h"
#include "platform/Files.h"

#include "core/CircularLog.h"
#include "core/Settings.h"
#include "core/Trace.h"
#include "core/gfx/Camera.h"
#include "core/Paths.h"
#include "core/gfx/Recorder.h"

#include <algorithm>

// Limits a count to 1..kChannels: 0 gives 1, and kChannels + 5 gives kChannels.
int clampChannelCount(int requested) { return std::clamp(requested, 1, AssetManager::kChannels); }

// SDL_mixer calls this when a channel ends, from its audio thread; the lock guards
// channelSoundName against the main thread, and channels outside the table are ignored.
void channelFinishedCallback(int channel) {
  std::lock_guard<std::mutex> guard(audioLock());
  if (!gCurrentAssetManager || channel < 0 || channel >= AssetManager::kChannels) return;
  gCurrentAssetManager->channelSoundName[channel].clear();
}

void AssetManager::setChannelName(int channel, const std::string& name) {
  // Channels outside the table are never named, so countChannelsPlaying and getSoundChannel cannot
  // see them.
  if (channel < 0 || channel >= kChannels) return;
  {
    std::lock_guard<std::mutex> guard(audioLock());
    channelSoundName[channel] = name;
  }
  // A short sound may have ended before its name was written: the callback then found the slot already empty.
  if (!name.empty() && !Mix_Playing(channel)) {
    std::lock_guard<std::mutex> guard(audioLock());
    channelSoundName[channel].clear();
  }
}

// Counts table slots holding the name; a channel whose name was cleared no longer counts.
int AssetManager::countChannelsPlaying(const std::string& name) const {
  std::lock_guard<std::mutex> guard(audioLock());
  int count = 0;
  for (const std::string& n : channelSoundName)
    if (n == name) ++count;
  return count;
}

// Returns the lowest matching channel, or -1.
int AssetManager::getSoundChannel(const std::string& name) const {
  TRACE("AssetManager::getSoundChannel");
  std::lock_guard<std::mutex> guard(audioLock());
  for (int i = 0; i < kChannels; ++i)
    if (channelSoundName[i] == name) return i;
  return -1;
}

// Results are cached by name, null included, so a missing sound is logged once and later calls
// return null without retrying. A prefetched chunk is taken first; otherwise the file is opened
// under the sound size limit and the 1 hands the stream to SDL_mixer to close.
Mix_Chunk* AssetManager::loadSound(const std::string& name) {
  TRACE("AssetManager::loadSound");
  if (!audioEnabled) return nullptr;
  auto it = sounds.find(name);
  if (it != sounds.end()) return it->second;
  std::string path = getDataDir("audio/") + name;
  gAppLog << "Loading sound: " << path;
  gAppLog.commitLine();
  Mix_Chunk* chunk = prefetch ? prefetch->takeSound(path) : nullptr;
  if (!chunk)
    if (SDL_RWops* rw = openFileStream(path, fileLimits::kSound)) chunk = Mix_LoadWAV_RW(rw, 1);
  if (chunk) {
    gAppLog.log("Load complete.");
  } else {
    gAppLog << "ERROR: Cannot load sound: " << path;
    gAppLog.commitLine();
    gAppLog << "ERROR: " << SDL_GetError();
    gAppLog.commitLine();
  }
  sounds[name] = chunk;
  return chunk;
}

bool AssetManager::hasSoundFile(const std::string& name) const {
  auto it = sounds.find(name);
  if (it != sounds.end()) return it->second != nullptr;
  return fileExists(getDataDir("audio/") + name);
}

// Returns -2 when rendering is suppressed or the copy cap is reached, -1 when the sound is held or
// fails, otherwise the channel. soundAsked hears every request, even those that then play nothing.
int AssetManager::playSound(const std::string& name, int loops, int mostAtOnce) {
  TRACE("AssetManager::playSound");
  if (soundAsked) soundAsked(name);
  if (camera && camera->suppressRendering) return -2;
  if (!audioEnabled && audioOpening) {
    // Held until the device opens (right after the first frame); a burst is not worth replaying in full.
    if (heldSounds.size() < 8) heldSounds.push_back({name, loops, mostAtOnce});
    return -1;
  }
  return playSoundNow(name, loops, mostAtOnce);
}

int AssetManager::playSoundNow(const std::string& name, int loops, int mostAtOnce) {
  // Zero means no cap. The test is greater-than, so with mostAtOnce 5 a new copy still starts
  // while five play and is refused once six are playing.
  if (mostAtOnce != 0 && countChannelsPlaying(name) > mostAtOnce) return -2;
  Mix_Chunk* chunk = loadSound("sfx/" + name);
  if (!chunk) return -1;
  // -1 picks the first free channel and plays with no time limit.
  int channel = Mix_PlayChannelTimed(-1, chunk, loops, -1);
  if (channel == -1) return -1;
  highestChannel = std::max(highestChannel, channel);
  // Maps the 0..100 volume onto the mixer's 0..128: 50 gives 64.
  Mix_Volume(channel, sfxVolume * 128 / 100);
  // Channels past the table still play but get no fade state.
  if (channel < kChannels) {
    channelFadeStep[channel] = 0.0;
    channelLevel[channel] = 100.0;
    channelFadeFloor[channel] = 0.0;
  }
  gRecorder.recordSound(name, loops);
  // The name is written after playback starts; setChannelName covers a sound that ends first.
  setChannelName(channel, name);
  Mix_ChannelFinished(channelFinishedCallback);
  return channel;
}

// Every UI sound below is capped with mostAtOnce 5.
int AssetManager::playSoundButtonCancel() { return playSound("UI_Click_Subtle_mono.wav", 0, 5); }
int AssetManager::playSoundButtonClick() { return playSound("UI_Click_Metallic_Bright_mono.wav", 0, 5); }
int AssetManager::playSoundButtonMajor() { return playSound("UI_Click_Cut_mono.wav", 0, 5); }
int AssetManager::playSoundButtonMinor() { return playSound("UI_Click_Tap_Hybrid_Muffled_mono.wav", 0, 5); }
int AssetManager::playSoundDisabled() { return playSound("disabled.wav", 0, 5); }
int AssetManager::playSoundMultiWarning() {
  return playSound("UI_Error_Double_Note_Down_Muffled_Short_stereo.wav", 0, 5);
}
int AssetManager::playSoundObjectPlace() { return playSound("UI_Click_Tap_Knock_Subtle_Dark_mono.wav", 0, 5); }
int AssetManager::playSoundObjectRotate() { return playSound("WHOOSH_Fast_01_mono.wav", 0, 5); }
int AssetManager::playSoundObjectTake() { return playSound("WHOOSH_Fast_03_stereo.wav", 0, 5); }
int AssetManager::playSoundOptionsShow() { return playSound("WHOOSH_Short_02_mono.wav", 0, 5); }
int AssetManager::playSoundPopContextMenu() { return playSound("bubble_effect_ultra.wav", 0, 5); }
int AssetManager::playSoundReleaseObject() { return playSound("release.wav", 0, 5); }
int AssetManager::playSoundSelectOption() { return playSound("UI_Click_Subtle_mono.wav", 0, 5); }
int AssetManager::playSoundShopTab() { return playSound("WHOOSH_Short_02_mono.wav", 0, 5); }
int AssetManager::playSoundWindowOpen() { return playSound("UI_Animate_Noise_Glide_Appear_stereo.wav", 0, 5); }
int AssetManager::playSoundWindowClose(bool withClick) {
  if (withClick) playSoundButtonClick();
  return playSound("UI_Animate_Noise_Glide_Disappear_stereo.wav", 0, 5);
}
// Hover makes no sound and returns 0.
int AssetManager::playSoundButtonHover() { return 0; }

// Fade steps are per update call, with 0.06 updates per millisecond: fadeIn 1000 gives a step of
// 100 / 60, about 1.67, reaching full level after 60 updates of updateChannelFade.
void AssetManager::fadeInTheme(const std::string& name, int fadeIn, int fadeOut) {
  TRACE("AssetManager::fadeInTheme");
  if (!audioEnabled) {
    // While the device opens only the latest theme is kept; later calls overwrite it.
    if (audioOpening) {
      heldTheme = name;
      heldThemeFadeIn = fadeIn;
      heldThemeFadeOut = fadeOut;
    }
    return;
  }
  int channel = -1;
  // The same theme keeps its channel and level, so only the fade is reset and a fade-in continues
  // from the current level.
  bool sameTheme = musicChannel != -1 && musicName == name;
  if (sameTheme) {
    channel = musicChannel;
  } else {
    // The old theme fades out on its own channel while the new one starts; fadeOut below 1 halts
    // it at once.
    if (musicChannel != -1 && musicChannel < kChannels) {
      int c = musicChannel;
      channelFadeFloor[c] = 0.0;
      if (fadeOut >= 1) {
        channelFadeStep[c] = -100.0 / (fadeOut * 0.06);
      } else {
        channelFadeStep[c] = 0.0;
        channelLevel[c] = 0.0;
        Mix_HaltChannel(c);
      }
    }
    // Cleared before loading, so a failed load leaves no music recorded.
    musicChannel = -1;
    musicName.clear();
    Mix_Chunk* chunk = loadSound(name);
    if (!chunk) return;
    channel = Mix_PlayChannelTimed(-1, chunk, -1, -1);
    if (channel == -1) {
      gAppLog.log("Cannot play music: Mix_PlayChannel failed. Forcing the channel 0 because music has priority!");
      // Channel 0 is halted to make room when no channel is free.
      Mix_HaltChannel(0);
      channel = Mix_PlayChannelTimed(0, chunk, -1, -1);
      if (channel == -1) {
        gAppLog.log("Cannot play music on channel 0. Giving up.");
        return;
      }
    } else {
      highestChannel = std::max(highestChannel, channel);
    }
    // A theme on a channel past the table would get no fade or level tracking.
    if (channel >= kChannels) {
      // The table cannot follow a channel past its end: such a theme is stopped rather than left untracked.
      Mix_HaltChannel(channel);
      return;
    }
    musicChannel = channel;
    musicName = name;
    setChannelName(channel, name);
    Mix_ChannelFinished(channelFinishedCallback);
  }
  channelFadeFloor[channel] = 0.0;
  if (fadeIn >= 1) {
    channelFadeStep[channel] = 100.0 / (fadeIn * 0.06);
    if (!sameTheme) {
      channelLevel[channel] = 0.0;
      Mix_Volume(channel, 0);
    }
  } else {
    // musicVolume 0..100 times 1.28 gives the mixer's 0..128.
    Mix_Volume(channel, int(musicVolume * 1.28));
    channelFadeStep[channel] = 0.0;
    channelLevel[channel] = 100.0;
  }
}

void AssetManager::fadeInMusic(int themeId, int fadeIn, int fadeOut) {
  TRACE("AssetManager::fadeInMusic");
  // The name is copied out of themes before playing and recording.
  const std::string name = themes[themeId];
  fadeInTheme(name, fadeIn, fadeOut);
  gRecorder.recordMusicStart(name, fadeIn, fadeOut);
}

// level is a floor in percent. A nonzero floor keeps the theme tracked and fades it down: from 80
// to floor 50 over ms 500 the step is about -3.33, taking nine updates. Level 0 also drops any
// held theme and forgets the music channel.
void AssetManager::fadeOutMusic(int ms, double level) {
  TRACE("AssetManager::fadeOutMusic");
  gRecorder.recordMusicFade(ms, int(level));
  if (level == 0.0) heldTheme.clear();
  if (musicChannel == -1 || musicChannel >= kChannels) return;
  int c = musicChannel;
  channelFadeFloor[c] = level;
  if (ms >= 1) {
    channelFadeStep[c] = -100.0 / (ms * 0.06);
  } else {
    channelFadeStep[c] = 0.0;
    channelLevel[c] = level;
    if (level == 0.0) Mix_HaltChannel(c);
  }
  if (level == 0.0) {
    musicName.clear();
    musicChannel = -1;
  }
}

// The argument is unused; each call advances every fading channel by one step.
void AssetManager::updateChannelFade(double) {
  if (!audioEnabled) return;
  for (int i = 0; i < kChannels; ++i) {
    if (channelFadeStep[i] == 0.0 || !Mix_Playing(i)) continue;
    double level = channelLevel[i] + channelFadeStep[i];
    // The floor applies only while fading out.
    if (channelFadeStep[i] < 0.0 && level < channelFadeFloor[i]) {
      level = channelFadeFloor[i];
      channelFadeStep[i] = 0.0;
    }
    if (level > 100.0) level = 100.0;
    channelLevel[i] = level;
    // A channel that reaches zero is halted, and if it carried the theme, the music state is
    // cleared.
    if (level <= 0.0) {
      channelLevel[i] = 0.0;
      Mix_HaltChannel(i);
      if (i == musicChannel) {
        musicChannel = -1;
        musicName.clear();
      }
    }
    // The fade stops at either end of 0..100.
    if (channelLevel[i] <= 0.0 || channelLevel[i] >= 100.0) channelFadeStep[i] = 0.0;
    // Level 100 with musicVolume 50 gives 100 * 0.0128 * 50 = 64.
    Mix_Volume(i, int(musicVolume * (channelLevel[i] * 0.0128)));
  }
}

// Held sounds and themes are dropped as well, so nothing replays when the device opens.
void AssetManager::stopAllSounds() {
  TRACE("AssetManager::stopAllSounds");
  heldSounds.clear();
  heldTheme.clear();
  musicChannel = -1;
  musicName.clear();
  for (int i = 0; i < kChannels; ++i) {
    channelFadeStep[i] = 0.0;
    channelLevel[i] = 0.0;
    // Only channels up to highestChannel, the highest ever started, are checked.
    if (audioEnabled && i <= highestChannel && Mix_Playing(i)) Mix_HaltChannel(i);
  }
  gRecorder.recordStopAllSounds();
}

// Ends the opening phase, then replays held audio: the theme first, then sounds in order. With
// audio disabled all held requests are discarded. audioOpening is cleared first, so the replays
// play rather than being held again.
void AssetManager::audioOpened(bool enabled) {
  TRACE("AssetManager::audioOpened");
  audioOpening = false;
  audioEnabled = enabled;
  std::vector<HeldSound> sounds = std::move(heldSounds);
  // A moved-from vector's state is unspecified; clear() makes it empty.
  heldSounds.clear();
  std::string theme = std::move(heldTheme);
  heldTheme.clear();
  if (!enabled) return;
  if (!theme.empty()) fadeInTheme(theme, heldThemeFadeIn, heldThemeFadeOut);
  for (const HeldSound& s : sounds) playSoundNow(s.name, s.loops, s.mostAtOnce);
}

void AssetManager::applyVolumeToSong(const std::string& trackName) {
  // Songs are looked up by the channel name "song_" + trackName + ".wav".
  int channel = getSoundChannel("song_" + trackName + ".wav");
  if (channel >= 0 && audioEnabled) Mix_Volume(channel, int(musicVolume * 1.28));
}

void AssetManager::setMusicVolume(int v) {
  TRACE("AssetManager::setMusicVolume");
  musicVolume = v;
  if (audioEnabled && musicChannel >= 0) Mix_Volume(musicChannel, int(v * 1.28));
  if (playlist && applyPlaylistVolume) applyPlaylistVolume(*this);
}

// Clamps to 0..100 and writes the result back into the caller's variable even when nothing
// changes: 98 with delta +5 gives 100. Settings are saved only on a change.
bool AssetManager::changeMusicVolume(int& volume, int delta) {
  TRACE("AssetManager::changeMusicVolume");
  volume = std::clamp(volume + delta, 0, 100);
  if (volume == musicVolume) return false;
  setMusicVolume(volume);
  getSettings()->setInt("musicVolume2", volume);
  saveSettings(getSettings());
  return true;
}

bool AssetManager::changeSfxVolume(int& volume, int delta) {
  TRACE("AssetManager::changeSfxVolume");
  volume = std::clamp(volume + delta, 0, 100);
  if (volume == sfxVolume) return false;
  // Only sounds started later use the new level; playing channels keep theirs.
  sfxVolume = volume;
  getSettings()->setInt("sfxVolume2", volume);
  saveSettings(getSettings());
  return true;
}
