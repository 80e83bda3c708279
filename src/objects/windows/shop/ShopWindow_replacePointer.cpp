// ShopWindow::onReplacePointer, chooseForReplacement: the pointer over the hardware replacement page and its list clicks.
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/ManipulatedObject.h"
#include "objects/items/Item.h"
#include "objects/shop/HardwareReplacement.h"
#include "objects/shop/Shop.h"
#include "objects/widgets/MouseActionHints.h"
#include "objects/windows/shop/ShopWindow.h"

namespace {

// The note passed as translate's second argument for the texts on the replacement list.
const char* const kReplacePointerComment = "replacing hardware";

// The five options in the order of their rows.
enum ReplaceOption : int { optionGarage = 0, optionBuy = 1, optionBroken = 2, optionCurrent = 3, optionSell = 4 };

// Builds a fresh ReplacementContext from the host on every call and reruns
// updateHardwareReplacementInfo, so the info always reflects the choices and options as they are
// after the click that changed them.
void recount(HardwareReplacementInfo& info, WindowContext& context) {
  ReplacementContext run = context.host.replacementContext();
  updateHardwareReplacementInfo(info, run);
}

// Integer halves, so odd sizes round down: {10, 20, 31, 11} gives {10 + 15, 20 + 5} = {25, 25}.
SDL_Point centreOf(const SDL_Rect& rect) { return SDL_Point{rect.x + rect.w / 2, rect.y + rect.h / 2}; }

}  // namespace

// Shows the hints for a list item on hover; a left click makes it the item to replace and a right
// click makes it the replacement, each followed by a recount.
void ShopWindow::chooseForReplacement(Shop* shop, Item* item, int button, WindowContext& context) {
  TRACE("ShopWindow::chooseForReplacement");
  HardwareReplacementInfo& info = shop->replacement;
  // Any state other than 0 leaves the list inert: no hints and no choice.
  if (info.state != 0) return;
  MouseActionHints& hints = context.hints;
  hints.titlePart1 = item->name;
  hints.setVerb(hintLeftButton, translate("Remove this item", kReplacePointerComment));
  hints.setVerb(hintRightButton, translate("Replace with this item", kReplacePointerComment));
  // A hover without a click only shows the hints.
  if (button != hintLeftClick && button != hintRightClick) return;
  // Priced now, as a copy taken from the list would be: the count's cost and every copy bought carry it.
  priceNow(context.company, *item);
  if (button == hintLeftClick) info.itemToReplace = item;
  if (button == hintRightClick) info.replacement = item;
  // The recount runs even when only one of the two items has been chosen so far.
  recount(info, context);
}

// Handles the pointer on the replacement page and returns true on every path, so the event never
// falls through to anything behind the shop.
bool ShopWindow::onReplacePointer(Shop* shop, int button, WindowContext& context) {
  TRACE("ShopWindow::onReplacePointer");
  HardwareReplacementInfo& info = shop->replacement;
  MouseActionHints& hints = context.hints;
  AssetManager* assets = context.assets;
  // Resumes the game speed before closing, the same order onEscape uses in replace-hardware mode;
  // the sound is skipped when there are no assets.
  auto closeShop = [&] {
    context.host.resumeSpeed(resumeFromPause);
    if (assets) assets->playSoundWindowClose(false);
    shop->close();
  };
  // State 2 is the finished page: the else-if order lets at most one of its three buttons act per
  // event.
  if (info.state == 2) {
    if (info.replaceAnotherHovered) {
      hints.setVerb(hintLeftButton, translate("Replace another", "replacing hardware. shown when replacement is complete"));
      if (button == hintLeftClick) {
        if (assets) assets->playSoundButtonClick();
        replaceAnother(info);
      }
    } else if (info.softwareHovered) {
      hints.setVerb(hintLeftButton, translate("Software and mining"));
      hints.setDetails(hintLeftButton, translate("for the current facility"));
      if (button == hintLeftClick) {
        // The facility window plays its own opening sound.
        context.host.open({.window = windowFacility, .at = centreOf(replaceRects[replaceSoftwareButton])});
        closeShop();
      }
    } else if (info.doneHovered) {
      hints.addClose(hintLeftButton, false);
      if (button == hintLeftClick) closeShop();
    }
    return true;
  }
  // The first hovered option row takes the event and returns; the index follows the ReplaceOption
  // order.
  for (int option = 0; option < 5; option++) {
    if (!info.optionHovered[option]) continue;
    hints.addToggleSetting(hintLeftButton);
    if (button != hintLeftClick) return true;
    if (assets) assets->playSoundButtonClick();
    // By default a toggle recounts once an item to replace is chosen; the garage and buy toggles
    // recount only when both items are chosen.
    const bool bothChosen = info.itemToReplace && info.replacement;
    bool again = info.itemToReplace != nullptr;
    switch (option) {
      case optionGarage:
        info.useGarage = !info.useGarage;
        // Switching the garage off switches buying on, and the buy case does the reverse, so these
        // clicks never leave both off.
        if (!info.useGarage) info.buyIfNeeded = true;
        again = bothChosen;
        break;
      case optionBuy:
        info.buyIfNeeded = !info.buyIfNeeded;
        if (!info.buyIfNeeded) info.useGarage = true;
        again = bothChosen;
        break;
      case optionBroken:
        info.onlyBroken = !info.onlyBroken;
        break;
      case optionCurrent:
        info.allFacilities = !info.allFacilities;
        break;
      default:
        info.sellReplaced = !info.sellReplaced;
        break;
    }
    if (again) recount(info, context);
    return true;
  }
  // A non-empty refusal from getReplaceItemError blocks the start and is shown with the event's
  // button instead.
  if (hoverOf(*shop).replaceAllHovered) {
    hints.setVerb(hintLeftButton, translate("Replace all", "replacing hardware, imperative."));
    const std::string refusal = getReplaceItemError(info);
    if (!refusal.empty()) {
      hints.set(refusal, button);
      return true;
    }
    if (button == hintLeftClick) {
      if (assets) assets->playSoundButtonMajor();
      ReplacementContext run = context.host.replacementContext();
      // Starts the replacement with a context taken at the moment of the click.
      startReplacement(info, run);
    }
  }
  return true;
}
