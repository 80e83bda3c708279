// The phone's home screen: app icons with their labels and badges, and the tip box.
#include "objects/phone/Phone.h"

#include <algorithm>

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/InterfaceHelpers.h"
#include "objects/company/GlobalState.h"
#include "objects/widgets/ButtonDraw3D.h"

namespace {

// The apps of the home screen, by screen id.
struct HomeApp {
  // name is the untranslated app name, comment is its note for translate, and icon is the picture
  // name under "phone/".
  const char* name;
  const char* comment;
  const char* icon;
};
const char* const kAppComment = "Phone application name. Keep it short.";
// The loop uses each entry's index as its screen id for badgeCount and hoveredApp, so the order
// must follow those ids.
const HomeApp kApps[] = {
    {"eBank", kAppComment, "appBank"},
    {"xoGame", kAppComment, "appXO"},
    {"News", kAppComment, "appNews"},
    {"Messages", kAppComment, "appIM"},
    {"Expenses", "Phone application name. Keep it short. Alternatives: Bills, Costs", "appBills"},
    {"Alerts", kAppComment, "appAlerts"},
};
// The loop reads kApps[0] to kApps[kAppCount - 1], so this count must match the table.
constexpr int kAppCount = 6;
constexpr int kIconSize = 88;
constexpr int kIconsPerRow = 3;
constexpr int kFirstRowY = 50;
// A hovered icon sinks this far; a wrapped label drops this far when it is lower than one line.
constexpr int kHoverDrop = 2;
constexpr int kWrappedLabelDrop = 5;

}  // namespace

// Without globalState, only Alerts can show a badge. Expenses shows 1 while last month is unpaid.
int Phone::badgeCount(int app) const {
  if (!globalState) return app == screenAlerts ? alertCount : 0;
  switch (app) {
    case screenNews: return globalState->getUnreadNewsCount();
    case screenContacts: return globalState->getTotalUnread();
    case screenBills: return globalState->finance.lastMonthPaid ? 0 : 1;
    case screenAlerts: return alertCount;
    default: return 0;
  }
}

void Phone::nextTip() {
  TRACE("Phone::nextTip");
  // The index wraps around; with zero tips or one tip it stays unchanged.
  if (tips.size() > 1) tipIndex = (tipIndex + 1) % static_cast<int>(tips.size());
}

int Phone::drawScreenHome() {
  TRACE("Phone::drawScreenHome");
  if (!camera || !assets) return 0;
  int count = 0;
  const SDL_Point mouse{mouseX, mouseY};
  // Three icons leave four equal gaps: two at the edges and two between. For example, a width of
  // 300 gives (300 - 264) / 4 = 9.
  const int gap = (screenRect.w - kIconsPerRow * kIconSize) / 4;
  int rowY = screenRect.y + kFirstRowY;
  int nextRowY = rowY;
  for (int app = 0; app < kAppCount; app++) {
    const int column = app % kIconsPerRow;
    // A new row starts below the tallest icon-and-label of the previous row, plus one gap.
    if (column == 0 && app > 0) rowY = nextRowY;
    const int x = screenRect.x + gap + column * (kIconSize + gap);
    const SDL_Rect icon{x, rowY, kIconSize, kIconSize};
    const bool hovered = SDL_PointInRect(&mouse, &icon);
    if (hovered) hoveredApp = app;
    // drawnApps keeps each icon's rectangle for the click handling.
    drawnApps[app] = icon;
    count += drawImageAt(assets->getAtlasImage("pack.png", std::string("phone/") + kApps[app].icon), x,
                         rowY + (hovered ? kHoverDrop : 0));
    const std::string name = translate(kApps[app].name, kApps[app].comment);
    CachedText* label = collectionText("thin16silver", name);
    int labelY = rowY + kIconSize + 1;
    // A label wider than the icon is redrawn in the smaller font, wrapped to the icon's width.
    if (label && label->width > kIconSize) {
      const int oneLine = label->height;
      if (CachedText* wrapped = collectionText("thin12silver", name, kIconSize)) {
        label = wrapped;
        if (wrapped->height < oneLine) labelY += kWrappedLabelDrop;
      }
    }
    const int labelHeight = label ? label->height : 0;
    if (label) count += label->draw(x + kIconSize / 2 - label->width / 2, labelY);
    nextRowY = std::max(nextRowY, rowY + kIconSize + 1 + labelHeight + gap);
    const int badge = badgeCount(app);
    // The badge pill sits at the icon's top-right corner.
    if (badge != 0) count += drawPill(x + kIconSize - 2, rowY + 2, camera, assets, badge);
  }
  // The tip box at the bottom of the display.
  CachedText* title = collectionText("contextMenu", translate("Random tip", "A random helpful tip shown to the player"));
  CachedText* next = collectionText("contextMenu", translate("Next", "Show next helpful tip to the player"));
  CachedText* tip = tips.empty() ? nullptr
                                 : collectionText("thin16silver", tips[static_cast<size_t>(tipIndex)], screenRect.w - 4 * margin);
  // With no tips or any missing text, the tip box is not drawn at all.
  if (!title || !next || !tip) return count;
  const int bottom = screenRect.y + screenRect.h;
  const int right = screenRect.x + screenRect.w;
  // The box height holds the title, the tip and the Next button, plus six insets of padding.
  const int height = tip->height + 6 * inset + next->height + title->height;
  const SDL_Rect box{screenRect.x + margin, bottom - margin - height, screenRect.w - 2 * margin, height};
  camera->renderCroppedBox(box, 50, 50, 50, 255);
  count++;
  count += title->draw(box.x + margin, box.y + inset);
  count += tip->draw(box.x + margin, box.y + title->height + 2 * inset);
  ButtonDraw3D painter(camera, screenRect, mouseX, mouseY);
  painter.setGreenColor();
  // Next sits at the box's bottom-right, padded by margin on each side and inset above and below.
  count += painter.draw(right - 4 * margin - next->width, bottom - 3 * inset - margin - next->height, next->width + 2 * margin,
                        next->height + 2 * inset, next, &nextTipHover);
  return count;
}
