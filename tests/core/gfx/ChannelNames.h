// The name of the sound a mixer channel plays, read as the asset manager's own calls read it (under the audio lock:
// the mixer's finished callback empties the entry on the audio thread).
#pragma once

#include "core/gfx/AssetManager.h"

#include <mutex>
#include <string>

namespace gfxtest {

inline std::string soundOnChannel(const AssetManager& assets, int channel) {
  if (channel < 0 || channel >= AssetManager::kChannels) return "";
  std::lock_guard<std::mutex> guard(audioLock());
  return assets.channelSoundName[channel];
}

}  // namespace gfxtest
