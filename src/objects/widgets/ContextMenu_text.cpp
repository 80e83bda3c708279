// Context menu texts: the title and the measuring of entries through the text collection.
#include "objects/widgets/ContextMenu.h"

#include "core/Trace.h"
#include "core/gfx/CachedText.h"

void ContextMenu::deleteTitle(CachedText* text) { delete text; }

// Makes the title text only once. When a title already exists, or the collection is missing or has
// no font, it does nothing, so titleText can stay null. The menu owns the released text.
void ContextMenu::makeTitle(CachedTextCollection* collection) {
  if (titleText || !collection || !collection->font) return;
  titleText = collection->newText().release();
}

// Wraps at kMenuWidth (272 pixels). Without a title text the words are dropped.
void ContextMenu::setTitleText(const std::string& text) {
  if (titleText) titleText->setTextWrapped(text, kMenuWidth);
}

void ContextMenu::setTitle(CachedTextCollection* collection, const std::string& text) {
  TRACE("ContextMenu::setTitle");
  makeTitle(collection);
  setTitleText(text);
}

// The words are kept in footer even when no text can be made. Without a font footerText is null,
// and compute() then reports no footer.
void ContextMenu::setFooter(CachedTextCollection* collection, const std::string& text) {
  TRACE("ContextMenu::setFooter");
  footer = text;
  footerText = collection && collection->font ? collection->get(text, kFooterWidth) : nullptr;
}

void ContextMenu::compute(CachedTextCollection* collection, int availableWidth, int availableHeight) {
  TRACE("ContextMenu::compute");
  texts = collection;
  // Runs before item is read, so an item whose token has died is dropped rather than dereferenced.
  dropDeadItem();
  int pictureHeight = -1;
  if (item) {
    // With the default scale of 4 this is 272 pixels.
    pictureHeight = 68 * pictureScale;
    makeTitle(collection);
    setTitleText(itemName ? itemName(*item) : std::string());
  }
  const bool canMeasure = collection && collection->font;
  MenuMeasures measures;
  if (canMeasure) {
    if (CachedText* mark = collection->get("* ")) measures.markWidth = mark->width;
  }
  measures.titleHeight = titleText ? titleText->height : 0;
  measures.hasFooter = footerText != nullptr;
  measures.footerHeight = footerText ? footerText->height : 0;
  // Adds one measure per entry, in the order of entries, so computeFromMeasures can index both
  // lists alike. Without a font every measure stays zero.
  for (const ContextMenuItem& entry : entries) {
    MenuEntryMeasure m;
    if (canMeasure) {
      if (CachedText* label = collection->get(entry.label)) {
        m.hasLabel = true;
        m.labelWidth = label->width;
        m.labelHeight = label->height;
      }
      if (!entry.sideText.empty()) {
        if (CachedText* side = collection->get("MMM " + entry.sideText)) m.sideWidth = side->width;
      }
    }
    measures.entries.push_back(m);
  }
  computeFromMeasures(measures, pictureHeight, availableWidth, availableHeight);
}
