// The audio device: fallback pairs after crashes inside the driver, opening, and asking for the mixing channels.
#include "core/app/StartUp.h"

#include "core/CircularLog.h"
#include "core/Settings.h"
#include "core/Trace.h"
#include "core/gfx/AssetManager.h"

#include <SDL_mixer.h>

#include <algorithm>

namespace {

struct AudioFallback {
  int frequency;
  int buffer;
};

// audioCrashed2 1 to 6: the frequency and buffer tried next.
const AudioFallback kAudioFallbacks[6] = {
    {44100, 2048}, {44100, 1024}, {44100, 512}, {44100, 4096}, {22050, 512}, {22050, 1024},
};

}  // namespace

int setupAudio(Storage* settings, bool audioWanted, int& channels) {
  TRACE("setupAudio");
  int musicVolume = settings->getInt("musicVolume2", 100);
  int crashed = settings->getInt("audioCrashed2", 0);
  int clamped = std::clamp(musicVolume, 0, 100);
  if (crashed > 6) {
    channels = 0;
    gAppLog.log("AUDIO DISABLED because of crashing. Remove settings.storage file to retry.");
  }
  if (!audioWanted || crashed > 6) {
    gAppLog.log("Skipped audio setup.");
    return clamped;
  }
  if (crashed >= 1) {
    settings->setInt("audioFreq", kAudioFallbacks[crashed - 1].frequency);
    settings->setInt("audioBuffer", kAudioFallbacks[crashed - 1].buffer);
  }
  gAppLog.log("Preparing audio settings...");
  channels = settings->getInt("audioChannels", 32);
  if (channels < 1) channels = 32;
  // The mixer's channel table has a fixed size; never ask for more.
  channels = clampChannelCount(channels);
  int freq = settings->getInt("audioFreq", 48000);
  int buffer = settings->getInt("audioBuffer", 2048);
  // Remembered before the device opens, so that a crash inside the driver is known at the next launch.
  settings->setInt("audioCrashed2", crashed < 0 ? 1 : crashed + 1);
  saveSettings(settings);
  if (freq < 1) freq = 48000;
  if (buffer < 1000) buffer = 2048;
  gAppLog << "Mix_OpenAudio: Freq = " << freq << ", buffer = " << buffer << ", channels = " << channels;
  gAppLog.commitLine();
  if (startUpHooks().openAudio(freq, AUDIO_S16SYS, 2, buffer) != 0) {
    gAppLog << "Cannot open music channels: " << Mix_GetError();
    gAppLog.commitLine();
    channels = 0;
  } else {
    gAppLog.log("Allocating music channels...");
    int asked = channels;
    while (asked > 0 && startUpHooks().allocateChannels(asked) != asked) asked -= 1;
    channels = asked;
    if (channels == 0) gAppLog.log("Unable to allocate music channels.");
    gAppLog << "MUSIC system ready with " << channels << " channels.";
    gAppLog.commitLine();
  }
  settings->setInt("audioCrashed2", 0);
  saveSettings(settings);
  return clamped;
}
