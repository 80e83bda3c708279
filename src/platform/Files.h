// Files by UTF-8 path: the operating system's open, folder creation, existence test, rename and removal,
// and the one bounded way every reader opens an input file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// Opens a file by UTF-8 path with a standard mode ("rb", "w+b", "a+"); null on failure. Only regular
// files are opened, and the open never waits: a folder, pipe or device in the file's place fails at once
// (errno EISDIR or ENXIO). Readers of input files use openRegularFile, which also bounds the size.
FILE* fopenUtf8(const std::string& path, const char* mode);
// The same, but never through a link: when the file named by path is a symbolic link (a reparse point on
// Windows) the open fails (errno ELOOP) instead of reaching what it leads to.
FILE* fopenNoLinkUtf8(const std::string& path, const char* mode);
// True when path itself is a symbolic link (or a reparse point), whatever it leads to; false when it is
// anything else or nothing.
bool isLinkUtf8(const std::string& path);
// True when the folder was created; false when it exists already or cannot be made.
bool mkdirUtf8(const std::string& path);
// True when a regular file is there and can be opened for reading (never blocks on a pipe or device).
bool fileExists(const std::string& path);
// Replaces the file at to with the one at from in one step; true on success.
bool renameFileUtf8(const std::string& from, const std::string& to);
// Deletes the file; true when it was removed.
bool removeFileUtf8(const std::string& path);
// Asks the system to put the written bytes of the open (already flushed) file on the disk.
bool syncFileToDisk(FILE* file);

// Why openRegularFile or readRegularFile gave nothing.
enum class FileRefusal {
  None,
  Missing,     // no such file, or it cannot be opened (errno tells)
  NotRegular,  // a folder, pipe, device or socket
  TooLarge,    // more bytes than the reader allows
  ReadFailed,  // opened, but reading it failed part way
};

// A short text for the log: "missing or unreadable (No such file or directory)", "not a regular file", ...
std::string describeRefusal(FileRefusal why, int error = 0);

// Opens an input file for reading ("rb" or "r") only when it is a regular file of at most maxBytes bytes.
// The test is made on the open handle (a link is judged by what it leads to), and the open never waits
// for a writer, so a pipe, folder or device in the file's place is refused at once. On failure returns
// null and, when asked, says why (with the errno of a failed open in error). size receives the file's
// size at opening; a reader that trusts it for an allocation still stops at what it actually reads.
FILE* openRegularFile(const std::string& path, const char* mode, int64_t maxBytes, FileRefusal* why = nullptr,
                      int64_t* size = nullptr, int* error = nullptr);
// Reads a whole regular file of at most maxBytes bytes into out (replacing it); false with the reason
// otherwise, out then empty. A file that grows past the limit while being read is refused too.
bool readRegularFile(const std::string& path, int64_t maxBytes, std::string& out, FileRefusal* why = nullptr,
                     int* error = nullptr);

// The size limits of the readers, each fit for what its files hold.
namespace fileLimits {
constexpr int64_t kKiB = 1024;
constexpr int64_t kMiB = 1024 * kKiB;
constexpr int64_t kFont = 64 * kMiB;         // the largest shipped font collection is about 20 MB
constexpr int64_t kSettings = 4 * kMiB;      // a few hundred values
constexpr int64_t kSave = 1024 * kMiB;       // a large company saves some tens of MB
constexpr int64_t kSaveHeader = 64 * kKiB;   // the header read to label a save slot
constexpr int64_t kModList = 256 * kKiB;     // one folder name a line
constexpr int64_t kModFile = 2 * kMiB;       // a mod's commands or item attributes
constexpr int64_t kTranslation = 16 * kMiB;  // a whole language
constexpr int64_t kNameList = 2 * kMiB;      // names, one a line
constexpr int64_t kAtlas = 16 * kMiB;        // atlas regions of the picture pages
constexpr int64_t kCsv = 64 * kMiB;          // price histories
constexpr int64_t kImage = 256 * kMiB;       // a picture page or a mod's picture
constexpr int64_t kSound = 256 * kMiB;       // a sound or song
constexpr int64_t kSmallText = 1 * kMiB;     // a one-value file (an id, a flag)
constexpr int64_t kReplay = 8000LL * 16 * 65535;  // the longest recording the largest replay size setting lets be written
}  // namespace fileLimits
