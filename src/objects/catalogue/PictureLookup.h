// How the catalogue finds its pictures: a closure from (atlas page, region name) to the region's record.
#pragma once

#include <functional>
#include <string>

#include "objects/catalogue/Object.h"

// Returns the region of the page with its rectangle, or a zero rectangle when the page lacks it.
// The returned record carries the page and region names in either case.
using PictureLookup = std::function<ImageRef(const std::string& page, const std::string& region)>;

// A lookup that knows no regions: every picture comes back named but empty.
PictureLookup namesOnlyPictures();
