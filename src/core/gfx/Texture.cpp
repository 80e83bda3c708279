// Texture: loading an image file to the renderer, pixel queries, and the frozen and grayscale copies.
#include "core/gfx/Texture.h"
#include "core/gfx/FileStream.h"
#include "platform/Files.h"

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "core/gfx/Recorder.h"

#include <SDL_image.h>

#include <algorithm>
#include <functional>
#include <vector>

// A given decoded surface is used and the file is not read. Without keepSurface the surface is
// freed after the upload, so getPixel decodes the file again later. A failed upload is logged,
// texture stays null and the object still exists.
Texture::Texture(SDL_Renderer* renderer, const std::string& path_, bool keepSurface, SDL_Surface* decoded)
    : path(path_) {
  TRACE("Texture::Texture");
  surface = decoded ? decoded : getSurface();
  if (surface) {
    texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (!keepSurface) {
      SDL_FreeSurface(surface);
      surface = nullptr;
    }
    if (!texture) {
      gAppLog << "ERROR: Cannot create texture: " << SDL_GetError();
      gAppLog.commitLine();
    }
  } else {
    gAppLog << "ERROR: cannot load image into surface: " << path;
    gAppLog.commitLine();
  }
}

Texture::~Texture() {
  TRACE("Texture::~Texture");
  // Each of the three textures is unregistered from the recorder before it is destroyed.
  for (SDL_Texture* t : {texture, grayscaleTexture, frozenTexture}) {
    if (!t) continue;
    gRecorder.unregisterTexture(t);
    SDL_DestroyTexture(t);
  }
  if (surface) SDL_FreeSurface(surface);
}

SDL_Surface* Texture::getSurface() {
  TRACE("Texture::getSurface");
  SDL_RWops* stream = openFileStream(path, fileLimits::kImage);
  // The second argument makes SDL_image close the stream itself, whether decoding succeeds or not.
  SDL_Surface* s = stream ? IMG_Load_RW(stream, 1) : nullptr;
  if (!s) {
    gAppLog << "ERROR: Cannot load image. tex: " << path << ", error: " << SDL_GetError();
    gAppLog.commitLine();
  }
  return s;
}

void Texture::querySize() {
  // The size is cached once found; while the texture is null or the query fails, width stays -1
  // and every call queries again.
  if (width != -1) return;
  int w = 0, h = 0;
  if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0) {
    width = w;
    height = h;
  }
}

int Texture::getWidth() {
  querySize();
  return width;
}

int Texture::getHeight() {
  querySize();
  // A texture whose image failed keeps width -1; its height reads -1 too.
  return height;
}

bool Texture::getPixel(int x, int y, unsigned char out[4]) {
  TRACE("Texture::getPixel");
  if (x < 0 || y < 0) return false;
  // Bounds come from the texture's size, so a texture that failed (width -1) rejects every pixel.
  if (x >= getWidth() || y >= getHeight()) return false;
  // The decoded surface is kept after the first read, so later calls skip decoding.
  if (!surface) {
    surface = getSurface();
    if (!surface) return false;
  }
  SDL_LockSurface(surface);
  const int bpp = surface->format->BytesPerPixel;
  const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * bpp;
  Uint32 value = 0;
  switch (bpp) {
    case 1: value = *p; break;
    case 2: value = *reinterpret_cast<const Uint16*>(p); break;
    // Three-byte pixels are assembled byte by byte in the platform's byte order, as no 24-bit
    // integer can be read directly.
    case 3:
      value = SDL_BYTEORDER == SDL_BIG_ENDIAN ? (Uint32(p[0]) << 16 | Uint32(p[1]) << 8 | p[2])
                                              : (Uint32(p[0]) | Uint32(p[1]) << 8 | Uint32(p[2]) << 16);
      break;
    default: value = *reinterpret_cast<const Uint32*>(p); break;
  }
  SDL_UnlockSurface(surface);
  SDL_GetRGBA(value, surface->format, &out[0], &out[1], &out[2], &out[3]);
  return true;
}

namespace {
// Clamping to 0–255 before the cast keeps the float-to-byte conversion defined.
unsigned char clampByte(float v) { return static_cast<unsigned char>(std::clamp(v, 0.0f, 255.0f)); }

// Decodes the file, converts to ARGB8888, runs the per-pixel rule, uploads as a blended static texture.
SDL_Texture* makeCopy(Texture& t, SDL_Renderer* renderer, const std::function<void(Uint8*, Uint8*, Uint8*)>& rule) {
  SDL_Surface* s = t.getSurface();
  if (!s) return nullptr;
  // ARGB8888 makes each pixel one Uint32 with alpha in the top byte; the rule changes only red,
  // green and blue, so alpha passes through.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!argb) return nullptr;
  const int w = argb->w, h = argb->h;
  std::vector<Uint32> pixels(size_t(w) * size_t(h));
  SDL_LockSurface(argb);
  for (int y = 0; y < h; ++y) {
    // Source rows are stepped by pitch, which may exceed w*4, while the output buffer is packed at
    // w*4 bytes a row.
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < w; ++x) {
      Uint32 px = row[x];
      Uint8 a = Uint8(px >> 24), r = Uint8(px >> 16), g = Uint8(px >> 8), b = Uint8(px);
      rule(&r, &g, &b);
      pixels[size_t(y) * size_t(w) + size_t(x)] = Uint32(a) << 24 | Uint32(r) << 16 | Uint32(g) << 8 | b;
    }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!tex) return nullptr;
  SDL_UpdateTexture(tex, nullptr, pixels.data(), w * 4);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  return tex;
}
}  // namespace

// Worked example: 128,128,128 gives l = 116, then outputs 104, 200 and 282 clamped to 255.
void frozenPixel(unsigned char r, unsigned char g, unsigned char b, unsigned char out[3]) {
  float l = 0.21f * r + 0.72f * g + 0.07f * b - 12.0f;
  int li = static_cast<int>(l);
  out[0] = clampByte(2.0f * (l - 128.0f) + 128.0f);
  out[1] = clampByte(2.0f * float((li + 48) - 128) + 128.0f);
  out[2] = clampByte(2.0f * float((li + 89) - 128) + 128.0f);
}

unsigned char grayscalePixel(unsigned char r, unsigned char g, unsigned char b, bool luminosityWeights) {
  // Both weight sets sum to 1, so white stays 255 and black stays 0.
  float y = luminosityWeights ? 0.21f * r + 0.72f * g + 0.07f * b : 0.299f * r + 0.587f * g + 0.114f * b;
  return clampByte(y);
}

SDL_Texture* Texture::frozen(SDL_Renderer* renderer) {
  TRACE("Texture::frozen");
  // Only a non-null copy is cached; when makeCopy fails, the next call tries again.
  if (frozenTexture) return frozenTexture;
  frozenTexture = makeCopy(*this, renderer, [](Uint8* r, Uint8* g, Uint8* b) {
    unsigned char o[3];
    frozenPixel(*r, *g, *b, o);
    *r = o[0];
    *g = o[1];
    *b = o[2];
  });
  return frozenTexture;
}

SDL_Texture* Texture::grayscale(SDL_Renderer* renderer, bool luminosityWeights) {
  TRACE("Texture::grayscale");
  if (grayscaleTexture) return grayscaleTexture;
  grayscaleTexture = makeCopy(*this, renderer, [luminosityWeights](Uint8* r, Uint8* g, Uint8* b) {
    Uint8 y = grayscalePixel(*r, *g, *b, luminosityWeights);
    *r = *g = *b = y;
  });
  return grayscaleTexture;
}
