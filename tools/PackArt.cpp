// Pictures of the pack.png page.
#include "Generators.h"
void drawPackPage(AtlasBuilder& atlas) { Image w(8, 8); fillRect(w, 0, 0, 8, 8, rgb(255, 255, 255)); atlas.add("whiteBox", w); }
