// The one owner of textures, atlas images, fonts, text collections, sounds and music channels, plus shared settings.
#pragma once

#include "core/gfx/CachedText.h"
#include "core/gfx/Font.h"
#include "core/gfx/ImageManager.h"
#include "core/gfx/Prefetch.h"
#include "core/gfx/OtherSubsystems.h"
#include "core/gfx/Texture.h"
#include "core/mods/ModLoader.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class Camera;
class Storage;

class AssetManager {
public:
  // Size of the channel table; the mixer must not be given more channels than this.
  static constexpr int kChannels = 64;

  AssetManager(SDL_Renderer* renderer, bool audioEnabled);
  virtual ~AssetManager();
  AssetManager(const AssetManager&) = delete;
  AssetManager& operator=(const AssetManager&) = delete;

  void releaseResources();

  // Textures (names relative to "gfx/" of the data folder).
  Texture* getTexture(const std::string& name);
  Texture* getTexture(const std::string& name, bool keepSurface);
  Texture* getTextureFullPath(const std::string& path);
  // The texture of the name when it is loaded or its file is there to load; a name without a file gives null
  // and leaves nothing behind (no load is tried, no failed texture kept, nothing logged). For names that come
  // from outside the game's own code, such as a replay's.
  Texture* findLoadableTexture(const std::string& name);
  Texture* loadAndRegisterTexture(const std::string& name, const std::string& path, bool keepSurface);
  // Takes ownership and returns true when the name is free; otherwise the texture stays the caller's.
  bool registerTexture(const std::string& name, Texture* texture);
  Texture* findTexture(SDL_Texture* texture);
  SDL_Color getWarningTextColor() const;
  std::string getWarningTextColorName() const;

  // Atlases.
  AtlasImage* getAtlasImage(const std::string& page, const std::string& region);

  // Sounds and music (names relative to "audio/").
  Mix_Chunk* loadSound(const std::string& name);
  // True when the sound is loaded or its file is there to load (asks nothing else, keeps nothing).
  bool hasSoundFile(const std::string& name) const;
  int playSound(const std::string& name, int loops, int mostAtOnce);
  int playSoundButtonCancel();
  int playSoundButtonClick();
  int playSoundButtonMajor();
  int playSoundButtonMinor();
  int playSoundDisabled();
  int playSoundMultiWarning();
  int playSoundObjectPlace();
  int playSoundObjectRotate();
  int playSoundObjectTake();
  int playSoundOptionsShow();
  int playSoundPopContextMenu();
  int playSoundReleaseObject();
  int playSoundSelectOption();
  int playSoundShopTab();
  int playSoundWindowOpen();
  int playSoundWindowClose(bool withClick);
  int playSoundButtonHover();
  int getSoundChannel(const std::string& name) const;
  void fadeInTheme(const std::string& name, int fadeInMs, int fadeOutMs);
  void fadeInMusic(int themeId, int fadeInMs, int fadeOutMs);
  void fadeOutMusic(int ms, double level);
  void updateChannelFade(double dt);
  void stopAllSounds();
  void setMusicVolume(int volume);
  bool changeMusicVolume(int& volume, int delta);
  bool changeSfxVolume(int& volume, int delta);
  // Sets the mixer volume of the channel playing "song_" + track + ".wav" to the music volume (the playlist's hook).
  void applyVolumeToSong(const std::string& trackName);
  // The start-up opens the audio device after the first menu frame: until then (audioOpening) the theme and
  // the sounds asked for are held, and audioOpened plays them once the device is open (or drops them when it
  // could not be opened).
  void audioOpened(bool enabled);

  // Fonts and text collections.
  Font* loadFont(const std::string& name, const std::string& fileName, int pointSize, int outlineWidth);
  // Builds a font ahead of need: opens its handles here and renders its glyph atlases on a worker thread,
  // without registering it and without a word in the log; loadFont of the same name, file, size and
  // outline then waits for it, takes it and logs what it always logs. A font whose file is missing is left
  // to loadFont, which reports it.
  void prepareFont(const std::string& name, const std::string& fileName, int pointSize, int outlineWidth);
  // Registers the font under its name now and leaves its glyph atlases for later: the build prepareFont
  // began, else one started by startDeferredFonts, else none; the font is completed (Font::complete: the
  // build waited for, or made right there, and logged as loadFont logs it) when it is first used. A font
  // whose file is missing or damaged is loaded at once, as loadFont does (and reports).
  Font* deferFont(const std::string& name, const std::string& fileName, int pointSize, int outlineWidth);
  // Starts the atlases of every deferred font not begun yet, each on a worker thread.
  void startDeferredFonts();
  Font* getFont(const std::string& name);
  FontFileData* readFontFile(const std::string& fileName);
  bool addCachedTexts(const std::string& name, CachedTextCollection* collection);
  CachedTextCollection* getCachedTexts(const std::string& name, bool reportMissing);

  Game* game = nullptr;
  MusicPlaylist* playlist = nullptr;
  // Set together with playlist: applies the music volume to the playlist's current song.
  std::function<void(AssetManager&)> applyPlaylistVolume;
  int textureBytes = 0;
  int highestChannel = -1;
  std::map<std::string, std::unique_ptr<Texture>> textures;
  std::map<std::string, std::unique_ptr<Font>> fonts;
  // A font prepareFont is building on a worker thread, until loadFont takes it.
  struct PreparedFont {
    std::unique_ptr<Font> font;
    // The font whose handles give the preset characters when the font's file is another one.
    std::unique_ptr<Font> ascii;
    // What building the atlases had to report; logged when loadFont takes the font.
    std::vector<std::string> heldLog;
    // Last, so that it is waited for before the rest goes.
    std::future<void> built;
  };
  // Fonts prepareFont started that loadFont has not taken yet, by name.
  std::map<std::string, std::unique_ptr<PreparedFont>> preparedFonts;
  // The builds of deferred fonts not completed yet, by name; the fonts themselves are in `fonts` already
  // (the record's font is empty) and a record without a future has not begun.
  std::map<std::string, std::unique_ptr<PreparedFont>> deferredFonts;
  std::map<std::string, FontFileData> fontFiles;
  std::map<std::string, Mix_Chunk*> sounds;
  std::map<std::string, std::unique_ptr<CachedTextCollection>> textCollections;
  std::string musicName;
  int musicChannel = -1;
  std::map<int, std::string> themes{{0, "intro.wav"}, {1, "intro.wav"}, {2, "intro.wav"}};
  double channelFadeStep[kChannels] = {};
  double channelLevel[kChannels];
  double channelFadeFloor[kChannels] = {};
  // Guarded by audioLock(): the mixer's channel-finished callback empties entries on the audio thread.
  std::string channelSoundName[kChannels];
  float phoneMessageTypingDelay = 2.0f;
  int autosaveFrequency = 1;
  bool audioEnabled = false;
  // True while the audio device is still to be opened (see audioOpened).
  bool audioOpening = false;
  int musicVolume = 100;
  int sfxVolume = 100;
  SDL_Renderer* renderer = nullptr;
  SDL_Window* window = nullptr;
  Camera* camera = nullptr;
  ImageManager imageManager;
  // Files the start-up began to decode ahead of need; the texture and sound loaders take them from here.
  Prefetch* prefetch = nullptr;
  AchievementManager* achievementManager = nullptr;
  // The known mods and the merged definitions of the enabled ones; owned here for the whole cycle.
  ModLoader modLoaderStore;
  ModLoader* modLoader = &modLoaderStore;
  int fontScale = 100;
  int cursorSize = 1;
  int wheelSpeed = 9;
  int edgeScroll = 60;
  bool shiftHeld = false;
  bool ctrlHeld = false;
  std::string shiftFetchObjectId;
  int shiftFetchValue = 0;
  int warningTextColor = 0;
  // Told the name of every sound asked for, before it is played (tests listen here); may be empty.
  std::function<void(const std::string& name)> soundAsked;
  // The installed fonts that stand in, in this order, for one of them that is missing or damaged.
  std::vector<std::string> fontFallbacks{"main.ttf", "NotoSans-Regular.ttf"};

private:
  // The file a font asked under this name comes from in the present language, and the file that gives its
  // preset (ASCII) characters.
  void resolveFontFiles(const std::string& asked, std::string& fileName, std::string& asciiFile);
  void logAsciiAtlas(const std::string& fileName, const std::string& asciiFile);
  // Starts a held atlas build of the font on a worker thread, its messages kept in the record.
  void startHeldBuild(Font& font, PreparedFont& record);
  // Font::complete of a deferred font: its build waited for (or made now), finished and logged.
  void completeDeferredFont(const std::string& name);
  // The atlases of a font, the preset characters from the ASCII file when the font's file is another one.
  bool createFontAtlas(Font& font, const std::string& fileName, const std::string& asciiFile);
  // True when the font file's bytes are read or the file is there to read.
  bool fontFileAtHand(const std::string& fileName);
  // The file itself when it makes fonts (or is not one of the Latin files that stand in for each other),
  // else the first installed fallback that does (logged once).
  std::string usableFontFile(const std::string& fileName);
  std::set<std::string> fontFallbacksLogged;
  void setChannelName(int channel, const std::string& name);
  int playSoundNow(const std::string& name, int loops, int mostAtOnce);
  // What was asked for while the device was opening: the last theme, and the sounds (a few at most).
  struct HeldSound {
    std::string name;
    int loops;
    int mostAtOnce;
  };
  std::vector<HeldSound> heldSounds;
  std::string heldTheme;
  int heldThemeFadeIn = 0;
  int heldThemeFadeOut = 0;
  int countChannelsPlaying(const std::string& name) const;
};

// Copies the game settings into the asset manager's fields of the same names.
void loadGameSettings(AssetManager* assets, Storage* settings);

// The live asset manager, or none (the mixer callback and code without a pointer reach it through this).
extern AssetManager* gCurrentAssetManager;

// The lock that guards the channel names and gCurrentAssetManager against the mixer's audio thread.
// Never hold it across a mixer call: the mixer calls back into it with its own device lock held.
std::mutex& audioLock();

// The mixer's channel-finished callback: empties the channel's name slot of the current asset manager.
void channelFinishedCallback(int channel);

// The channel count the audio set-up may give the mixer: at least 1, at most the channel table's size.
int clampChannelCount(int requested);
