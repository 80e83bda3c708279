// The replay recorder: wrappers that perform and record the replayable drawing and audio, its stream writer and playback.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

struct TextureRegistration {
  int kind = 0;
  std::string name;
  SDL_Texture* texture = nullptr;
};

class AssetManager;
class Camera;

// The records of a replay stream: a one-byte opcode, then its fields (16-bit values big-endian).
enum ReplayOpcode : uint8_t {
  kReplayClearBlack = 1,
  kReplayClearBlue = 2,
  kReplayFrameEnd = 3,
  kReplayTextureAlpha = 4,
  kReplayTextureColor = 5,
  kReplayCopy = 6,         // 6 to 9: plain copies (+1 no source, +2 no destination)
  kReplayCopyFlip = 10,    // 10 to 13: copies with flip, the same way
  kReplayCopyRotated = 14, // 14 to 17: rotated copies, the same way
  kReplayRegisterTexture = 18,
  kReplayOffsetEased = 23,
  kReplayOffsetAtOnce = 24,
  kReplayAnchorNone = 25,
  kReplayAnchorRight = 26,
  kReplayAnchorBottom = 27,
  kReplayBlackLine = 28,
  kReplaySound = 29,
  kReplayMusicStart = 30,
  kReplayMusicFade = 31,
  kReplayMusicFadeTo = 32,
  kReplayStopAllSounds = 33,
  kReplayAnchorBottomOnly = 34,
  kReplayAnchorCentre = 35,
  kReplayLastOpcode = 40,
};

// Kinds of texture registration (playback takes kinds 2 and 3 as the texture's frozen and grayscale copies).
enum ReplayTextureKind { kReplayTextureLoaded = 1, kReplayTextureFrozen = 2, kReplayTextureGrayscale = 3 };

class Recorder {
public:
  enum State { kRecording = 0, kIdle = 2, kPlaying = 3 };
  static constexpr int kBlockBytes = 65535;
  static constexpr int kRecordBytes = 4096;
  static constexpr int kLongestName = 4095;
  static constexpr int kLongestRegisteredName = 4000;
  static constexpr int kBlocksPerLimitStep = 16;
  static constexpr int kDefaultSizeLimit = 2000;
  // Ids are read back as signed 16-bit numbers: registrations past this many could never be used.
  static constexpr int kMostTextureIds = 32768;
  // One call of play reads at most this many records and about this many bytes (a record is never cut),
  // so that a stream without frame ends cannot hold the screen: the rest follows in the next calls.
  static constexpr int kMostRecordsPerPlay = 100000;
  static constexpr int64_t kMostBytesPerPlay = 4 * 1024 * 1024;

  Recorder() = default;
  virtual ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // Recording side: each wrapper performs its SDL call in every state and records only while recording.
  int renderClear(SDL_Renderer* renderer);
  void renderPresent(SDL_Renderer* renderer);
  int setTextureAlphaMod(SDL_Texture* texture, Uint8 alpha);
  int setTextureColorMod(SDL_Texture* texture, Uint8 r, Uint8 g, Uint8 b);
  // Inline: while idle a copy costs the SDL call and one test of the state, no lookup.
  int renderCopyEx(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect* dst, double angle,
                   const SDL_Point* center, SDL_RendererFlip flip) {
    const int result = SDL_RenderCopyEx(renderer, texture, src, dst, angle, center, flip);
    if (state == kRecording) writeCopy(texture, src, dst, angle, center, flip);
    return result;
  }

  // Texture ids are handed out in every state, so they stay stable for the whole run.
  void registerTexture(const std::string& name, SDL_Texture* texture, int kind);
  void unregisterTexture(SDL_Texture* texture);
  // Returns the texture's id, or -1 when it has none.
  int textureId(SDL_Texture* texture) const;

  // Audio reports of the asset manager; nothing is written unless recording.
  void recordSound(const std::string& name, int loops);
  void recordMusicStart(const std::string& themeName, int first, int second);
  void recordMusicFade(int first, int second);
  void recordStopAllSounds();

  // Starts recording into a new file at path (false, logged, when it cannot be opened). The stream opens
  // with a registration record for every texture registered so far, in id order, so that playback gives
  // every texture the id it has here. Nothing in the game calls this; tests and the bench do.
  bool startRecording(const std::string& path);
  // The same into an open file, which the recorder then owns.
  void startRecording(FILE* stream);

  // The record assembled in `record`, its first n bytes, appended to the stream.
  void writeRecord(int n);
  // Puts the rectangle into `record` at pos; returns the bytes taken (8, or 0 for none).
  int writeRect(const SDL_Rect* rect, int pos);
  // Puts a 16-bit length and the name's bytes into `record` at pos; returns the bytes taken.
  int writeString(int pos, const std::string& name);
  // Puts a 16-bit value (its low 16 bits, high byte first) into `record` at pos; returns 2.
  int writeShort(int pos, int value);

  // Playback side. Starts playing the stream of the file at path (false, logged, when it cannot be
  // opened), or an open stream, which the recorder then owns.
  bool startPlayback(const std::string& path, AssetManager* playbackAssets, Camera* playbackCamera);
  void startPlayback(FILE* stream, AssetManager* playbackAssets, Camera* playbackCamera);
  // Performs records up to the next frame end that is not skipped, the end of the stream or a damaged record;
  // returns the records performed.
  int play(Camera* playCamera);
  // Back to idle from either side: a recording's last block is written, playback's textures are let go.
  void stop();
  void freeTextures();

  AssetManager* assets = nullptr;
  Camera* camera = nullptr;
  int numberLimit = 0;
  int sizeLimit = kDefaultSizeLimit;
  int recordedWidth = 1920;
  int recordedHeight = 1080;
  int horizontalOffset = 0;
  int skipFrames = 0;
  int framesPlayed = 0;
  int anchorMode = kReplayAnchorBottom;
  int state = kIdle;
  std::vector<TextureRegistration> registered;
  std::map<SDL_Texture*, int> textureIds;
  std::vector<TextureRegistration> played;
  std::set<int> missingIds;
  // Bytes of the playback's stream read so far; a stream longer than playbackByteLimit ends the playback.
  int64_t bytesRead = 0;
  int64_t playbackByteLimit = 0;
  // Problems of a playback past the first of each kind (those are logged): counted, told once at its end.
  int unloggedProblems = 0;
  int blockFill = 0;
  int blocksWritten = 0;
  // When set, every drawing call recorded (while recording) or drawn (while playing back) is described
  // here, one line each, so that a recording and its playback can be compared.
  std::vector<std::string>* callLog = nullptr;

private:
  FILE* file = nullptr;
  char nameBuffer[kLongestName + 1] = {};
  unsigned char record[kRecordBytes] = {};
  unsigned char block[kBlockBytes + 1] = {};
  // Set when a record's field ran past the end of the stream; the record is not performed.
  bool cutShort = false;
  // The kinds of playback problem already logged in this playback.
  std::set<int> loggedProblems;

  // Logs the line when it is the first problem of its kind in this playback, else only counts it.
  void reportProblem(int kind, const std::string& line);

  // Writes the filled part of the block as one item; false (logged, recording stopped) when it fails.
  bool writeBlock();
  // Closes the file and returns to idle.
  void endPlayback();
  void logCall(const std::string& line);
  void writeCopy(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect* dst, double angle,
                 const SDL_Point* center, SDL_RendererFlip flip);
  void writeNamedRecord(uint8_t opcode, int head, const std::string& name);

  // Reading steps of playback.
  int readByte();
  int readShort();
  SDL_Rect readRect();
  // Reads a length and a name into nameBuffer; false when the length marks the stream as damaged.
  bool readString(std::string& name);
  // The texture of the id read next (none when it is not registered, logged once an id); id receives it.
  SDL_Texture* readTexture(int& id);
  long position() const;
  bool performRecord(int opcode, Camera* playCamera);
  void playRenderCopy(int opcode, Camera* playCamera);
  bool playRegisterTexture();
  void readOffset(bool eased);
  void playBlackLine(Camera* playCamera);
  bool playSound();
  bool playMusicStart();
  void playMusicFade(bool withSecond);
  void placeCopy(SDL_Rect& dst, const Camera* playCamera) const;
};

// The one recorder of the process.
extern Recorder gRecorder;

// A name from a replay that a playback may load: relative to the data folder, not leaving it.
bool isReplayNameSafe(const std::string& name);
