// SDL streams on the program's files, through the one bounded opening of regular files.
#include "core/gfx/FileStream.h"

#include "platform/Files.h"

SDL_RWops* openFileStream(const std::string& path, int64_t maxBytes) {
  FileRefusal why = FileRefusal::None;
  int error = 0;
  FILE* file = openRegularFile(path, "rb", maxBytes, &why, nullptr, &error);
  if (!file) {
    SDL_SetError("%s: %s", path.c_str(), describeRefusal(why, error).c_str());
    return nullptr;
  }
  SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
  if (!stream) std::fclose(file);
  return stream;
}
