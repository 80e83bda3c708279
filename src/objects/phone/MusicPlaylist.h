// The in-game music: the phone's songs played one after another in list order, wrapping to the first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class AssetManager;

class MusicPlaylist {
public:
  std::vector<std::string> tracks;
  int32_t current = -1;  // index of the track playing, -1 none
  int32_t cursor = -1;   // index of the last track started; the next start takes the one after it

  // Starts the track after the cursor (the first after the last); with no tracks nothing plays.
  void playNext(AssetManager* assets);
  // Starts the next track when the current one has stopped playing; a stopped playlist stays silent.
  void update(AssetManager* assets);
  // How long the current song fades out when the playlist stops.
  static constexpr int kStopFadeMs = 100;
  // Fades the current song out (kStopFadeMs) and leaves the playlist silent until the next playNext.
  void stop(AssetManager* assets);
  // Gives the current song's channel the music volume (nothing without a current song or channel).
  void applyVolume(AssetManager& assets) const;
  // The sound file of a track.
  static std::string soundName(const std::string& track) { return "song_" + track + ".wav"; }
};
