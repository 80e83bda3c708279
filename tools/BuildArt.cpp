// Pictures of the build.png page.
#include "Generators.h"
void drawBuildPage(AtlasBuilder& atlas) { Image w(8, 8); atlas.add("button-close", w); }
