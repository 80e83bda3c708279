// Forward declarations of the types from layers above that the asset manager points at (game screen, music
// playlist, achievements): it holds their pointers only, so it never includes their headers.
#pragma once

class Game;
class MusicPlaylist;
class AchievementManager;
