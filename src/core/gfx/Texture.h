// One image file as a renderer texture, with its optional pixel surface and lazily made frozen and grayscale copies.
#pragma once

#include <SDL.h>

#include <string>

class Texture {
public:
  // Decodes the file at path, or takes over the already decoded image when one is given (it then owns it).
  Texture(SDL_Renderer* renderer, const std::string& path, bool keepSurface, SDL_Surface* decoded = nullptr);
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Decodes the image file anew; the caller owns the result (none on failure, logged).
  SDL_Surface* getSurface();
  int getWidth();
  int getHeight();
  // Colour of one pixel as red, green, blue, alpha; false outside the image or when it cannot be decoded.
  bool getPixel(int x, int y, unsigned char out[4]);
  // Blue-tinted copy ("frozen" look), made on the first call.
  SDL_Texture* frozen(SDL_Renderer* renderer);
  // Grayscale copy, made on the first call; later calls return it whatever their flag.
  SDL_Texture* grayscale(SDL_Renderer* renderer, bool luminosityWeights);

  int width = -1;
  int height = -1;
  SDL_Texture* grayscaleTexture = nullptr;
  SDL_Texture* texture = nullptr;
  SDL_Texture* frozenTexture = nullptr;
  SDL_Surface* surface = nullptr;
  std::string path;

private:
  void querySize();
};

// The per-pixel rules of the two copies (exposed for tests).
void frozenPixel(unsigned char r, unsigned char g, unsigned char b, unsigned char out[3]);
unsigned char grayscalePixel(unsigned char r, unsigned char g, unsigned char b, bool luminosityWeights);
