// The News app: the game world's news entries with their pictures.
#include "objects/phone/Phone.h"

#include "core/Trace.h"

int Phone::drawScreenNews() {
  TRACE("Phone::drawScreenNews");
  return 0;
}

int Phone::drawNewsItem(NewsItem&, int&) {
  TRACE("Phone::drawNewsItem");
  return 0;
}
