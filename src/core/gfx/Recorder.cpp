// Replay recorder, recording side: the wrappers that perform their SDL call and, while recording, write a record.
#include "core/gfx/Recorder.h"

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "core/gfx/CachedText.h"

#include <string>

// Starts idle, so until recording starts the wrappers only perform their SDL calls.
Recorder gRecorder;

namespace {

// A null rectangle prints as "-", the same text playback logs for a copy without a source, so the
// two call logs compare line by line.
std::string rectText(const SDL_Rect* r) {
  if (!r) return "-";
  return std::to_string(r->x) + "," + std::to_string(r->y) + "," + std::to_string(r->w) + "," + std::to_string(r->h);
}

// The angle brought into -360..360, times 50, truncated: the value a rotated copy record carries.
int angleValue(double angle) {
  while (angle > 360.0) angle -= 360.0;
  while (angle < -360.0) angle += 360.0;
  // 370.5 degrees becomes 10.5 and then 525; playback divides by 50 to get 10.5 back. At most
  // 18000 in size, it fits the 16 bits that writeShort keeps.
  return static_cast<int>(angle * 50.0);
}

}  // namespace

int Recorder::renderClear(SDL_Renderer* renderer) {
  TRACE("Recorder::renderClear");
  // The SDL call runs in every state, and its result is returned whether or not a record is
  // written.
  const int result = SDL_RenderClear(renderer);
  if (state != kRecording) return result;
  // Recording always writes the black clear; the blue clear only appears in playback's reading of
  // streams.
  record[0] = kReplayClearBlack;
  writeRecord(1);
  logCall("clear");
  return result;
}

void Recorder::renderPresent(SDL_Renderer* renderer) {
  TRACE("Recorder::renderPresent");
  SDL_RenderPresent(renderer);
  // Advanced on every present, whether recording or not.
  advanceCachedTextFrame();
  if (state != kRecording) return;
  record[0] = kReplayFrameEnd;
  writeRecord(1);
  logCall("frame");
}

int Recorder::setTextureAlphaMod(SDL_Texture* texture, Uint8 alpha) {
  const int result = SDL_SetTextureAlphaMod(texture, alpha);
  if (state != kRecording) return result;
  const int id = textureId(texture);
  // A change to an unregistered texture is applied but not recorded, since playback could not name
  // that texture.
  if (id < 0) return result;
  record[0] = kReplayTextureAlpha;
  // The record is the opcode, the 2-byte id and the alpha byte: 4 bytes.
  writeShort(1, id);
  record[3] = alpha;
  writeRecord(4);
  if (callLog) logCall("alpha " + std::to_string(id) + " " + std::to_string(alpha));
  return result;
}

int Recorder::setTextureColorMod(SDL_Texture* texture, Uint8 r, Uint8 g, Uint8 b) {
  const int result = SDL_SetTextureColorMod(texture, r, g, b);
  if (state != kRecording) return result;
  const int id = textureId(texture);
  if (id < 0) return result;
  record[0] = kReplayTextureColor;
  writeShort(1, id);
  record[3] = r;
  record[4] = g;
  record[5] = b;
  // The opcode, the id, and r, g and b: 6 bytes.
  writeRecord(6);
  if (callLog) logCall("color " + std::to_string(id) + " " + std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b));
  return result;
}

void Recorder::writeCopy(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect* dst, double angle,
                         const SDL_Point* center, SDL_RendererFlip flip) {
  const int id = textureId(texture);
  if (id < 0) return;
  // A zero angle or a missing centre is written as an unrotated copy, and the centre is dropped.
  const bool rotated = angle != 0.0 && center;
  // Base 10, plus 1 without a source, plus 2 without a destination, plus 4 when rotated: rotated
  // with a source and no destination gives 16, in the rotated range 14..17. Every copy written
  // here carries its flip byte, so 6..9 never come from this method.
  const int opcode = kReplayCopyFlip + (src ? 0 : 1) + (dst ? 0 : 2) + (rotated ? 4 : 0);
  record[0] = static_cast<unsigned char>(opcode);
  int n = 1 + writeShort(1, id);
  record[n++] = static_cast<unsigned char>(flip);
  // writeRect takes 0 bytes for a null rectangle; the opcode's bits tell playback which rectangle
  // is absent.
  n += writeRect(src, n);
  n += writeRect(dst, n);
  std::string rotation;
  if (rotated) {
    const int value = angleValue(angle);
    n += writeShort(n, center->x);
    n += writeShort(n, center->y);
    n += writeShort(n, value);
    // The log uses the int16 values so that it matches what playback reads back.
    rotation = " " + std::to_string(static_cast<int16_t>(center->x)) + "," +
               std::to_string(static_cast<int16_t>(center->y)) + " " + std::to_string(static_cast<int16_t>(value));
  }
  writeRecord(n);
  if (callLog) {
    // Without a destination playback copies to the whole recorded picture.
    const SDL_Rect whole{0, 0, recordedWidth, recordedHeight};
    logCall("copy " + std::to_string(id) + " " + std::to_string(static_cast<int>(flip) & 0xFF) + " " + rectText(src) +
            " " + rectText(dst ? dst : &whole) + rotation);
  }
}

void Recorder::registerTexture(const std::string& name, SDL_Texture* texture, int kind) {
  TRACE("Recorder::registerTexture");
  // A name too long for a record gets no id, so that texture is drawn but never recorded.
  if (name.size() > kLongestRegisteredName) return;
  // An id a playback could not read back is not handed out: such a texture is drawn but never recorded.
  if (static_cast<int>(registered.size()) >= kMostTextureIds) {
    gAppLog.logLimited("WARNING: more textures than replay ids; later ones are not recorded.", 1);
    return;
  }
  // An id is the index into registered, so ids follow the order of registration.
  registered.push_back(TextureRegistration{kind, name, texture});
  // Registering the same texture pointer again points it at the new id; the old slot stays where
  // it is.
  textureIds[texture] = static_cast<int>(registered.size()) - 1;
  // While recording, the registration goes into the stream at once, so playback's list grows in
  // the same order and gets the same ids.
  if (state == kRecording) writeNamedRecord(kReplayRegisterTexture, kind, name);
}

void Recorder::unregisterTexture(SDL_Texture* texture) {
  TRACE("Recorder::unregisterTexture");
  auto it = textureIds.find(texture);
  if (it == textureIds.end()) return;
  // The slot keeps its place with a null texture, so the ids after it do not shift.
  registered[static_cast<size_t>(it->second)].texture = nullptr;
  textureIds.erase(it);
}

int Recorder::textureId(SDL_Texture* texture) const {
  auto it = textureIds.find(texture);
  return it == textureIds.end() ? -1 : it->second;
}

// A registration is the opcode, the kind byte and the name; a sound the opcode, the loop count and the name.
void Recorder::writeNamedRecord(uint8_t opcode, int head, const std::string& name) {
  record[0] = opcode;
  int n = 1;
  // A texture kind takes one byte; a sound's loop count takes a 16-bit value.
  if (opcode == kReplayRegisterTexture) record[n++] = static_cast<unsigned char>(head);
  else n += writeShort(n, head);
  n += writeString(n, name);
  writeRecord(n);
}

void Recorder::recordSound(const std::string& name, int loops) {
  if (state != kRecording || name.size() > kLongestRegisteredName) return;
  writeNamedRecord(kReplaySound, loops, name);
}

void Recorder::recordMusicStart(const std::string& themeName, int first, int second) {
  if (state != kRecording || themeName.size() > kLongestRegisteredName) return;
  record[0] = kReplayMusicStart;
  // The record is the opcode, two 16-bit values, then the name's length and bytes.
  int n = 1 + writeShort(1, first);
  n += writeShort(n, second);
  n += writeString(n, themeName);
  writeRecord(n);
}

void Recorder::recordMusicFade(int first, int second) {
  if (state != kRecording) return;
  // Written under the fade-to opcode, which playback reads with both values.
  record[0] = kReplayMusicFadeTo;
  int n = 1 + writeShort(1, first);
  n += writeShort(n, second);
  writeRecord(n);
}

void Recorder::recordStopAllSounds() {
  if (state != kRecording) return;
  record[0] = kReplayStopAllSounds;
  writeRecord(1);
}

void Recorder::logCall(const std::string& line) {
  if (callLog) callLog->push_back(line);
}
