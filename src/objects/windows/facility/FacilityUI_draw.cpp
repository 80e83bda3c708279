// The facility window's idle view: the operating-system box with the default choice and the install buttons,
// and the six hardware rows with their icons, summaries and task buttons.
#include "objects/windows/facility/FacilityUI.h"

#include <algorithm>

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/facility/Facility.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/windows/facility/FacilityUIText.h"

using namespace facility_window;

// Named, not anonymous: the unity build compiles this file together with others.
namespace facility_ui_idle {

// The icon of each row: atlas page and region.
struct RowIcon {
  const char* page;
  const char* region;
};
// One icon a row, indexed by row number, so the order must follow the facility's rows.
constexpr RowIcon kRowIcons[kFacilityRowCount] = {
    {"build.png", "cpu-die-small"},
    {"build.png", "gpu-3fan-0"},
    {"pack.png", "mining/fpgaA"},
    {"pack.png", "mining/asicC"},
    {"build.png", "hdd-shop"},
    {"pack.png", "mining/hvac-small"},
};

// Room the row buttons' group keeps beyond its two labels; the gap between the two buttons.
constexpr int kButtonGroupRoom = 60;
constexpr int kButtonGap = 10;
// The default-OS and install buttons stand this far apart.
constexpr int kChoiceGap = 2;
// The storage icon sits this far right and up of the well's centre.
constexpr SDL_Point kStorageIconShift{3, -5};
// The panel ends this far below the last row.
constexpr int kBelowLastRow = 19;

}  // namespace facility_ui_idle

using namespace facility_ui_idle;

// The button is sized from its label plus 20 pixels of width and 12 of height; e.g. a 60×14 label
// gives an 80×26 button at (x, y) and returns x + 80. The hover flag is cleared before drawing so
// an earlier frame's value cannot stick, and pointer records the widget only when ButtonDraw3D
// sets the flag.
int FacilityUI::drawWidget(ButtonDraw3D& buttons, int widget, int x, int y, CachedText* label, int& ops) {
  const int w = textWidth(label) + 20;
  const int h = textHeight(label) + 12;
  bool& hover = widgetHover[widget];
  hover = false;
  ops += buttons.draw(x, y, w, h, label, &hover);
  widgetRects[widget] = SDL_Rect{x, y, w, h};
  if (hover) pointer.widget = widget;
  return x + w;
}

int FacilityUI::draw() {
  TRACE("FacilityUI::draw");
  // Nothing draws without a company or a live facility; the task view puts only the facility's
  // name above the task.
  if (!company) return 0;
  ButtonDraw3D buttons(camera, panel, mouse.x, mouse.y);
  Facility* f = facility();
  if (!f) return 0;
  // taskNone picks the idle view; any other kind picks the task view.
  if (task.kind == taskNone) return drawIdle(buttons);
  const int y0 = panel.y + kMargin;
  int ops = drawTextAt(facilityName, panel.x + kMargin, y0);
  return ops + drawCurrentTask(buttons, y0 + textHeight(facilityName) + kMargin);
}

int FacilityUI::drawIdle(ButtonDraw3D& buttons) {
  const int y0 = panel.y + kMargin;
  int ops = drawTextAt(osHeading, panel.x + kMargin, y0);
  ops += drawTextAt(facilityName, panel.x + kMargin + textWidth(osHeading) + kInset, y0);
  const int renderWidth = camera ? camera->renderWidth : panel.w;
  // The width asked of expandIf covers heading, name, both margins and the inset, capped at the
  // render width less 32.
  expandIf(panel.w, std::min(textWidth(osHeading) + textWidth(facilityName) + 2 * kMargin + kInset, renderWidth - 32));
  ops += drawOSBox(buttons, y0);
  return ops;
}

int FacilityUI::drawOSBox(ButtonDraw3D& buttons, int y0) {
  int ops = 0;
  // The box starts just under the heading; its height, osBoxHeight, starts at kOSBoxStartHeight on
  // show and is grown at the end of this method.
  const SDL_Rect box{panel.x + kMargin, y0 + kGap + textHeight(osHeading), panel.w - 2 * kMargin, osBoxHeight};
  if (camera) ops += camera->renderCroppedBox(box, kBoxColour.r, kBoxColour.g, kBoxColour.b, kBoxColour.a) ? 1 : 0;
  int y = box.y + kMargin;
  ops += drawTextAt(whenPlacedLabel, box.x + kMargin, y + kSpacing);
  // The choice and install buttons share one column, just right of the wider of the two labels.
  const int choicesX = box.x + kMargin + kInset + std::max(textWidth(whenPlacedLabel), textWidth(requestLabel));
  // facility() is not null here: draw returned before reaching this otherwise.
  const int defaultOS = facility()->building.defaultOS;
  buttons.setBrownColor();
  int x = choicesX;
  struct Choice {
    int widget;
    int value;
    CachedText* label;
  };
  // Drawn as Linux, WinOS, None, while their values run 1, 2, 0.
  const Choice choices[3] = {{facilityWidgetDefaultLinux, defaultOSLinux, linuxText},
                             {facilityWidgetDefaultWinOS, defaultOSWinOS, winOSText},
                             {facilityWidgetDefaultNone, defaultOSNone, noneText}};
  int right = x;
  for (const Choice& choice : choices) {
    // The choice equal to the facility's defaultOS draws pressed.
    buttons.pressed = defaultOS == choice.value;
    right = drawWidget(buttons, choice.widget, x, y, choice.label, ops);
    // A pressed choice records no hover.
    if (buttons.pressed && pointer.widget == choice.widget) pointer.widget = facilityWidgetNone;
    x = right + kChoiceGap;
  }
  // pressed is cleared so the install buttons after the loop draw unpressed.
  buttons.pressed = false;
  int widest = right;
  // The next line starts one choice button's height (label height plus 12) and a spacing lower.
  y += textHeight(linuxText) + 12 + kSpacing;
  ops += drawTextAt(requestLabel, box.x + kMargin, y + kSpacing);
  buttons.setGreenColor();
  x = drawWidget(buttons, facilityWidgetInstallLinux, choicesX, y, installLinuxText, ops) + kChoiceGap;
  widest = std::max(widest, drawWidget(buttons, facilityWidgetInstallWinOS, x, y, installWinOSText, ops));
  y += textHeight(installLinuxText) + 12 + kMargin;
  // widest is an absolute x, so panel.x is taken off; e.g. panel.x 100 and widest 500 ask for 500
  // + 32 − 100 = 432.
  expandIf(panel.w, widest + 2 * kMargin - panel.x);
  // The box height is asked to cover both button lines down to y.
  expandIf(osBoxHeight, y - box.y);
  return ops + drawRows(buttons, y);
}

int FacilityUI::drawRows(ButtonDraw3D& buttons, int y) {
  int ops = 0;
  const int headingY = y + kMargin;
  ops += drawTextAt(setUpHeading, panel.x + kMargin, headingY);
  const int boxTop = headingY + textHeight(setUpHeading) + kGap;
  const SDL_Rect box{panel.x + kMargin, boxTop, panel.w - 2 * kMargin,
                     (panel.y + panel.h - kMargin) - (headingY + textHeight(setUpHeading))};
  if (camera) ops += camera->renderCroppedBox(box, kBoxColour.r, kBoxColour.g, kBoxColour.b, kBoxColour.a) ? 1 : 0;
  // Room kept for the two buttons: the wider pair of labels plus kButtonGroupRoom; e.g. 90 + 100
  // against 80 + 95 gives 190 + 60 = 250.
  const int group = std::max(textWidth(setTargetText) + textWidth(overclockText), textWidth(startUpText) + textWidth(shutDownText)) +
                    kButtonGroupRoom;
  const int buttonHeight = textHeight(setTargetText) + 12;
  const int renderWidth = camera ? camera->renderWidth : panel.w;
  buttons.setGreenColor();
  int rowY = box.y + kGap;
  // Rows stand kRowPitch (53) apart with height 50, leaving 3 pixels between them.
  for (int r = 0; r < kFacilityRowCount; r++, rowY += kRowPitch) {
    // The band begins 76 pixels in, past the well (3 + 70 + 3), and ends 3 before the box's right
    // edge: 76 + (w − 79) = w − 3.
    const SDL_Rect band{box.x + 76, rowY, box.w - 79, kRowHeight};
    const SDL_Rect well{box.x + kGap, rowY, kIconWellWidth, kRowHeight};
    if (camera) {
      ops += camera->renderCroppedBox(band, kRowColour.r, kRowColour.g, kRowColour.b, kRowColour.a) ? 1 : 0;
      ops += camera->renderCroppedBox(well, kIconWellColour.r, kIconWellColour.g, kIconWellColour.b, kIconWellColour.a) ? 1 : 0;
    }
    if (AtlasImage* icon = assets ? assets->getAtlasImage(kRowIcons[r].page, kRowIcons[r].region) : nullptr) {
      const SDL_Point shift = r == facilityRowStorage ? kStorageIconShift : SDL_Point{0, 0};
      const SDL_Rect source{icon->x, icon->y, icon->w, icon->h};
      // The icon's centre is placed 35 pixels right of the box and at the row's middle, moved by
      // kStorageIconShift on the storage row.
      const SDL_Rect target{box.x + 35 - icon->w / 2 + shift.x, rowY + kRowHeight / 2 - icon->h / 2 + shift.y, icon->w, icon->h};
      if (icon->texture && camera) ops += camera->renderCropped(icon->texture, &source, &target) ? 1 : 0;
    }
    const int textX = box.x + kGap + kIconWellWidth + kInset;
    CachedText* title = collectionText(assets, "contextMenu", getFacilityRowName(r));
    ops += drawTextAt(title, textX, rowY + 1);
    int summaryRight = textX;
    // Without lineText the summary is skipped and summaryRight stays at textX.
    if (lineText) {
      lineText->setText(facilityRowSummary(rows[r]));
      ops += lineText->draw(textX, rowY + 1 + textHeight(title));
      summaryRight = textX + lineText->width;
    }
    // Rows isACrow picks get the power labels; the others get target and overclock.
    const bool ac = isACrow(r);
    CachedText* first = ac ? startUpText : setTargetText;
    CachedText* second = ac ? shutDownText : overclockText;
    // Every row's first button starts group pixels left of the box's right edge.
    const int firstX = box.x + box.w - group;
    const int buttonY = rowY + kRowHeight / 2 - buttonHeight / 2;
    firstHover[r] = false;
    ops += buttons.draw(firstX, buttonY, textWidth(first) + 20, buttonHeight, first, &firstHover[r]);
    firstButtons[r] = SDL_Rect{firstX, buttonY, textWidth(first) + 20, buttonHeight};
    // Rows drawn later overwrite pointer, so the last hovered button is the one recorded.
    if (firstHover[r]) {
      pointer.widget = facilityWidgetRowFirst;
      pointer.row = r;
    }
    // The storage row has no second button, so its secondButtons rectangle stays empty and no
    // second-button hover can be recorded for it.
    if (r != facilityRowStorage) {
      const int secondX = firstX + textWidth(first) + 20 + kButtonGap;
      secondHover[r] = false;
      ops += buttons.draw(secondX, buttonY, textWidth(second) + 20, buttonHeight, second, &secondHover[r]);
      secondButtons[r] = SDL_Rect{secondX, buttonY, textWidth(second) + 20, buttonHeight};
      if (secondHover[r]) {
        pointer.widget = facilityWidgetRowSecond;
        pointer.row = r;
      }
    }
    // When the summary comes within kInset of the first button, the panel is asked to widen by the
    // overlap, capped at the render width less 64; e.g. summaryRight 400 and firstX 395 give 400 +
    // 10 − 395 = 15.
    const int excess = summaryRight + kInset - firstX;
    if (excess > 0) expandIf(panel.w, std::min(panel.w + excess, renderWidth - 64));
  }
  // The loop has already stepped rowY one pitch past the last row, so that pitch is taken back
  // before adding the row height.
  const int lastBottom = rowY - kRowPitch + kRowHeight;
  expandIf(panel.h, lastBottom + kBelowLastRow - panel.y);
  return ops;
}
