// Fuzzes the save-tree loader: any bytes load whole or are refused cleanly, alike from memory and a file, and re-save exactly.
#include "core/Storage.h"
#include "core/StorageReader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// No file is written: the file reader runs over the input through fmemopen.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Storage fromMemory;
  bool loaded = fromMemory.loadFromMemory(data, size, "fuzz input");

  // The same bytes through the file reader, in tiny blocks so that every text crosses a refill.
  if (size > 0) {
    FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (f) {
      Storage fromFile;
      bool fileLoaded;
      {
        StorageReader reader(f, nullptr, 16);
        std::string header;
        reader.applyLimits(StorageLimits::save());
        fileLoaded = reader.readString(header) && reader.readNode(fromFile, 0) && reader.atEnd();
        fromFile.setHeader(header);
        // An accepted input is one tree to its last byte: nothing behind the root's end was left unread.
        if (fileLoaded && reader.position() != static_cast<int64_t>(size)) std::abort();
      }
      std::fclose(f);
      if (fileLoaded != loaded) std::abort();
      std::string a, b;
      if (loaded && (!fromMemory.saveToMemory(a) || !fromFile.saveToMemory(b) || a != b)) std::abort();
    }
  }

  if (loaded) {
    std::string first;
    if (!fromMemory.saveToMemory(first)) std::abort();
    Storage again;
    if (!again.loadFromMemory(first.data(), first.size(), "fuzz resave")) std::abort();
    std::string second;
    if (!again.saveToMemory(second) || second != first) std::abort();
  }
  return 0;
}
