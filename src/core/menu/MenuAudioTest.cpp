// The audio test page: opens the default audio device raw, plays one sound, reports, and closes it afterwards.
#include "core/menu/Menu.h"

#include "core/CircularLog.h"
#include "core/Paths.h"
#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "core/gfx/FileStream.h"
#include "platform/Files.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

// Shared with the audio thread: only the callback writes these while the device plays.
Uint8* audioTestPosition = nullptr;
// Bytes of the sound still to be played; atomic because the audio thread lowers it while draw
// frames read it to tell when playback ended.
std::atomic<uint32_t> audioTestRemaining{0};
// The sound in the device's format, owned by the test until the device is closed.
Uint8* audioTestSound = nullptr;
// Tells freeTestSound which allocator the buffer came from: SDL_FreeWAV for an unconverted WAV
// buffer, SDL_free for a converted copy.
bool audioTestSoundFromWav = false;
// The device's silence byte, used to blank each callback buffer.
Uint8 audioTestSilence = 0;

void audioTestCallback(void*, Uint8* stream, int length) {
  // The buffer is blanked first because SDL_MixAudio adds to what is there; with 4096 bytes asked
  // and 1000 left, 1000 are mixed, the rest stays silent and the count drops to 0.
  std::memset(stream, audioTestSilence, static_cast<size_t>(length));
  uint32_t k = audioTestRemaining.load();
  if (k == 0) return;
  uint32_t m = std::min(static_cast<uint32_t>(length), k);
  SDL_MixAudio(stream, audioTestPosition, m, SDL_MIX_MAXVOLUME);
  audioTestPosition += m;
  audioTestRemaining.store(k - m);
}

// Also resets the position and count, so a later callback finds nothing to play; it must run only
// while the callback cannot touch the buffer.
void freeTestSound() {
  if (!audioTestSound) return;
  if (audioTestSoundFromWav) SDL_FreeWAV(audioTestSound);
  else SDL_free(audioTestSound);
  audioTestSound = nullptr;
  audioTestPosition = nullptr;
  audioTestRemaining.store(0);
}

// Loads the sound and converts it to the device's format; false (and nothing kept) when it cannot.
bool loadTestSound(const std::string& path, const SDL_AudioSpec& device) {
  SDL_AudioSpec wavSpec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  SDL_RWops* stream = openFileStream(path, fileLimits::kSound);
  // SDL_LoadWAV_RW is told to close the stream itself, whether loading succeeds or not.
  if (!stream || !SDL_LoadWAV_RW(stream, 1, &wavSpec, &buffer, &length)) return false;
  SDL_AudioCVT cvt;
  int needed = SDL_BuildAudioCVT(&cvt, wavSpec.format, wavSpec.channels, wavSpec.freq, device.format,
                                 device.channels, device.freq);
  if (needed < 0) {
    SDL_FreeWAV(buffer);
    return false;
  }
  // A result of 0 means the WAV already matches the device format, so its buffer is played as
  // loaded.
  if (needed == 0) {
    audioTestSound = buffer;
    audioTestSoundFromWav = true;
    audioTestRemaining.store(length);
  } else {
    cvt.len = static_cast<int>(length);
    // Conversion works in place and can grow the data, so the buffer holds len times len_mult
    // bytes; len_cvt below is the converted size.
    cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(cvt.len) * static_cast<size_t>(cvt.len_mult)));
    if (!cvt.buf) {
      SDL_FreeWAV(buffer);
      return false;
    }
    std::memcpy(cvt.buf, buffer, length);
    SDL_FreeWAV(buffer);
    if (SDL_ConvertAudio(&cvt) != 0) {
      SDL_free(cvt.buf);
      return false;
    }
    audioTestSound = cvt.buf;
    audioTestSoundFromWav = false;
    audioTestRemaining.store(static_cast<uint32_t>(cvt.len_cvt));
  }
  audioTestPosition = audioTestSound;
  return true;
}

}  // namespace

int Menu::drawAudioTest(Camera* c, int x, int bottom) {
  TRACE("Menu::drawAudioTest");
  // The test runs once, on the first frame the page is drawn; later frames only redraw its report
  // or finish it.
  if (!audioTestText) {
    audioTestText = std::make_unique<CachedText>(c, assets ? assets->getFont("twentyone") : nullptr, SDL_Color{255, 255, 255, 255}, "");
    audioTestText->shadowOffset = 2;
    std::string r = "Testing raw audio access..\n";
    gAppLog.log("Testing raw audio access..");
    SDL_AudioSpec desired{};
    desired.callback = audioTestCallback;
    desired.userdata = nullptr;
    // obtained receives the format the device really uses, which the sound is then converted to.
    SDL_AudioSpec obtained{};
    freeTestSound();
    if (SDL_OpenAudio(&desired, &obtained) < 0) {
      std::string error = SDL_GetError();
      gAppLog << "Cannot open audio device: " << error;
      gAppLog.commitLine();
      r += "Cannot open audio device: " + error + "\n";
    } else {
      audioTestOpen = true;
      audioTestSilence = obtained.silence;
      gAppLog.log("Audio device opened successfully!");
      r += "Audio device opened successfully!\nLoading test sound...\n";
      std::string path = getDataDir("audio/sfx/") + "ach1.wav";
      if (loadTestSound(path, obtained)) {
        gAppLog.log("Sound file opened!");
        r += "Sound file opened.\n";
        // The device opens paused; unpausing starts the callbacks.
        SDL_PauseAudio(0);
        gAppLog.log("Waiting for playback to complete...");
        r += "Waiting for playback to complete...\n";
      } else {
        gAppLog << "Cannot load wav file: " << path;
        gAppLog.commitLine();
        r += "Cannot load wav file: " + path + "\n";
      }
    }
    audioTestText->setTextWrapped(r, 1000);
  } else if (audioTestOpen && audioTestRemaining.load() == 0) {
    // Reached once the count hits 0 after playback, or at once on the next frame when the sound
    // failed to load, since the count then stays 0.
    std::string r = audioTestText->text;
    gAppLog.log("Closing audio device...");
    r += "Closing audio device...\n";
    closeAudioTest();
    r += "Audio device closed!\n";
    audioTestText->setTextWrapped(r, 1000);
  }
  audioTestText->draw(x, bottom + 50);
  return 1;
}

void Menu::closeAudioTest() {
  if (!audioTestOpen) return;
  TRACE("Menu::closeAudioTest");
  // Closing waits for the audio thread, so the sound can be freed right after.
  SDL_CloseAudio();
  freeTestSound();
  // Cleared so a second call, from leaving the page or from the destructor, does nothing.
  audioTestOpen = false;
  gAppLog.log("Audio device closed!");
}
