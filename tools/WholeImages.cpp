// Whole images under gfx/.
#include "Generators.h"
void writeWholeImages(GenContext&) {}
void writeCursors(GenContext&) {}
