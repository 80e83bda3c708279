// The software screen's panel in front (Software::drawInFront, World::drawSoftwareUI before): dimming, zoom, title
// bar, the single PC's status line, the page choice and "Add storage".
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/items/Item.h"
#include "objects/software/Software.h"
#include "objects/software/SoftwareDraw.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/widgets/RectDraw.h"

namespace {

// Dimming of the World view behind the screen.
constexpr int kSoftwareDim = 180;

}  // namespace

// An active LinuxOS or WinOS system decides the text before the state is looked at. Otherwise the
// no-drive and no-boot-system states have their own messages, and any other state falls through to
// the generic "no operating system" line.
std::string softwareStatusLine(const std::string& activeOS, int state) {
  if (activeOS == "LinuxOS") return translate("Operating system: LinuxOS", "Linux Operating System.");
  if (activeOS == "WinOS") return translate("Operating system: WinOS");
  if (state == osStateNoDrive)
    return translate("No storage device. Please insert a HDD or SSD to install an operating system.");
  if (state == osStateNoBootSystem)
    return translate("Multiple storage devices detected. Default boot device has no operating system.");
  return translate("No operating system. Please install an operating system to access mining options.",
                   "NONE = no operating system installed.");
}

// The pages are tried in a fixed priority: error text, set-all help, an install in progress, add
// storage, OS choice, then the grid. The install and add-storage pages need exactly one computer,
// so a single PC with an installing drive shows the install page even while installTarget is set.
SoftwarePage chooseSoftwarePage(const Software& screen) {
  if (!screen.getErrorString().empty()) return softwarePageError;
  if (screen.setAllHelpShown) return softwarePageSetAllHelp;
  const bool single = screen.getComputers().size() == 1;
  if (single && screen.getComputers().front()->installingDrive) return softwarePageInstall;
  if (single && screen.getComputers().front()->state == osStateNoDrive) return softwarePageAddStorage;
  if (screen.installTarget.isSet()) return softwarePageOSChoice;
  return softwarePageGrid;
}

// Returns the number of draw operations. The shaded background and the zoomed panel are drawn
// every frame, and everything else only once the zoom animation has finished.
int Software::drawInFront(Camera* view, SDL_Point pointer, float dt, WindowContext& context) {
  TRACE("Software::drawInFront");
  if (!view || !isOpen()) return 0;
  int ops = dimBehindWindow(view, context.assets, kSoftwareDim);
  resetMouse();
  setup(view->renderWidth, view->renderHeight);
  SDL_Rect zoomed = panel;
  updateZoomAnimation(zoom, zoomed, dt);
  ops += fillRect(*view, zoomed, kSoftwarePanelColour);
  if (!zoom.finished()) return ops;

  const SDL_Rect& p = panel;
  // The title bar is inset 2 px on each side and is 41 px tall; the title is centred vertically at
  // 22 px below the panel top.
  ops += fillRect(*view, {p.x + 2, p.y + 2, p.w - 4, 41}, kSoftwareTitleBarColour);
  if (title) ops += title->draw(p.x + 12, p.y + 22 - title->height / 2);
  Button& close = closeButton;
  // The close button is placed again each frame, 5 px in from the top-right corner, so it follows
  // changes to the panel's width.
  close.x = p.x + p.w - close.width - 5;
  close.y = p.y + 5;
  ops += close.draw(*view);

  // Content starts 48 px below the panel top and is pushed down by the status line when one is
  // drawn.
  int t = p.y + 48;
  bool statusPadded = false;
  BacklogEntry* install = nullptr;
  if (getComputers().size() == 1) {
    SoftwarePC& pc = *getComputers().front();
    // Cleared every frame before the status is read; chooseSoftwarePage picks the install page
    // only if installingDrive has been set again by then.
    pc.installingDrive = nullptr;
    if (pc.item && pc.item->type() && pc.item->type()->subtype == stPC) {
      const std::string active = pc.getActiveOS(&install);
      CachedTextCollection* silver = context.assets ? context.assets->getCachedTexts("thin16silver", true) : nullptr;
      if (CachedText* line = silver ? silver->get(softwareStatusLine(active, pc.state)) : nullptr) {
        ops += line->draw(p.x + 11, t);
        t += line->height;
      }
      // Padding (5 px) is added only when no working system is active. The same flag keeps mining
      // info off the grid page.
      statusPadded = active != "WinOS" && active != "LinuxOS";
      if (statusPadded) t += 5;
    }
  }

  // The content runs 5 px in from each side and ends 10 px above the panel bottom.
  SDL_Rect content{p.x + 5, t, p.w - 10, p.y + p.h - 10 - t};
  switch (chooseSoftwarePage(*this)) {
    case softwarePageError:
      ops += drawError(view, pointer, content, context);
      break;
    case softwarePageSetAllHelp:
      ops += drawSetAllHint(view, pointer, content, context);
      break;
    case softwarePageInstall:
      ops += fillRect(*view, content, kSoftwareContentColour);
      ops += drawOSinstall(view, pointer, getComputers().front()->installingDrive, content, install, context);
      break;
    case softwarePageAddStorage: {
      ops += fillRect(*view, content, kSoftwareContentColour);
      CachedTextCollection* big = context.assets ? context.assets->getCachedTexts("twentyone1", true) : nullptr;
      CachedText* label = big ? big->get(translate("Add storage (HDD/SSD)")) : nullptr;
      // The add-storage button is the label's width plus 60 px wide and 100 px tall. It is centred
      // horizontally, with its top 50 px above the content's centre.
      const int w = (label ? label->width : 0) + 60;
      ButtonDraw3D button(view, content, pointer.x, pointer.y);
      ops += button.draw(content.x + content.w / 2 - w / 2, content.y + content.h / 2 - 50, w, 100, label,
                         &buttonHover[swAddStorage]);
      break;
    }
    case softwarePageOSChoice:
      ops += fillRect(*view, content, kSoftwareContentColour);
      ops += drawOSselection(view, pointer, dt, content, context);
      break;
    case softwarePageGrid:
      if (!statusPadded) ops += drawMiningInfo(view, dt, content, context);
      ops += fillRect(*view, content, kSoftwareContentColour);
      ops += drawRigs(view, content, context);
      if (hoveredInfoKind != infoNone) ops += drawHint(view, context);
      break;
  }
  return ops;
}
