// Fuzzes the atlas description and translation file readers: any bytes parse or are refused without a crash.
#include "core/Translator.h"
#include "core/gfx/ImageManager.h"

#include <cstdint>
#include <cstdio>

// Nothing is written to disk: both readers run over the input through fmemopen.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  if (FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "r")) {
    ImageManager images;
    images.loadAtlasStream(f);
    std::fclose(f);
  }
  if (FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "rb")) {
    Translator t;
    t.languageCode = "pl";
    t.readLanguageStream(f);
    std::fclose(f);
    t.setPluralRule();
    t.lookupPlural(3, "", "# a", "# b");
  }
  return 0;
}
