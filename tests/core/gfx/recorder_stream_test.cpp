// The replay stream writer: the bytes of each record, the registrations that open a recording, the block writer
// with its size limit, the last block written at stop, and a failed write.
#include "core/gfx/GfxTestSupport.h"
#include "core/gfx/Recorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Keeping only the low 8 bits of each value lets callers write a 16-bit big-endian field as {v >>
// 8, v}; for example, the id 300 becomes bytes 1 and 44.
std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v & 0xFF));
  return out;
}

// A file that is missing or cannot be read gives an empty string.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class RecorderStream : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id in the file name keeps test processes that run at the same time from writing
    // to one file.
    path = (std::filesystem::temp_directory_path() / ("vh-replay-" + std::to_string(::getpid()) + ".rpl")).string();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFFFF0000);
    texture = SDL_CreateTextureFromSurface(canvas.renderer, s);
    SDL_FreeSurface(s);
    // The texture is registered before any recording starts, so its registration is part of the
    // prologue of every session in this fixture.
    gRecorder.registerTexture("test/red.png", texture, kReplayTextureLoaded);
    id = gRecorder.textureId(texture);
  }
  // gRecorder outlives the fixture, so a recording that a test left open is stopped, and the size
  // limit and call log are put back before the next test.
  void TearDown() override {
    gRecorder.stop();
    gRecorder.sizeLimit = 2000;
    gRecorder.callLog = nullptr;
    gRecorder.unregisterTexture(texture);
    SDL_DestroyTexture(texture);
    std::remove(path.c_str());
  }
  // The registrations a recording opens with: every texture registered so far, in id order.
  static std::string prologue() {
    // Each registration is written as opcode, kind, a 16-bit big-endian name length and the name;
    // "test/red.png" gives length bytes 0, 12. A slot whose texture was unregistered is written
    // under "LF".
    std::string out;
    for (const TextureRegistration& r : gRecorder.registered) {
      const std::string name = r.texture ? r.name : "LF";
      out += bytes({kReplayRegisterTexture, r.kind, int(name.size()) >> 8, int(name.size())}) + name;
    }
    return out;
  }
  // What one recording session writes after its opening registrations.
  std::string session(const std::function<void()>& calls) {
    EXPECT_TRUE(gRecorder.startRecording(path));
    const std::string opening = prologue();
    calls();
    gRecorder.stop();
    const std::string all = readAll(path);
    // Only the bytes after the prologue are returned; if the file is shorter than the prologue the
    // result is empty, so substr is never called past the end.
    EXPECT_EQ(all.substr(0, opening.size()), opening);
    return all.size() >= opening.size() ? all.substr(opening.size()) : std::string();
  }

  gfxtest::Canvas canvas{8, 8};
  SDL_Texture* texture = nullptr;
  int id = -1;
  std::string path;
};

struct CopyCase {
  const char* what;
  bool withSource, withDestination;
  double angle;
  bool withCentre;
  int flip;
  int opcode;
  std::vector<int> fieldsAfterId;  // bytes after the opcode and the texture id
};

}  // namespace

TEST_F(RecorderStream, EachCopyIsWrittenWithItsOpcodeAndFields) {
  // The destination is chosen to test both a negative field and one above 255: -5 is written as
  // 0xFF 0xFB, and 300 is written as 1, 44.
  const SDL_Rect src{1, 2, 3, 4}, dst{-5, 300, 40, 50};
  const SDL_Point centre{7, -8};
  // Each field is a 16-bit big-endian value, and the byte after the id is the flip. The angle is
  // written in fiftieths of a degree: 90 gives 4500 = 0x1194 and 45 gives 2250 = 0x08CA. An angle
  // is written only when a centre is given; a zero angle with a centre uses opcode 12 and writes
  // neither.
  const CopyCase cases[] = {
      {"both rectangles, no rotation", true, true, 0.0, false, 0, 10, {0, 0, 1, 0, 2, 0, 3, 0, 4, 0xFF, 0xFB, 1, 44, 0, 40, 0, 50}},
      {"an angle without a centre is not rotated", true, true, 30.0, false, 1, 10, {1, 0, 1, 0, 2, 0, 3, 0, 4, 0xFF, 0xFB, 1, 44, 0, 40, 0, 50}},
      {"no source", false, true, 0.0, false, 2, 11, {2, 0xFF, 0xFB, 1, 44, 0, 40, 0, 50}},
      {"no destination", true, false, 0.0, true, 0, 12, {0, 0, 1, 0, 2, 0, 3, 0, 4}},
      {"neither", false, false, 0.0, false, 0, 13, {0}},
      {"rotated, both rectangles", true, true, 90.0, true, 0, 14, {0, 0, 1, 0, 2, 0, 3, 0, 4, 0xFF, 0xFB, 1, 44, 0, 40, 0, 50, 0, 7, 0xFF, 0xF8, 0x11, 0x94}},
      {"rotated without rectangles", false, false, 45.0, true, 0, 17, {0, 0, 7, 0xFF, 0xF8, 0x08, 0xCA}},
      {"725 degrees become 5 x 50", false, false, 725.0, true, 0, 17, {0, 0, 7, 0xFF, 0xF8, 0, 250}},
      {"-400 degrees become -40 x 50", false, false, -400.0, true, 0, 17, {0, 0, 7, 0xFF, 0xF8, 0xF8, 0x30}},
      {"a fraction of a unit is truncated to 0", false, false, 0.015, true, 0, 17, {0, 0, 7, 0xFF, 0xF8, 0, 0}},
  };
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string written = session([&] {
      gRecorder.renderCopyEx(canvas.renderer, texture, c.withSource ? &src : nullptr, c.withDestination ? &dst : nullptr,
                             c.angle, c.withCentre ? &centre : nullptr, static_cast<SDL_RendererFlip>(c.flip));
    });
    std::string expected = bytes({c.opcode, id >> 8, id});
    for (int b : c.fieldsAfterId) expected.push_back(static_cast<char>(b));
    EXPECT_EQ(written, expected);
  }
  // Record sizes: opcode 1 + id 2 + flip 1 + source 8 + destination 8 = 20 bytes; with no
  // rectangles the sizes are 1 + 2 + 1 + centre 4 + angle 2 = 10 bytes.
  EXPECT_EQ(session([&] { gRecorder.renderCopyEx(canvas.renderer, texture, &src, &dst, 0.0, nullptr, SDL_FLIP_NONE); }).size(), 20u);
  EXPECT_EQ(session([&] { gRecorder.renderCopyEx(canvas.renderer, texture, nullptr, nullptr, 9.0, &centre, SDL_FLIP_NONE); }).size(), 10u);
}

TEST_F(RecorderStream, ClearsFramesTintsAndAudioRecords) {
  const std::string written = session([&] {
    gRecorder.renderClear(canvas.renderer);
    gRecorder.setTextureAlphaMod(texture, 128);
    gRecorder.setTextureColorMod(texture, 1, 2, 3);
    gRecorder.recordSound("click.wav", 2);
    gRecorder.recordMusicStart("intro.wav", 1000, 500);
    gRecorder.recordMusicFade(2000, 30);
    gRecorder.recordStopAllSounds();
    gRecorder.renderPresent(canvas.renderer);
  });
  // The sound and music records give their numbers as 16-bit big-endian values followed by a
  // 16-bit name length: 1000 = 0x03E8, 500 = 0x01F4, 2000 = 0x07D0, and "click.wav" has length 9.
  const std::string expected = bytes({1}) + bytes({4, id >> 8, id, 128}) + bytes({5, id >> 8, id, 1, 2, 3}) +
                               bytes({29, 0, 2, 0, 9}) + "click.wav" + bytes({30, 0x03, 0xE8, 0x01, 0xF4, 0, 9}) +
                               "intro.wav" + bytes({32, 0x07, 0xD0, 0, 30}) + bytes({33}) + bytes({3});
  EXPECT_EQ(written, expected);
}

// A texture with no recorder id writes nothing, yet each call still reaches SDL; this is shown by
// reading the alpha mod back as 5.
TEST_F(RecorderStream, TexturesWithoutAnIdAreNotRecordedButStillDrawn) {
  SDL_Texture* stranger = SDL_CreateTexture(canvas.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 2, 2);
  const SDL_Rect dst{0, 0, 2, 2};
  const std::string written = session([&] {
    EXPECT_EQ(gRecorder.setTextureAlphaMod(stranger, 5), 0);
    EXPECT_EQ(gRecorder.setTextureColorMod(stranger, 5, 5, 5), 0);
    EXPECT_EQ(gRecorder.renderCopyEx(canvas.renderer, stranger, nullptr, &dst, 0.0, nullptr, SDL_FLIP_NONE), 0);
  });
  EXPECT_EQ(written, "");
  Uint8 alpha = 0;
  SDL_GetTextureAlphaMod(stranger, &alpha);
  EXPECT_EQ(alpha, 5);
  SDL_DestroyTexture(stranger);
}

TEST_F(RecorderStream, IdleWrappersPerformTheirCallsAndWriteNothing) {
  // An empty session leaves the recorder stopped, and every call after that point must only draw.
  const std::string written = session([] {});
  EXPECT_EQ(written, "");
  const std::string before = readAll(path);
  std::vector<std::string> calls;
  gRecorder.callLog = &calls;
  const SDL_Rect dst{0, 0, 8, 8};
  SDL_SetRenderDrawColor(canvas.renderer, 0, 0, 255, 255);
  EXPECT_EQ(gRecorder.renderClear(canvas.renderer), 0);
  EXPECT_EQ(gRecorder.renderCopyEx(canvas.renderer, texture, nullptr, &dst, 0.0, nullptr, SDL_FLIP_NONE), 0);
  gRecorder.recordSound("click.wav", 0);
  gRecorder.renderPresent(canvas.renderer);
  EXPECT_EQ(canvas.pixel(3, 3) & 0xFFFFFF, 0xFF0000u);  // the copy was made
  EXPECT_EQ(readAll(path), before);
  EXPECT_TRUE(calls.empty());
  // No bytes are waiting in the block buffer after these idle calls.
  EXPECT_EQ(gRecorder.blockFill, 0);
}

// gone is unregistered before recording starts, so its slot appears in the prologue as "LF". The
// two registrations made while recording are written at the moment they happen, duplicate
// included.
TEST_F(RecorderStream, ARecordingOpensWithEveryRegistrationInIdOrderAndRecordsNewOnes) {
  SDL_Texture* gone = SDL_CreateTexture(canvas.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  gRecorder.registerTexture("test/gone.png", gone, kReplayTextureLoaded);
  gRecorder.unregisterTexture(gone);
  SDL_DestroyTexture(gone);
  ASSERT_TRUE(gRecorder.startRecording(path));
  SDL_Texture* late = SDL_CreateTexture(canvas.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  gRecorder.registerTexture("ab", late, kReplayTextureLoaded);
  gRecorder.registerTexture("ab", late, kReplayTextureLoaded);  // registered twice: the second id holds
  const int lateId = gRecorder.textureId(late);
  gRecorder.setTextureAlphaMod(late, 9);
  gRecorder.stop();
  const std::string all = readAll(path);
  // The opening: this fixture's texture under its name, the one gone under "LF".
  const std::string red = bytes({18, 1, 0, 12}) + "test/red.png";
  const std::string lf = bytes({18, 1, 0, 2}) + "LF";
  // The file is compared by its tail, because registrations left by earlier tests in this process
  // come before the fixture's texture.
  const std::string tail = red + lf + bytes({18, 1, 0, 2}) + "ab" + bytes({18, 1, 0, 2}) + "ab" + bytes({4, lateId >> 8, lateId, 9});
  ASSERT_GE(all.size(), tail.size());
  EXPECT_EQ(all.substr(all.size() - tail.size()), tail);
  EXPECT_EQ(lateId, static_cast<int>(gRecorder.registered.size()) - 1);
  gRecorder.unregisterTexture(late);
  SDL_DestroyTexture(late);
}

// Two one-byte records fill only part of a block; they reach the file only because stop writes the
// last block.
TEST_F(RecorderStream, StoppingWritesThePartlyFilledLastBlock) {
  const std::string written = session([&] {
    gRecorder.renderClear(canvas.renderer);
    gRecorder.renderPresent(canvas.renderer);
  });
  EXPECT_EQ(written, bytes({1, 3}));
}

TEST_F(RecorderStream, WithASizeLimitOfOneTheSixteenthBlockStopsTheRecording) {
  gRecorder.sizeLimit = 1;
  ASSERT_TRUE(gRecorder.startRecording(path));
  const size_t opening = prologue().size();
  // Each record is opcode 1 + a 16-bit value 2 + a name length 2 + 4000 name bytes = 4005 bytes.
  const std::string name(4000, 'n');  // each sound record takes 4005 bytes: 16 fill a block
  gfxtest::LogMark mark;
  int sent = 0;
  // The cap of 1000 ends the loop even if the limit never stops the recording; the assertion
  // inside the loop fails if more than 16 blocks are written.
  while (gRecorder.state == Recorder::kRecording && sent < 1000) {
    ASSERT_LT(gRecorder.blocksWritten, 16);
    gRecorder.recordSound(name, 0);
    sent++;
  }
  EXPECT_EQ(gRecorder.state, Recorder::kIdle);
  EXPECT_EQ(gRecorder.blocksWritten, 16);
  EXPECT_TRUE(mark.contains("WARNING: recorder reached file size limit. Recording stopped."));
  // The record that found the limit is dropped; every one before it is in the file.
  EXPECT_EQ(readAll(path).size(), opening + static_cast<size_t>(sent - 1) * 4005u);
}

TEST_F(RecorderStream, AFailedWriteIsLoggedAndStopsTheRecording) {
  // Every write to /dev/full fails, so the first block that is written ends the recording; systems
  // without that device skip the test.
  FILE* full = std::fopen("/dev/full", "wb");
  if (!full) GTEST_SKIP() << "no /dev/full";
  gRecorder.startRecording(full);
  gfxtest::LogMark mark;
  const std::string name(4000, 'n');
  // Up to 40 records of 4005 bytes are enough to fill a block and force a write; the loop ends as
  // soon as the recording stops.
  for (int i = 0; i < 40 && gRecorder.state == Recorder::kRecording; i++) gRecorder.recordSound(name, 0);
  EXPECT_EQ(gRecorder.state, Recorder::kIdle);
  EXPECT_TRUE(mark.contains("ERROR: fwrite failed. Wrote 0 objects.")) << mark.lines().size();
}
