// Files by UTF-8 path: the operating system's open, folder creation and existence test.
#pragma once

#include <cstdio>
#include <string>

// Opens a file by UTF-8 path with a standard mode ("rb", "w+b", "a+"); null on failure.
FILE* fopenUtf8(const std::string& path, const char* mode);
// True when the folder was created; false when it exists already or cannot be made.
bool mkdirUtf8(const std::string& path);
// True when the file can be opened for reading.
bool fileExists(const std::string& path);
