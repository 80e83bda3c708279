// The in-game music: the phone's songs played one after another in list order, wrapping to the first.
#include "objects/phone/MusicPlaylist.h"

#include <SDL_mixer.h>

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"

// The cursor advances by one and wraps to 0 at the end or from any out-of-range value, e.g. cursor
// 6 with 7 tracks gives 0; current follows even when no assets make it sound.
void MusicPlaylist::playNext(AssetManager* assets) {
  TRACE("MusicPlaylist::playNext");
  if (tracks.empty()) {
    current = -1;
    return;
  }
  int32_t next = cursor + 1;
  if (next < 0 || next >= static_cast<int32_t>(tracks.size())) next = 0;
  current = cursor = next;
  if (!assets) return;
  int channel = assets->playSound(soundName(tracks[static_cast<size_t>(next)]), 0, 5);
  if (channel >= 0 && channel < AssetManager::kChannels) {
    // A musicVolume of 100 scales by 1.28 to 128, SDL_mixer's maximum; the fade floor and level
    // are reset only for a channel inside the manager's table.
    if (assets->audioEnabled) Mix_Volume(channel, static_cast<int>(assets->musicVolume * 1.28));
    assets->channelFadeFloor[channel] = 0;
    assets->channelLevel[channel] = 100;
  }
}

void MusicPlaylist::update(AssetManager* assets) {
  TRACE("MusicPlaylist::update");
  // A stopped playlist (current -1) stays silent; without assets every call moves on to the next
  // track.
  if (tracks.empty() || current < 0 || current >= static_cast<int32_t>(tracks.size())) return;
  if (assets && assets->getSoundChannel(soundName(tracks[static_cast<size_t>(current)])) >= 0) return;
  playNext(assets);
}

void MusicPlaylist::stop(AssetManager* assets) {
  TRACE("MusicPlaylist::stop");
  if (current >= 0 && current < static_cast<int32_t>(tracks.size()) && assets) {
    int channel = assets->getSoundChannel(soundName(tracks[static_cast<size_t>(current)]));
    if (channel >= 0 && assets->audioEnabled) Mix_FadeOutChannel(channel, kStopFadeMs);
  }
  current = -1;
}

void MusicPlaylist::applyVolume(AssetManager& assets) const {
  if (current < 0 || current >= static_cast<int32_t>(tracks.size())) return;
  assets.applyVolumeToSong(tracks[static_cast<size_t>(current)]);
}
