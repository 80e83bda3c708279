// Context menu texts: the title and the measuring of entries through the text collection.
#include "objects/widgets/ContextMenu.h"

#include "core/Trace.h"

void ContextMenu::deleteTitle(CachedText* text) { (void)text; }

void ContextMenu::makeTitle(CachedTextCollection* collection) { (void)collection; }

void ContextMenu::setTitleText(const std::string& text) { (void)text; }

void ContextMenu::setTitle(CachedTextCollection* collection, const std::string& text) {
  TRACE("ContextMenu::setTitle");
  makeTitle(collection);
  setTitleText(text);
}

void ContextMenu::compute(CachedTextCollection* collection, int availableWidth, int availableHeight) {
  TRACE("ContextMenu::compute");
  texts = collection;
  dropDeadItem();
  int pictureHeight = -1;
  if (item) {
    pictureHeight = 68 * pictureScale;
    makeTitle(collection);
    setTitleText(itemName ? itemName(*item) : std::string());
  }
  MenuMeasures measures;
  measures.entries.resize(entries.size());
  computeFromMeasures(measures, pictureHeight, availableWidth, availableHeight);
}
