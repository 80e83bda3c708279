// Replay recorder, playback: reads a stream byte by byte and performs its records up to the next shown frame.
#include "core/gfx/Recorder.h"

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "core/mods/ModPaths.h"
#include "platform/Files.h"

#include <algorithm>
#include <string>

namespace {

// The kinds of playback problem, each logged the first time a playback meets it.
enum ReplayProblem : int {
  // reportProblem logs each kind the first time it occurs in a playback and only counts the
  // repeats.
  problemMissingId = 1,
  problemMissingTexture = 2,
  problemTooManyTextures = 3,
  problemMissingSound = 4,
  problemUnsafeTextureName = 5,
  problemUnsafeSoundName = 6,
  problemUnsafeMusicName = 7,
};

// Takes a reference because playback always has a destination rectangle, filling in the whole
// picture when the record has none.
std::string rectText(const SDL_Rect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.w) + "," + std::to_string(r.h);
}

}  // namespace

bool isReplayNameSafe(const std::string& name) {
  // Names containing a NUL byte are refused before the relative-name check.
  return name.find('\0') == std::string::npos && isPlainRelativeName(name);
}

bool Recorder::startPlayback(const std::string& path, AssetManager* playbackAssets, Camera* playbackCamera) {
  TRACE("Recorder::startPlayback");
  FileRefusal why = FileRefusal::None;
  int error = 0;
  FILE* stream = openRegularFile(path, "rb", fileLimits::kReplay, &why, nullptr, &error);
  if (!stream) {
    gAppLog << "ERROR: cannot open the replay file: " << path << " (" << describeRefusal(why, error) << ")";
    gAppLog.commitLine();
    return false;
  }
  startPlayback(stream, playbackAssets, playbackCamera);
  return true;
}

void Recorder::startPlayback(FILE* stream, AssetManager* playbackAssets, Camera* playbackCamera) {
  TRACE("Recorder::startPlayback");
  // stop() first ends any recording or earlier playback, so the new stream never shares the old
  // file or textures.
  stop();
  file = stream;
  assets = playbackAssets;
  camera = playbackCamera;
  played.clear();
  missingIds.clear();
  framesPlayed = 0;
  skipFrames = 0;
  horizontalOffset = 0;
  // The same defaults as the header's fields, so each playback starts with no pan and the bottom
  // anchor.
  anchorMode = kReplayAnchorBottom;
  cutShort = false;
  bytesRead = 0;
  // The stream may be no longer than the file limit the open checked, even if the file grows while
  // it is played.
  playbackByteLimit = fileLimits::kReplay;
  loggedProblems.clear();
  unloggedProblems = 0;
  state = kPlaying;
}

void Recorder::freeTextures() {
  TRACE("Recorder::freeTextures");
  // Every texture of a playback belongs to the asset manager (or is its frozen or grayscale copy), whatever
  // kind the stream gave it, so it is only given back its plain look, never destroyed here.
  for (const TextureRegistration& entry : played) {
    if (!entry.texture) continue;
    // Records may have changed these modulations, so they are set back to full alpha and white
    // before the list is dropped.
    SDL_SetTextureAlphaMod(entry.texture, 255);
    SDL_SetTextureColorMod(entry.texture, 255, 255, 255);
  }
  played.clear();
}

void Recorder::endPlayback() { stop(); }

void Recorder::reportProblem(int kind, const std::string& line) {
  // insert's second is false when this kind was already logged.
  if (!loggedProblems.insert(kind).second) {
    unloggedProblems += 1;
    return;
  }
  gAppLog.log(line);
}

int Recorder::play(Camera* playCamera) {
  TRACE("Recorder::play");
  int count = 0;
  int records = 0;
  // This call's byte budget is measured from here.
  const int64_t firstByte = bytesRead;
  while (file && state == kPlaying) {
    // A stream that shows nothing for long gives the screen back now and then; playing goes on next call.
    if (records >= kMostRecordsPerPlay || bytesRead - firstByte >= kMostBytesPerPlay) return count;
    if (bytesRead >= playbackByteLimit) {
      gAppLog << "R: the replay is longer than a recording can be, offset = " << bytesRead;
      gAppLog.commitLine();
      endPlayback();
      return count;
    }
    const int opcode = std::fgetc(file);
    if (opcode == EOF) {
      endPlayback();
      return count;
    }
    bytesRead += 1;
    records += 1;
    // Opcode 0 or anything above 40 ends the playback; the return counts it.
    if (opcode == 0 || opcode > kReplayLastOpcode) {
      gAppLog << "R: UNKNOWN data type = " << opcode << ", offset = " << position();
      gAppLog.commitLine();
      endPlayback();
      return count + 1;
    }
    // Only a damaged name length makes performRecord fail; a stream that ends inside a record sets
    // cutShort instead.
    if (!performRecord(opcode, playCamera)) {
      endPlayback();
      return count;
    }
    // The record's reads ran past the end; the handlers acted on nothing, and playback stops here.
    if (cutShort) {
      gAppLog << "R: the replay ends inside a record of type " << opcode << ", offset = " << position();
      gAppLog.commitLine();
      endPlayback();
      return count;
    }
    // A frame end gives control back so the caller can present. While skipFrames is positive,
    // frame ends are used up and the loop goes on, so skipped frames pass in one call. Frame ends
    // are not counted.
    if (opcode == kReplayFrameEnd) {
      framesPlayed += 1;
      if (skipFrames <= 0) return count;
      skipFrames -= 1;
      continue;
    }
    count += 1;
  }
  return count;
}

bool Recorder::performRecord(int opcode, Camera* playCamera) {
  // While frames are skipped or there is no camera, clears are read and have no effect.
  const bool drawing = skipFrames <= 0 && playCamera;
  switch (opcode) {
    case kReplayClearBlack:
    case kReplayClearBlue:
      if (!drawing) return true;
      if (opcode == kReplayClearBlack) SDL_SetRenderDrawColor(playCamera->renderer, 0, 0, 0, 255);
      else SDL_SetRenderDrawColor(playCamera->renderer, 66, 144, 168, 255);
      SDL_RenderClear(playCamera->renderer);
      if (callLog) logCall(opcode == kReplayClearBlack ? "clear" : "clear blue");
      return true;
    // logCall adds the line only when callLog is set.
    case kReplayFrameEnd: logCall("frame"); return true;
    case kReplayTextureAlpha:
    case kReplayTextureColor: {
      int id = 0;
      SDL_Texture* texture = readTexture(id);
      // Fields are read even for an unknown texture, so the next record starts at the right byte.
      const int r = readByte();
      if (opcode == kReplayTextureAlpha) {
        if (texture && !cutShort) SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(r));
        if (texture && !cutShort && callLog) logCall("alpha " + std::to_string(id) + " " + std::to_string(r));
        return true;
      }
      const int g = readByte(), b = readByte();
      if (!texture || cutShort) return true;
      SDL_SetTextureColorMod(texture, static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b));
      if (callLog)
        logCall("color " + std::to_string(id) + " " + std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b));
      return true;
    }
    case kReplayRegisterTexture: return playRegisterTexture();
    case kReplayOffsetEased:
    case kReplayOffsetAtOnce: readOffset(opcode == kReplayOffsetEased); return true;
    case kReplayAnchorNone:
    case kReplayAnchorRight:
    case kReplayAnchorBottom:
    case kReplayAnchorBottomOnly:
    // The anchor is stored as its opcode, which is what placeCopy switches on.
    case kReplayAnchorCentre: anchorMode = opcode; return true;
    case kReplayBlackLine: playBlackLine(playCamera); return true;
    case kReplaySound: return playSound();
    case kReplayMusicStart: return playMusicStart();
    case kReplayMusicFade:
    case kReplayMusicFadeTo: playMusicFade(opcode == kReplayMusicFadeTo); return true;
    case kReplayStopAllSounds:
      if (assets) assets->stopAllSounds();
      return true;
    default:
      // 6..17 are the copy family; playRenderCopy works out the variant from the opcode.
      if (opcode >= kReplayCopy && opcode < kReplayRegisterTexture) playRenderCopy(opcode, playCamera);
      return true;  // 19 to 22 and 36 to 40 carry nothing
  }
}

// At the end of the stream this returns 0 and sets cutShort; callers read every field and check
// the flag once afterwards.
int Recorder::readByte() {
  const int c = std::fgetc(file);
  if (c != EOF) {
    bytesRead += 1;
    return c;
  }
  cutShort = true;
  return 0;
}

int Recorder::readShort() {
  const int high = readByte();
  const int low = readByte();
  // Big-endian and sign-extended: the bytes FF FE give -2.
  return static_cast<int16_t>(static_cast<uint16_t>((high << 8) | low));
}

SDL_Rect Recorder::readRect() {
  SDL_Rect r;
  r.x = readShort();
  r.y = readShort();
  r.w = readShort();
  r.h = readShort();
  return r;
}

long Recorder::position() const { return file ? std::ftell(file) : -1; }

bool Recorder::readString(std::string& name) {
  const int length = readShort();
  // A length cut off by the end of the stream is not called damage; the caller sees cutShort.
  if (cutShort) return true;
  // The largest length, 4095, still leaves room for the terminator in nameBuffer.
  if (length < 0 || length > kLongestName) {
    gAppLog << "R: damaged replay, name length = " << length << ", offset = " << position();
    gAppLog.commitLine();
    return false;
  }
  // A short read keeps what arrived and marks the record as cut.
  const size_t got = std::fread(nameBuffer, 1, static_cast<size_t>(length), file);
  bytesRead += static_cast<int64_t>(got);
  if (got != static_cast<size_t>(length)) cutShort = true;
  nameBuffer[got] = '\0';
  name.assign(nameBuffer, got);
  return true;
}

SDL_Texture* Recorder::readTexture(int& id) {
  id = readShort();
  if (cutShort) return nullptr;
  // Ids index played, which grows by one for every registration record in stream order.
  if (id >= 0 && id < static_cast<int>(played.size())) return played[static_cast<size_t>(id)].texture;
  // Ids above 32767 arrive negative and are logged as unsigned (-1 logs 65535), each distinct id
  // once per playback.
  const int unsignedId = id & 0xFFFF;
  if (missingIds.insert(unsignedId).second)
    reportProblem(problemMissingId, "REPLAY: texture not found. Index = " + std::to_string(unsignedId) + ", pos = " +
                                         std::to_string(position()));
  return nullptr;
}

void Recorder::placeCopy(SDL_Rect& dst, const Camera* playCamera) const {
  // Without a camera the screen size equals the recorded size, so nothing shifts.
  const int w = playCamera ? playCamera->renderWidth : recordedWidth;
  const int h = playCamera ? playCamera->renderHeight : recordedHeight;
  const bool wider = recordedWidth > w, taller = recordedHeight > h;
  switch (anchorMode) {
    // Bottom anchor: a horizontal pan by the offset from readOffset, with bottom edges lined up; a
    // 1080-high recording on a 720-high screen moves y by -360.
    case kReplayAnchorBottom:
      if (wider) dst.x -= horizontalOffset;
      if (taller) dst.y += h - recordedHeight;
      break;
    case kReplayAnchorRight:
      // Right edges lined up: a 1920-wide recording on a 1280-wide screen moves x by -640.
      if (wider) dst.x += w - recordedWidth;
      break;
    case kReplayAnchorBottomOnly:
      if (taller) dst.y += h - recordedHeight;
      break;
    case kReplayAnchorCentre:
      // Half the excess: 1920 on 1280 moves x by -320.
      if (wider) dst.x -= (recordedWidth - w) / 2;
      if (taller) dst.y -= (recordedHeight - h) / 2;
      break;
    default: break;
  }
}

void Recorder::playRenderCopy(int opcode, Camera* playCamera) {
  // Maps 6..17 to the first opcode of its family; 16 gives 14 and variant 2, which is rotated,
  // with a source and no destination.
  const int first = opcode >= kReplayCopyRotated ? kReplayCopyRotated : opcode >= kReplayCopyFlip ? kReplayCopyFlip : kReplayCopy;
  const int variant = opcode - first;
  const bool withFlip = first != kReplayCopy, rotated = first == kReplayCopyRotated;
  const bool withSource = (variant & 1) == 0, withDestination = (variant & 2) == 0;
  int id = 0;
  SDL_Texture* texture = readTexture(id);
  const int flip = withFlip ? readByte() : 0;
  const SDL_Rect src = withSource ? readRect() : SDL_Rect{0, 0, 0, 0};
  // Without a destination the copy covers the whole recorded picture, which is then placed like
  // any other.
  SDL_Rect dst = withDestination ? readRect() : SDL_Rect{0, 0, recordedWidth, recordedHeight};
  placeCopy(dst, playCamera);
  SDL_Point centre{0, 0};
  int angleValue = 0;
  if (rotated) {
    centre.x = readShort();
    centre.y = readShort();
    angleValue = readShort();
  }
  // Every field has been read before this return, so skipping the draw keeps the stream aligned.
  if (cutShort || !texture || !playCamera || playCamera->rectIsOutside(dst) || skipFrames > 0) return;
  const SDL_Rect* source = withSource ? &src : nullptr;
  if (!withFlip) {
    SDL_RenderCopy(playCamera->renderer, texture, source, &dst);
  } else {
    // Only the two flip bits reach SDL; the other bits of the byte are dropped.
    const auto flips = static_cast<SDL_RendererFlip>(flip & (SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL));
    // The stored value is divided by 50 to get degrees back: 525 gives 10.5.
    SDL_RenderCopyEx(playCamera->renderer, texture, source, &dst, rotated ? angleValue / 50.0 : 0.0,
                     rotated ? &centre : nullptr, flips);
  }
  if (!callLog) return;
  std::string line = "copy " + std::to_string(id) + " " + std::to_string(flip) + " " + (withSource ? rectText(src) : "-") +
                     " " + rectText(dst);
  if (rotated) line += " " + std::to_string(centre.x) + "," + std::to_string(centre.y) + " " + std::to_string(angleValue);
  logCall(line);
}

bool Recorder::playRegisterTexture() {
  const int kind = readByte();
  std::string name;
  if (!readString(name)) return false;
  if (cutShort) return true;
  // Past the ids a stream can name, a registration is read and left: it could never be used.
  if (static_cast<int>(played.size()) >= kMostTextureIds) {
    reportProblem(problemTooManyTextures, "REPLAY: more texture registrations than ids; the rest are ignored, offset = " +
                                              std::to_string(position()));
    return true;
  }
  SDL_Texture* texture = nullptr;
  // Under the name "LF" no texture is looked up, but a slot is still added.
  if (name != "LF") {
    Texture* t = nullptr;
    if (!isReplayNameSafe(name))
      reportProblem(problemUnsafeTextureName, "REPLAY: refused texture name outside the data folder: " + name);
    else if (assets && !(t = assets->findLoadableTexture(name)))
      reportProblem(problemMissingTexture, "REPLAY: texture file not found: " + name);
    if (t) {
      // Kinds 2 and 3 take the frozen or grayscale copy made from the asset manager's texture; any
      // other kind takes the texture itself.
      if (kind == kReplayTextureFrozen) texture = t->frozen(assets->renderer);
      else if (kind == kReplayTextureGrayscale) texture = t->grayscale(assets->renderer, false);
      else texture = t->texture;
    }
  }
  // Playback keeps no names: nothing reads them back, and a stream's names would only be its weight.
  played.push_back(TextureRegistration{kind, std::string(), texture});
  return true;
}

void Recorder::readOffset(bool eased) {
  const int base = readShort();
  const int focus = readShort();
  if (cutShort) return;
  const int w = camera ? camera->renderWidth : recordedWidth;
  // left is the screen's left edge when centred on focus, then kept within the recording: recorded
  // 1920, screen 1280 and focus 1500 give 860, and then 640, because 860 + 1280 passes 1920.
  int left = std::max(0, focus - w / 2);
  if (left + w > recordedWidth) left = recordedWidth - w;
  // A screen wider than the recording centres it, with a negative left.
  if (w > recordedWidth) left = (recordedWidth - w) / 2;
  // Clamped to 0..recordedWidth - w; when the screen is wider than the recording the upper bound
  // is negative, and the value is then 0.
  const int value = std::max(0, std::min(left - base, recordedWidth - w));
  // Eased offsets move a tenth of the way at each record: from 0 toward 640 they go to 64 and then
  // 121.
  horizontalOffset = eased ? (value + 9 * horizontalOffset) / 10 : value;
}

void Recorder::playBlackLine(Camera* playCamera) {
  int16_t x1 = static_cast<int16_t>(readShort()), y1 = static_cast<int16_t>(readShort());
  int16_t x2 = static_cast<int16_t>(readShort()), y2 = static_cast<int16_t>(readShort());
  if (cutShort || skipFrames > 0 || !playCamera) return;
  // Lines always follow the bottom-anchor rule, whatever anchorMode is.
  if (recordedWidth > playCamera->renderWidth) {
    x1 = static_cast<int16_t>(x1 - horizontalOffset);
    x2 = static_cast<int16_t>(x2 - horizontalOffset);
  }
  if (recordedHeight > playCamera->renderHeight) {
    y1 = static_cast<int16_t>(y1 + playCamera->renderHeight - recordedHeight);
    y2 = static_cast<int16_t>(y2 + playCamera->renderHeight - recordedHeight);
  }
  SDL_SetRenderDrawColor(playCamera->renderer, 0, 0, 0, 255);
  SDL_RenderDrawLine(playCamera->renderer, x1, y1, x2, y2);
  if (callLog) logCall("line " + std::to_string(x1) + "," + std::to_string(y1) + " " + std::to_string(x2) + "," + std::to_string(y2));
}

// A sound or theme whose file is not there is not asked for: the asset manager would try it, log it and keep
// a failed entry for every name a stream makes up (without audio it loads and keeps nothing).
bool Recorder::playSound() {
  const int loops = readShort();
  std::string name;
  if (!readString(name)) return false;
  if (cutShort) return true;
  // Sound files are checked under the "sfx/" prefix, and only while audio is enabled; otherwise
  // the name goes straight to playSound.
  if (!isReplayNameSafe(name))
    reportProblem(problemUnsafeSoundName, "REPLAY: refused sound name outside the data folder: " + name);
  else if (assets && assets->audioEnabled && !assets->hasSoundFile("sfx/" + name))
    reportProblem(problemMissingSound, "REPLAY: sound file not found: " + name);
  else if (assets)
    assets->playSound(name, loops, 5);
  return true;
}

bool Recorder::playMusicStart() {
  const int first = readShort();
  const int second = readShort();
  std::string name;
  if (!readString(name)) return false;
  if (cutShort) return true;
  if (!isReplayNameSafe(name))
    reportProblem(problemUnsafeMusicName, "REPLAY: refused music name outside the data folder: " + name);
  else if (assets && assets->audioEnabled && !assets->hasSoundFile(name))
    reportProblem(problemMissingSound, "REPLAY: sound file not found: " + name);
  else if (assets)
    assets->fadeInTheme(name, first, second);
  return true;
}

void Recorder::playMusicFade(bool withSecond) {
  const int first = readShort();
  // The plain fade record carries one value; 0 is passed for the second.
  const int second = withSecond ? readShort() : 0;
  if (!cutShort && assets) assets->fadeOutMusic(first, second);
}
