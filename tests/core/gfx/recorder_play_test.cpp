// Replay playback: placing the recorded picture on a smaller screen, the offset records, fast-forward with its
// sounds, streams that end early, unknown ids, damaged streams that end playback with a log line, and hostile
// streams whose playback stays within fixed counts.
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "core/gfx/GfxTestSupport.h"
#include "core/gfx/Recorder.h"
#include "core/gfx/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Builds a stream record by record.
struct Stream {
  // The raw stream as written to the replay file.
  std::string bytes;
  // Keeps only the low 8 bits, so -1 is written as 0xFF.
  Stream& byte(int v) {
    bytes.push_back(static_cast<char>(v & 0xFF));
    return *this;
  }
  // Sixteen bits, high byte first: 4096 is written as 0x10 0x00 and -1 as 0xFF 0xFF.
  Stream& word(int v) { return byte(v >> 8).byte(v); }
  Stream& rect(SDL_Rect r) { return word(r.x).word(r.y).word(r.w).word(r.h); }
  // A 16-bit length followed by the bytes of the name, with no terminator.
  Stream& name(const std::string& n) {
    word(static_cast<int>(n.size()));
    bytes += n;
    return *this;
  }
  Stream& reg(const std::string& n, int kind = kReplayTextureLoaded) { return byte(kReplayRegisterTexture).byte(kind).name(n); }
  // The opcode, a 16-bit texture id, a zero byte, the source rectangle 0,0,2,2 and then the
  // destination. The call log shows the id and that byte before the two rectangles.
  Stream& copy(int id, SDL_Rect dst) { return byte(kReplayCopyFlip).word(id).byte(0).rect({0, 0, 2, 2}).rect(dst); }
  Stream& frame() { return byte(kReplayFrameEnd); }
  // The opcode, a zero word and the sound's name.
  Stream& sound(const std::string& n) { return byte(kReplaySound).word(0).name(n); }
};

class RecorderPlay : public ::testing::Test {
protected:
  static constexpr int kW = 1280, kH = 720;

  void SetUp() override {
    // The process id keeps the files of test runs in parallel processes apart.
    path = (std::filesystem::temp_directory_path() / ("vh-play-" + std::to_string(::getpid()) + ".rpl")).string();
    assets = std::make_unique<AssetManager>(canvas.renderer, false);
    addTexture("test/red.png", 0xFFFF0000);
    addTexture("test/green.png", 0xFF00FF00);
    // Collects the name of every sound playback asks for, so sounds can be counted without an open
    // audio device.
    assets->soundAsked = [this](const std::string& n) { sounds.push_back(n); };
    // gRecorder is global. Its call log points into this fixture and is detached in TearDown
    // before the vector goes away.
    gRecorder.callLog = &calls;
  }
  void TearDown() override {
    // Playback is stopped before the asset manager is destroyed, because playback holds textures
    // that belong to it.
    gRecorder.stop();
    gRecorder.callLog = nullptr;
    assets.reset();
    std::remove(path.c_str());
    for (const std::string& png : pngs) std::remove(png.c_str());
  }
  // A 2 x 2 image of one colour in a PNG file (its frozen and grayscale copies decode the file), known to the
  // asset manager under the name.
  void addTexture(const std::string& n, Uint32 colour) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, colour);
    // The colour's decimal value in the file name keeps the red and green files apart.
    const std::string png = path + "-" + std::to_string(colour) + ".png";
    IMG_SavePNG(s, png.c_str());
    SDL_FreeSurface(s);
    pngs.push_back(png);
    assets->registerTexture(n, new Texture(canvas.renderer, png, false));
  }
  void start(const Stream& s) {
    gfxtest::writeFile(path, s.bytes);
    ASSERT_TRUE(gRecorder.startPlayback(path, assets.get(), &camera));
  }
  // Keeps only the log entries that begin with "copy"; an rfind at position 0 is a prefix test.
  std::vector<std::string> copies() const {
    std::vector<std::string> out;
    for (const std::string& c : calls)
      if (c.rfind("copy", 0) == 0) out.push_back(c);
    return out;
  }

  // Members are initialised in declaration order, so the canvas exists before the camera takes its
  // renderer.
  gfxtest::Canvas canvas{kW, kH};
  Camera camera{canvas.renderer, kW, kH};
  std::unique_ptr<AssetManager> assets;
  std::vector<std::string> calls;
  std::vector<std::string> sounds;
  std::string path;
  std::vector<std::string> pngs;
};

struct PlaceCase {
  int mode, width, height, offset;
  SDL_Rect recorded;
  const char* expected;  // the copy as drawn
};

}  // namespace

// The expected positions fit a recorded picture of 1920 x 1080 on a 1280 x 720 screen. Bottom
// moves y up by 1080 - 720 = 360 and x left by the offset. Right moves x left by 1920 - 1280 = 640
// (700 becomes 60) and ignores the offset. Centre moves by half of each: 400 - 320 = 80 and 300 -
// 180 = 120. On a 1920 x 1080 screen, or in mode None, nothing moves.
TEST_F(RecorderPlay, CopiesArePlacedByTheAnchorModeOnASmallerScreen) {
  const PlaceCase cases[] = {
      {kReplayAnchorBottom, 1280, 720, 0, {100, 500, 40, 40}, "copy 0 0 0,0,2,2 100,140,40,40"},  // up by 360
      {kReplayAnchorBottom, 1280, 720, 50, {100, 500, 40, 40}, "copy 0 0 0,0,2,2 50,140,40,40"},
      {kReplayAnchorBottom, 1920, 1080, 50, {100, 500, 40, 40}, "copy 0 0 0,0,2,2 100,500,40,40"},
      {kReplayAnchorRight, 1280, 720, 50, {700, 500, 40, 40}, "copy 0 0 0,0,2,2 60,500,40,40"},
      {kReplayAnchorBottomOnly, 1280, 720, 50, {100, 500, 40, 40}, "copy 0 0 0,0,2,2 100,140,40,40"},
      {kReplayAnchorCentre, 1280, 720, 50, {400, 300, 40, 40}, "copy 0 0 0,0,2,2 80,120,40,40"},
      {kReplayAnchorNone, 1280, 720, 50, {100, 500, 40, 40}, "copy 0 0 0,0,2,2 100,500,40,40"},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.mode);
    calls.clear();
    Camera screen(canvas.renderer, c.width, c.height);
    // The red texture is registered as id 0, then come the anchor mode byte, one copy and a frame
    // end.
    gfxtest::writeFile(path, Stream().reg("test/red.png").byte(c.mode).copy(0, c.recorded).frame().bytes);
    ASSERT_TRUE(gRecorder.startPlayback(path, assets.get(), &screen));
    // The offset is set after playback has started, so each case plays with its own value.
    gRecorder.horizontalOffset = c.offset;
    EXPECT_EQ(gRecorder.play(&screen), 3);  // the registration, the mode and the copy; the frame end is not counted
    EXPECT_EQ(copies(), std::vector<std::string>{c.expected});
    EXPECT_EQ(gRecorder.framesPlayed, 1);
  }
  // The pixels: in mode 27 on 1280 x 720 the copy is drawn 360 pixels higher.
  EXPECT_EQ(canvas.pixel(110, 150) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(RecorderPlay, OffsetRecordsFollowTheFocus) {
  struct OffsetCase {
    int opcode, base, focus, width, before, after;
  };
  const OffsetCase cases[] = {
      {kReplayOffsetEased, 0, 960, 1280, 0, 32},  // left 320, a tenth of the way
      {kReplayOffsetEased, 0, 960, 1280, 32, 60},
      {kReplayOffsetAtOnce, 0, 960, 1280, 0, 320},
      {kReplayOffsetAtOnce, 100, 960, 1280, 0, 220},
      {kReplayOffsetAtOnce, 0, 100, 1280, 77, 0},     // left below 0 becomes 0
      {kReplayOffsetAtOnce, 0, 1900, 1280, 0, 640},   // the picture's right edge holds
      {kReplayOffsetAtOnce, 0, 960, 2560, 50, 0},     // a wider screen: no offset
  };
  for (const OffsetCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.opcode) + " " + std::to_string(c.focus) + " " + std::to_string(c.before));
    Camera screen(canvas.renderer, c.width, 720);
    gfxtest::writeFile(path, Stream().byte(c.opcode).word(c.base).word(c.focus).frame().bytes);
    ASSERT_TRUE(gRecorder.startPlayback(path, assets.get(), &screen));
    gRecorder.horizontalOffset = c.before;
    gRecorder.play(&screen);
    EXPECT_EQ(gRecorder.horizontalOffset, c.after);
  }
}

TEST_F(RecorderPlay, TexturesOfEachKindAndTheirModulationsAreGivenBack) {
  // Red is registered through its grayscale copy and green with kind 4. Green, id 1, then gets
  // alpha 100 and the colour modulation 1, 2, 3.
  start(Stream()
            .reg("test/red.png", kReplayTextureGrayscale)
            .reg("test/green.png", 4)
            .byte(kReplayTextureAlpha).word(1).byte(100)
            .byte(kReplayTextureColor).word(1).byte(1).byte(2).byte(3)
            .copy(0, {0, 400, 10, 10})
            .frame());
  gRecorder.play(&camera);
  // Red through the grayscale copy without the luminosity weights: 0.299 x 255 = 76.
  EXPECT_EQ(canvas.pixel(5, 45) & 0xFFFFFF, 0x4C4C4Cu);
  SDL_Texture* green = assets->getTexture("test/green.png")->texture;
  Uint8 alpha = 0;
  SDL_GetTextureAlphaMod(green, &alpha);
  EXPECT_EQ(alpha, 100);
  gRecorder.stop();
  // A texture of kind 4 is the asset manager's too: playback gives back its look and does not destroy it.
  EXPECT_EQ(SDL_GetTextureAlphaMod(green, &alpha), 0);
  EXPECT_EQ(alpha, 255);
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetTextureColorMod(green, &r, &g, &b);
  EXPECT_EQ(r + g + b, 3 * 255);
}

TEST_F(RecorderPlay, AStreamEndingInTheMiddleOfAFramePerformsThatFrameAndEnds) {
  start(Stream().reg("test/red.png").copy(0, {0, 400, 4, 4}).frame().byte(kReplayClearBlack).copy(0, {8, 400, 4, 4}));
  // The first call performs the registration and the copy up to the frame end. The second performs
  // the clear and the copy that have no frame end, then ends playback.
  EXPECT_EQ(gRecorder.play(&camera), 2);
  EXPECT_EQ(gRecorder.state, Recorder::kPlaying);
  EXPECT_EQ(gRecorder.play(&camera), 2);
  EXPECT_EQ(gRecorder.state, Recorder::kIdle);
  EXPECT_EQ(calls, (std::vector<std::string>{"copy 0 0 0,0,2,2 0,40,4,4", "frame", "clear", "copy 0 0 0,0,2,2 8,40,4,4"}));
  EXPECT_EQ(gRecorder.play(&camera), 0);  // nothing more once it has ended
}

TEST_F(RecorderPlay, AMissingTextureIdIsLoggedOnceAndDrawsNothing) {
  gfxtest::LogMark mark;
  start(Stream().reg("test/red.png").copy(7, {0, 400, 4, 4}).copy(7, {0, 400, 4, 4}).copy(0, {0, 400, 4, 4}).frame());
  // Every record is counted, including the two copies whose id is unknown.
  EXPECT_EQ(gRecorder.play(&camera), 4);
  EXPECT_EQ(copies(), std::vector<std::string>{"copy 0 0 0,0,2,2 0,40,4,4"});
  int logged = 0;
  for (const std::string& line : mark.lines())
    if (line.find("REPLAY: texture not found. Index = 7, pos = ") != std::string::npos) logged++;
  EXPECT_EQ(logged, 1);
}

// Each of the 305 frames clears, copies to x = i and plays a sound. With 300 frames to skip, one
// call plays 301 frames and draws only the last of them.
TEST_F(RecorderPlay, AFastForwardOfThreeHundredFramesStillPlaysTheirSounds) {
  Stream s;
  s.reg("test/red.png");
  for (int i = 0; i < 305; i++) s.byte(kReplayClearBlack).copy(0, {i, 400, 1, 1}).sound("tick.wav").frame();
  start(s);
  gRecorder.skipFrames = 300;
  gRecorder.play(&camera);
  EXPECT_EQ(gRecorder.framesPlayed, 301);
  // The skip count is used up by that call.
  EXPECT_EQ(gRecorder.skipFrames, 0);
  EXPECT_EQ(sounds.size(), 301u);
  // Only the frame after the skipped ones is drawn.
  EXPECT_EQ(copies(), std::vector<std::string>{"copy 0 0 0,0,2,2 300,40,1,1"});
  gRecorder.play(&camera);
  EXPECT_EQ(gRecorder.framesPlayed, 302);
  EXPECT_EQ(sounds.size(), 302u);
}

TEST_F(RecorderPlay, DamagedStreamsEndPlaybackWithALogLine) {
  struct DamageCase {
    const char* what;
    Stream stream;
    const char* logged;
  };
  // The offset in each log line is the position just after the bytes read. For the register
  // record, the opcode, kind and the two length bytes end at 4. For the sound record, the opcode,
  // the zero word and the length end at 5. An opcode read just after a one-byte frame end is
  // logged at offset 2.
  const DamageCase cases[] = {
      {"a name length below 0", Stream().byte(kReplayRegisterTexture).byte(1).word(-1).frame(), "R: damaged replay, name length = -1, offset = 4"},
      {"a name length above 4095", Stream().byte(kReplaySound).word(0).word(4096).frame(), "R: damaged replay, name length = 4096, offset = 5"},
      {"opcode 0", Stream().frame().byte(0).frame(), "R: UNKNOWN data type = 0, offset = 2"},
      {"opcode 41", Stream().frame().byte(41).frame(), "R: UNKNOWN data type = 41, offset = 2"},
      {"opcode 255", Stream().frame().byte(255).frame(), "R: UNKNOWN data type = 255, offset = 2"},
      {"a record cut short", Stream().frame().byte(kReplayCopyFlip).word(0), "R: the replay ends inside a record of type 10"},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.what);
    gfxtest::LogMark mark;
    start(c.stream);
    // At most four calls are allowed for the damage to end playback.
    for (int i = 0; i < 4 && gRecorder.state == Recorder::kPlaying; i++) gRecorder.play(&camera);
    EXPECT_EQ(gRecorder.state, Recorder::kIdle);
    // Only the frame ended before the damage may be counted.
    EXPECT_LE(gRecorder.framesPlayed, 1) << "records after the damage were performed";
    EXPECT_TRUE(mark.contains(c.logged)) << (mark.lines().empty() ? "" : mark.lines().back());
  }
  // The longest name that fits the name buffer is read.
  start(Stream().sound(std::string(4095, 's')).frame());
  gRecorder.play(&camera);
  EXPECT_EQ(gRecorder.framesPlayed, 1);
  EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(RecorderPlay, NamesThatLeaveTheDataFolderAreRefusedLikeMissingFiles) {
  for (const char* name : {"../outside.png", "gfx/../../outside.png", "/etc/outside.png", "C:/outside.png", "\\outside.png"}) {
    SCOPED_TRACE(name);
    calls.clear();
    sounds.clear();
    gfxtest::LogMark mark;
    // The music record is the opcode, two zero words and the name. With the register, copy and
    // sound records that makes the four records counted below.
    start(Stream().reg(name).copy(0, {0, 400, 4, 4}).sound(name).byte(kReplayMusicStart).word(0).word(0).name(name).frame());
    EXPECT_EQ(gRecorder.play(&camera), 4);
    EXPECT_EQ(gRecorder.played.size(), 1u);
    // The refused name still takes id 0, but with no texture, so the copy draws nothing.
    EXPECT_EQ(gRecorder.played[0].texture, nullptr);
    EXPECT_TRUE(copies().empty());
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(mark.contains("REPLAY: refused texture name outside the data folder"));
    EXPECT_TRUE(mark.contains("REPLAY: refused sound name outside the data folder"));
    EXPECT_TRUE(mark.contains("REPLAY: refused music name outside the data folder"));
  }
  EXPECT_TRUE(isReplayNameSafe("main/pack.png"));
  // A name with an embedded zero byte and the empty name are both refused.
  EXPECT_FALSE(isReplayNameSafe(std::string("a\0b", 3)));
  EXPECT_FALSE(isReplayNameSafe(""));
}

// Hostile streams: what one playback keeps and what one call reads stay bounded whatever the stream holds.
TEST_F(RecorderPlay, RegistrationsOfMissingNamesLeaveNothingBehindAndStopAtTheLastId) {
  const size_t texturesBefore = assets->textures.size();
  Stream s;
  // 2000 more registrations than the id limit, all of files that do not exist, followed by one
  // real texture.
  const int registrations = Recorder::kMostTextureIds + 2000;
  for (int i = 0; i < registrations; i++) s.reg("missing/" + std::to_string(i) + ".png");
  s.reg("test/red.png").frame();
  start(s);
  const int64_t linesBefore = gAppLog.linesCommitted;
  // One call reads only a bounded part of the stream, so several calls may be needed before the
  // frame end is reached.
  for (int call = 0; call < 100 && gRecorder.framesPlayed == 0 && gRecorder.state == Recorder::kPlaying; call++)
    gRecorder.play(&camera);
  EXPECT_EQ(gRecorder.framesPlayed, 1);
  EXPECT_EQ(assets->textures.size(), texturesBefore) << "a missing file was tried and kept";
  // The ids stop at the limit, and registrations past it are not kept.
  EXPECT_EQ(gRecorder.played.size(), size_t(Recorder::kMostTextureIds));
  size_t nameBytes = 0;
  for (const TextureRegistration& entry : gRecorder.played) nameBytes += entry.name.size();
  EXPECT_EQ(nameBytes, 0u) << "playback holds the stream's names";
  // The first of each kind is told, then a count when the playback ends.
  gRecorder.stop();
  // At most four new log lines, whatever the number of missing files.
  EXPECT_LE(gAppLog.linesCommitted - linesBefore, 4);
}

TEST_F(RecorderPlay, OneCallReadsABoundedPartOfAStreamWithoutFrameEnds) {
  struct BoundCase {
    const char* what;
    Stream stream;
    int records;  // records before the frame end
  };
  Stream blanks, longNames;
  // Three times the per-call record limit plus five takes more than three calls to read.
  const int blankCount = 3 * Recorder::kMostRecordsPerPlay + 5;
  for (int i = 0; i < blankCount; i++) blanks.byte(19);  // a record that carries nothing
  blanks.frame();
  // Each sound record is 1 + 2 + 2 + 4000 = 4005 bytes.
  const int longCount = 3000;  // about 12 MB of names
  for (int i = 0; i < longCount; i++) longNames.sound(std::string(4000, 'a' + i % 26));
  longNames.frame();
  const BoundCase cases[] = {{"one-byte records", blanks, blankCount}, {"names of 4000 bytes", longNames, longCount}};
  for (const BoundCase& c : cases) {
    SCOPED_TRACE(c.what);
    start(c.stream);
    // This local calls counter hides the fixture's call log inside the loop.
    int calls = 0, records = 0;
    // The cap of 1000 calls ends the loop if playback stops making progress.
    while (gRecorder.framesPlayed == 0 && gRecorder.state == Recorder::kPlaying && calls < 1000) {
      const int64_t before = gRecorder.bytesRead;
      const int count = gRecorder.play(&camera);
      EXPECT_LE(count, Recorder::kMostRecordsPerPlay);
      // One call may overrun the byte budget by at most one record plus a little more.
      EXPECT_LE(gRecorder.bytesRead - before, Recorder::kMostBytesPerPlay + Recorder::kRecordBytes + 8);
      records += count;
      calls++;
    }
    EXPECT_EQ(gRecorder.framesPlayed, 1);
    EXPECT_EQ(records, c.records) << "records were lost between calls";
    EXPECT_GE(calls, 3);
    // Every byte of the stream was read, none skipped and none read twice.
    EXPECT_EQ(gRecorder.bytesRead, int64_t(c.stream.bytes.size()));
  }
}

TEST_F(RecorderPlay, AStreamLongerThanAnyRecordingEndsAtTheLimit) {
  Stream s;
  for (int i = 0; i < 5000; i++) s.byte(19);
  s.frame();
  start(s);
  // The limit is set after playback has started, and it ends a stream of 5001 bytes after exactly
  // 1000 have been read.
  gRecorder.playbackByteLimit = 1000;
  gfxtest::LogMark mark;
  for (int call = 0; call < 10 && gRecorder.state == Recorder::kPlaying; call++) gRecorder.play(&camera);
  EXPECT_EQ(gRecorder.state, Recorder::kIdle);
  EXPECT_EQ(gRecorder.bytesRead, 1000);
  EXPECT_TRUE(mark.contains("R: the replay is longer than a recording can be"));
}
