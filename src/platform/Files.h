// Files by UTF-8 path: the operating system's open, folder creation, existence test, rename and removal.
#pragma once

#include <cstdio>
#include <string>

// Opens a file by UTF-8 path with a standard mode ("rb", "w+b", "a+"); null on failure.
FILE* fopenUtf8(const std::string& path, const char* mode);
// True when the folder was created; false when it exists already or cannot be made.
bool mkdirUtf8(const std::string& path);
// True when the file can be opened for reading.
bool fileExists(const std::string& path);
// Replaces the file at to with the one at from in one step; true on success.
bool renameFileUtf8(const std::string& from, const std::string& to);
// Deletes the file; true when it was removed.
bool removeFileUtf8(const std::string& path);
// Asks the system to put the written bytes of the open (already flushed) file on the disk.
bool syncFileToDisk(FILE* file);
