// SDL streams on the program's files, opened the bounded way: regular files only, never blocking.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

// An SDL stream reading the file, or null (with SDL's error text saying why) when it is missing, not a
// regular file, or larger than maxBytes. The stream owns the file; SDL_RWclose (or a loader told to
// free it) closes it.
SDL_RWops* openFileStream(const std::string& path, int64_t maxBytes);
