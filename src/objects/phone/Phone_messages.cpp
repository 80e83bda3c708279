// The Messages app's contact list: one row per listed contact with its picture, name and unread note.
#include "objects/phone/Phone.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/ImageManager.h"
#include "core/gfx/InterfaceHelpers.h"
#include "objects/company/GlobalState.h"
#include "objects/story/PhoneContact.h"

namespace {

// The title's distance below the display's top edge.
constexpr int kTitleY = 40;
// Rows are this far apart.
constexpr int kRowGap = 4;
// The unread pill sits this far left of the row's right edge and this far below its top.
constexpr int kPillRight = 9;
constexpr int kPillDown = 14;
// The room the pill of one unread message takes left of that point, with a gap before it.
constexpr int kPillRoom = 40;

}  // namespace

int Phone::drawScreenContacts() {
  TRACE("Phone::drawScreenContacts");
  if (!globalState || !camera) return 0;
  int count = 0;
  const SDL_Point mouse{mouseX, mouseY};
  CachedText* title = collectionText("contextMenu", translate("Contacts", "list of contacts in a phone"));
  const int titleHeight = title ? title->height : 0;
  if (title) count += title->draw(screenRect.x + screenRect.w / 2 - title->width / 2, screenRect.y + kTitleY);
  int y = screenRect.y + kTitleY + titleHeight + spacing;
  for (const auto& owned : globalState->scenario.contacts) {
    PhoneContact* contact = owned.get();
    if (!contact->active) continue;
    AtlasImage* picture = assets ? assets->getAtlasImage(contact->atlas, contact->image) : nullptr;
    const int pictureWidth = picture ? picture->w : 0;
    const int pictureHeight = picture ? picture->h : 0;
    const SDL_Rect row{screenRect.x + margin, y, screenRect.w - 2 * margin, pictureHeight + 2 * inset};
    const bool over = SDL_PointInRect(&mouse, &row);
    if (over) hoveredContact = contact;
    drawnContacts[contact] = row;
    const Uint8 shade = over ? 100 : 60;
    camera->renderCroppedBox(row, shade, shade, shade, 255);
    count++;
    count += drawImageAt(picture, row.x + inset, row.y + inset);
    const int textX = row.x + inset + pictureWidth + margin;
    int nameHeight = 0;
    const int unread = contact->getNumberOfUnreadMessages();
    if (CachedText* name = appText(contactNameTexts, "twentyone", contact->name)) {
      // A name too long for the row is drawn smaller, so that it ends before the unread pill.
      const int room = row.x + row.w - (unread == 1 ? kPillRight + kPillRoom : inset) - textX;
      if (name->width > room && room > 0) {
        const float scale = static_cast<float>(room) / static_cast<float>(name->width);
        const int half = name->width / 2;
        count += name->drawScaled(textX - half + static_cast<int>(static_cast<float>(half) * scale), row.y + inset / 2, scale);
      } else {
        count += name->draw(textX, row.y + inset / 2);
      }
      nameHeight = name->height;
    }
    if (CachedText* note = appText(messageTexts, "thin16", translatePlural(unread, "# unread message", "# unread messages")))
      count += note->draw(textX, row.y + inset / 2 + nameHeight + 1);
    if (unread == 1 && assets) count += drawPill(row.x + row.w - kPillRight, row.y + kPillDown, camera, assets, 1);
    y = row.y + row.h + kRowGap;
  }
  return count;
}

CachedText* Phone::appText(std::unique_ptr<CachedTextCollection>& slot, const std::string& font, const std::string& text,
                           int wrapWidth) {
  if (!slot) {
    if (!assets || !camera) return nullptr;
    Font* loaded = assets->getFont(font);
    if (!loaded) return nullptr;
    slot = std::make_unique<CachedTextCollection>();
    slot->init(camera, loaded, kOffWhite, 0);
  }
  return slot->get(text, wrapWidth);
}
