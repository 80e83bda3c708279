// The News app: the game world's news entries with their pictures.
#include "objects/phone/Phone.h"

#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/company/GlobalState.h"

namespace {

// The title's distance below the display's top edge.
constexpr int kTitleY = 38;
// The box leaves this much of the display's width to the margins and the scroll bar.
constexpr int kBoxTrim = 24;
// The fill colour of each news entry's box.
constexpr SDL_Color kNewsBox{60, 75, 60, 255};

}  // namespace

// beginList gives the first entry's y inside the scrolled view, each drawNewsItem moves y past its
// entry, and endList receives the final y.
int Phone::drawScreenNews() {
  TRACE("Phone::drawScreenNews");
  if (!globalState || !camera) return 0;
  int count = 0;
  CachedText* title = collectionText("contextMenu", translate("News", "Phone application name. Keep it short."));
  const int titleHeight = title ? title->height : 0;
  if (title) count += title->draw(screenRect.x + screenRect.w / 2 - title->width / 2, screenRect.y + kTitleY);
  const SDL_Rect view = listView(screenRect.y + kTitleY + titleHeight + inset);
  int y = beginList(view);
  for (NewsItem& item : globalState->feed.news) count += drawNewsItem(item, y);
  count += endList(view, y, 5);
  return count;
}

int Phone::drawNewsItem(NewsItem& item, int& y) {
  TRACE("Phone::drawNewsItem");
  // The entry is marked read before the checks, so this happens even when it cannot be drawn.
  item.read = true;
  if (!globalState || !camera) return 0;
  const int wrap = screenRect.w - 2 * margin - kBoxTrim;
  CachedText* title = collectionText("twentyonesilver", item.title, wrap);
  CachedText* text = collectionText("thin16silver", item.text, wrap);
  CachedText* date = collectionText("thin12silver", GameTime(item.datum).asDateString());
  CachedText* age = ownedText(ageText, "thin", kOffWhite);
  if (!title || !text || !date || !age) return 0;
  // ageText is shared by all entries, so it is set again for each entry from the time since the
  // entry's datum.
  age->setText(sayTime(static_cast<int>(globalState->datum - item.datum)));
  const AtlasImage* picture = item.atlas.empty() ? nullptr : assets->getAtlasImage(item.atlas, item.image);
  const int pictureSpace = picture ? inset + picture->h + 3 : 0;
  // The height adds up the age, date, text and title, the picture with its space, seven insets and
  // 2 pixels.
  const int height = age->height + 7 * inset + date->height + text->height + title->height + pictureSpace + 2;
  const SDL_Rect box{screenRect.x + 5, y, screenRect.w - kBoxTrim, height};
  int count = 0;
  camera->renderCroppedBox(box, kNewsBox.r, kNewsBox.g, kNewsBox.b, 255);
  count++;
  if (picture) count += drawImageAt(picture, box.x + margin, y + 2 * inset);
  const int titleY = y + inset + pictureSpace;
  count += title->draw(box.x + margin, titleY);
  count += age->draw(box.x + margin, titleY + title->height + 2);
  // The text and the date are placed from the box's bottom up, so a picture pushes only the title
  // and age down.
  count += text->draw(box.x + margin, y + height - 4 * inset - date->height - text->height);
  count += date->draw(box.x + margin, y + height - date->height - inset);
  // Moves y past this box plus one inset, to where the next entry begins.
  y += inset + height;
  return count;
}
