// The autopilot window's life cycle and its two pages: the warning and the settings with their check boxes.
#include "objects/windows/autopilot/AutopilotUI.h"

#include <algorithm>

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/windows/WindowText.h"

namespace {

// This uses the same reserved height as the PanelPlacement default, with no lower bound on y.
const PanelPlacement kAutopilotPlacement{120};
// Between the text of a row and its box; between a header and its first row; between rows; between sections.
constexpr int kBoxTextGap = 6;
constexpr int kHeaderGap = 8;
constexpr int kRowGap = 4;
constexpr int kSectionGap = 20;
// The check box's inner fill stands this far inside its outline.
constexpr int kCheckInset = 3;
// The panel ends at least this far below the last row.
constexpr int kBottomRoom = 40;
// Room a row leaves right of its text when the panel widens for it.
constexpr int kRowRoom = 40;
constexpr SDL_Color kBandColour{51, 102, 136, 255};
constexpr SDL_Color kOutlineColour{200, 200, 200, 255};
constexpr SDL_Color kCheckColour{180, 180, 180, 255};

}  // namespace

// The hover flags start cleared, so hovered() reports widgetNone before the first draw.
AutopilotUI::AutopilotUI() {
  TRACE("AutopilotUI::AutopilotUI");
  resetMouse();
}

AutopilotUI::~AutopilotUI() = default;

void AutopilotUI::init(GlobalState* state, AssetManager* manager) {
  TRACE("AutopilotUI::init");
  initFrame(state, manager);
  // The texts are pinned so these pointers stay usable across frames. With a null manager all four
  // are null, and drawing skips them.
  titleText = keptText(manager, "twentyone1", translate("Autopilot settings"));
  warningText = keptText(manager, "thin16silver",
                         translate("These settings are meant for experienced players who know how to set up facilities with low dust and "
                                   "heat control that can run for months without maintenance.\n\nIf this is your first time playing "
                                   "the game, be very careful, as changing these might leave you confused regarding to what's going "
                                   "on and why some things are happening."),
                         kWarningWrap);
  knowText = keptText(manager, "contextMenu", translate("I know what I'm doing"));
  goBackText = keptText(manager, "contextMenu", translate("Go back", "go back to previous screen"));
}

void AutopilotUI::show(GlobalState* state, AssetManager* manager, AutopilotChoices* worldChoices, SDL_Point origin) {
  TRACE("AutopilotUI::show");
  choices = worldChoices;
  // init runs only while assets is still null, in practice on the first show. Later shows keep the
  // first texts and assets but take the new company.
  if (!assets) init(state, manager);
  company = state;
  if (manager) manager->playSoundWindowOpen();
  openFrame(origin, kPanelWidth, kPanelHeight);
  resetMouse();
}

void AutopilotUI::prepare(Camera* view, SDL_Point pointer, float seconds) {
  TRACE("AutopilotUI::prepare");
  prepareFrame(view, pointer, seconds, kAutopilotPlacement);
  // Clearing the flags each frame means they reflect only what this frame's draw finds.
  resetMouse();
}

bool AutopilotUI::close() {
  TRACE("AutopilotUI::close");
  hideFrame();
  resetMouse();
  return true;
}

void AutopilotUI::resetMouse() {
  goBackHovered = false;
  knowHovered = false;
  hoveredAlertKind = 0;
  hoveredAction = autopilotActionNone;
  phoneRowHovered = false;
  resetCloseButton();
}

// When several flags are set, the first match wins, in this order. A hoveredAlertKind of 0 means
// no row, which works because every kind in kAutopilotAlertRows is 1 to 9.
AutopilotUI::Widget AutopilotUI::hovered() const {
  if (closeButton.state != BUTTON_IDLE) return widgetClose;
  if (goBackHovered) return widgetGoBack;
  if (knowHovered) return widgetKnowWhatIDo;
  if (hoveredAlertKind != 0) return widgetAlertRow;
  if (hoveredAction != autopilotActionNone) return widgetAction;
  if (phoneRowHovered) return widgetPhoneRow;
  return widgetNone;
}

int AutopilotUI::draw() {
  TRACE("AutopilotUI::draw");
  int ops = drawText(titleText, panel.x + margin, panel.y + margin);
  const int top = panel.y + margin + heightOf(titleText) + margin;
  ButtonDraw3D buttons(camera, panel, mouse.x, mouse.y);
  if (warningPage) return ops + drawWarning(buttons, top);
  return ops + drawSettings(top);
}

int AutopilotUI::drawWarning(ButtonDraw3D& buttons, int top) {
  expandIf(panel.w, widthOf(warningText) + 2 * margin);
  int ops = drawText(warningText, panel.x + margin, top);
  const int y = top + heightOf(warningText) + margin;
  const int h = heightOf(knowText) + 2 * insetY;
  const int knowWidth = widthOf(knowText) + 2 * insetX;
  const int backWidth = widthOf(goBackText) + 40;
  expandIf(panel.w, margin + knowWidth + margin + backWidth + margin);
  buttons.setGreenColor();
  ops += buttons.draw(panel.x + margin, y, knowWidth, h, knowText, &knowHovered);
  ops += buttons.draw(panel.x + panel.w - margin - backWidth, y, backWidth, h, goBackText, &goBackHovered);
  // panel.h is measured from panel.y, so the panel ends one margin below the buttons. expandIf
  // never shrinks it while the window is open.
  expandIf(panel.h, y + h + margin - panel.y);
  return ops;
}

// The box is a square as tall as the text, at the band's left. The panel widens so the box, the
// gap, the text and kRowRoom fit. Example: h 18 and text width 300 need 18 + 40 + 6 + 300 = 364.
int AutopilotUI::drawCheckRow(CachedText* text, int y, bool checked, bool& hovered) {
  int ops = 0;
  const int h = heightOf(text);
  const SDL_Rect band{panel.x + margin, y, panel.w - 2 * margin, h};
  // hovered is assigned on every call, true or false, so each caller passes its own flag.
  hovered = SDL_PointInRect(&mouse, &band);
  if (camera) {
    if (hovered) ops += camera->renderCroppedBox(band, kBandColour.r, kBandColour.g, kBandColour.b, kBandColour.a) ? 1 : 0;
    const SDL_Rect box{band.x, y, h, h};
    camera->setColor(kOutlineColour);
    camera->drawBox(SDL_Point{box.x, box.y}, SDL_Point{box.x + box.w, box.y + box.h});
    ops++;
    if (checked) {
      const SDL_Rect inner{box.x + kCheckInset, box.y + kCheckInset, box.w - 2 * kCheckInset, box.h - 2 * kCheckInset};
      ops += camera->renderCroppedBox(inner, kCheckColour.r, kCheckColour.g, kCheckColour.b, kCheckColour.a) ? 1 : 0;
    }
  }
  ops += drawText(text, band.x + h + kBoxTextGap, y);
  expandIf(panel.w, h + kRowRoom + kBoxTextGap + widthOf(text));
  return ops;
}

// Nothing is drawn without choices. An alert row is checked when its kind is not muted, and the
// phone row when phonePopOut is false. "Pay" is checked unless autopilotBills is autopilotOff, and
// "Sell" only for autopilotPayAndSell.
int AutopilotUI::drawSettings(int top) {
  if (!choices) return 0;
  int ops = 0;
  int y = top;
  CachedText* slowDown = wordOf(assets, "contextMenu", translate("Slow down to real time on:", "slow down on some event, when something happens"));
  ops += drawText(slowDown, panel.x + margin, y);
  y += heightOf(slowDown) + kHeaderGap;
  for (const AutopilotAlertRow& row : kAutopilotAlertRows) {
    CachedText* text = wordOf(assets, "thin16silver", translate(row.text, "Alert player when..."));
    bool over = false;
    ops += drawCheckRow(text, y, choices->mutedAlertKinds.count(row.kind) == 0, over);
    // This is set only on hover and never cleared here; resetMouse in prepare clears it each
    // frame.
    if (over) hoveredAlertKind = row.kind;
    // The minimum of 1 keeps y moving when a text is missing, so rows never stack at one y.
    y += std::max(heightOf(text), 1) + kRowGap;
  }
  // The section gap replaces the last row's gap, leaving 20 pixels before the next header.
  y += kSectionGap - kRowGap;
  CachedText* popOut = wordOf(assets, "contextMenu", translate("Phone pop out", "setting whether to pop out phone screen on new messages"));
  ops += drawText(popOut, panel.x + margin, y);
  y += heightOf(popOut) + kHeaderGap;
  CachedText* phoneRow = wordOf(assets, "thin16silver", translate("Show phone only when the time slows down"));
  ops += drawCheckRow(phoneRow, y, !choices->phonePopOut, phoneRowHovered);
  y += std::max(heightOf(phoneRow), 1) + kSectionGap;
  CachedText* actions = wordOf(assets, "contextMenu", translate("Automatic actions"));
  ops += drawText(actions, panel.x + margin, y);
  y += heightOf(actions) + kHeaderGap;
  CachedText* pay = wordOf(assets, "thin16silver", translate("Pay monthly bills"));
  bool over = false;
  ops += drawCheckRow(pay, y, choices->autopilotBills != autopilotOff, over);
  if (over) hoveredAction = autopilotActionPayBills;
  y += std::max(heightOf(pay), 1) + kHeaderGap;
  CachedText* sell = wordOf(assets, "thin16silver", translate("Sell crypto currency if not enough cash", "autopilot settings"));
  over = false;
  ops += drawCheckRow(sell, y, choices->autopilotBills == autopilotPayAndSell, over);
  if (over) hoveredAction = autopilotActionSellCoins;
  y += std::max(heightOf(sell), 1);
  // The panel grows so it ends kBottomRoom below the last row; it never shrinks here.
  expandIf(panel.h, y + kBottomRoom - panel.y);
  return ops;
}
