// Placeholders for types other subsystems own (game screen, music playlist, achievements).
// The asset manager only points at them; their owners replace these forward declarations when they land.
#pragma once

class Game;
class MusicPlaylist;
class AchievementManager;
