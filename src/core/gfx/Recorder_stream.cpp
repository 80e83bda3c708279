// Replay recorder, the stream writer: starting a recording, records gathered into blocks, the size limit, stopping.
#include "core/gfx/Recorder.h"

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "platform/Files.h"

#include <algorithm>
#include <cstring>

Recorder::~Recorder() {
  // At exit the asset manager, the renderer and the log may be gone: playback's textures are forgotten, not
  // touched, and a recording's last block is written without a word.
  played.clear();
  if (state == kRecording && file && blockFill > 0) std::fwrite(block, static_cast<size_t>(blockFill), 1, file);
  state = kIdle;
  if (file) std::fclose(file);
  file = nullptr;
}

bool Recorder::startRecording(const std::string& path) {
  TRACE("Recorder::startRecording");
  FILE* stream = fopenUtf8(path, "wb");
  if (!stream) {
    gAppLog << "ERROR: cannot open the replay file for writing: " << path;
    gAppLog.commitLine();
    return false;
  }
  startRecording(stream);
  return true;
}

void Recorder::startRecording(FILE* stream) {
  TRACE("Recorder::startRecording");
  stop();
  file = stream;
  blockFill = 0;
  blocksWritten = 0;
  state = kRecording;
  // Textures registered before the start: their registrations open the stream, in id order, so that the ids
  // of this run are the ids of the playback. A texture already gone keeps its place under the name "LF",
  // which playback takes as an entry without a texture.
  for (const TextureRegistration& entry : registered) {
    if (state != kRecording) break;
    writeNamedRecord(kReplayRegisterTexture, entry.kind, entry.texture ? entry.name : std::string("LF"));
  }
}

bool Recorder::writeBlock() {
  if (blockFill == 0 || !file) return true;
  const size_t written = std::fwrite(block, static_cast<size_t>(blockFill), 1, file);
  blockFill = 0;
  if (written != 1) {
    gAppLog << "ERROR: fwrite failed. Wrote " << written << " objects.";
    gAppLog.commitLine();
    stop();
    return false;
  }
  blocksWritten += 1;
  return true;
}

void Recorder::writeRecord(int n) {
  if (state != kRecording || n <= 0 || n > kRecordBytes) return;
  if (blockFill + n > kBlockBytes) {
    if (!writeBlock()) return;
    if (blocksWritten / kBlocksPerLimitStep >= sizeLimit) {
      gAppLog.log("WARNING: recorder reached file size limit. Recording stopped.");
      stop();
      return;
    }
  }
  std::memcpy(block + blockFill, record, static_cast<size_t>(n));
  blockFill += n;
}

int Recorder::writeShort(int pos, int value) {
  record[pos] = static_cast<unsigned char>((value >> 8) & 0xFF);
  record[pos + 1] = static_cast<unsigned char>(value & 0xFF);
  return 2;
}

int Recorder::writeRect(const SDL_Rect* rect, int pos) {
  if (!rect) return 0;
  writeShort(pos, rect->x);
  writeShort(pos + 2, rect->y);
  writeShort(pos + 4, rect->w);
  writeShort(pos + 6, rect->h);
  return 8;
}

int Recorder::writeString(int pos, const std::string& name) {
  // Callers keep names within 4000 bytes, so a record always fits its scratch space.
  const int length = static_cast<int>(std::min<size_t>(name.size(), static_cast<size_t>(kRecordBytes - 8 - pos)));
  writeShort(pos, length);
  std::memcpy(record + pos + 2, name.data(), static_cast<size_t>(length));
  return length + 2;
}

void Recorder::stop() {
  TRACE("Recorder::stop");
  const bool wasRecording = state == kRecording;
  if (state == kPlaying && unloggedProblems > 0) {
    gAppLog << "REPLAY: " << unloggedProblems << " more problems of the kinds above were not logged.";
    gAppLog.commitLine();
  }
  unloggedProblems = 0;
  state = kIdle;
  // The last, partly filled block of a recording goes to the file before it closes.
  if (wasRecording && blockFill > 0 && file) {
    const size_t written = std::fwrite(block, static_cast<size_t>(blockFill), 1, file);
    if (written == 1) {
      blocksWritten += 1;
    } else {
      gAppLog << "ERROR: fwrite failed. Wrote " << written << " objects.";
      gAppLog.commitLine();
    }
  }
  blockFill = 0;
  freeTextures();
  if (file && std::fclose(file) != 0 && wasRecording) gAppLog.log("ERROR: the replay file could not be written to its end.");
  file = nullptr;
}
