// Pictures of the people.png page.
#include "Generators.h"
void drawPeoplePage(AtlasBuilder& atlas) { Image w(8, 8); atlas.add("Male_Skin_01-00", w); }
