// The skills window's life cycle and its place before the World's window table: showing in a mode, placing,
// drawing in front over its own dimming layer and the wheel.
#include "objects/windows/skills/SkillUI.h"

#include <algorithm>

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/UiPalette.h"
#include "objects/company/GlobalState.h"
#include "objects/company/Hiring.h"
#include "objects/persons/Person.h"
#include "objects/windows/hiring/HiringText.h"

namespace {

// Ids in this inclusive range get the "Missing technology" title in a missing-requirement notice;
// all other ids get "Missing skill".
constexpr int kTechFirst = 151;
constexpr int kTechLast = 226;

}  // namespace

// The scroll bar's track is given the same colour as the list's fill.
SkillUI::SkillUI() { listScroll.trackColor = kListFill; }

SkillUI::~SkillUI() = default;

// Sets up the frame and loads the three progress icons from the build.png atlas.
void SkillUI::init(GlobalState* state, AssetManager* manager) {
  TRACE("SkillUI::init");
  initFrame(state, manager);
  learnedIcon = hiring_ui::image(manager, "build.png", "zelena-stikla");
  notStartedIcon = hiring_ui::image(manager, "build.png", "crveni-x");
  startedIcon = hiring_ui::image(manager, "build.png", "zuti-sat");
}

void SkillUI::show(GlobalState* state, AssetManager* manager, SDL_Point origin, int newMode, int required, Person* chosen) {
  TRACE("SkillUI::show");
  // Returns before anything else, including the open sound, when the player has switched the
  // notice off.
  if (newMode == skillModeMissingRequirement && !missingNoticeEnabled) return;
  // init runs only on the first show, while company is still null.
  if (!company) init(state, manager);
  company = state;
  if (assets) assets->playSoundWindowOpen();
  // The serial is kept so that refresh can find the person again on every frame; 0 means no
  // person.
  personSerial = chosen ? chosen->serial.get() : 0;
  personNow = chosen;
  requiredId = required;
  selectedId = 0;
  mode = newMode;
  openFrame(origin, kPanelWidth, kPanelHeight);
  std::string text;
  // Modes not listed here get an empty title.
  if (mode == skillModeSearchCriteria) text = translate("Select search criteria", "Skill selection screen title");
  if (mode == skillModeRequiredSkill) text = translate("Select required skill", "Skill selection screen title");
  if (mode == skillModeResearchTarget) text = translate("Select research target", "Skill/tech selection screen title");
  if (mode == skillModeMissingRequirement)
    text = required >= kTechFirst && required <= kTechLast
               ? translate("Missing technology", "Skill selection screen title. Some technology is needed")
               : translate("Missing skill", "Skill selection screen title. Some skill is needed");
  title = keptText(assets, "twentyone1", text);
  listRect.w = kListWidth;
  // Clears the hover state left over from the last time the window was open.
  resetMouse();
}

bool SkillUI::close() {
  TRACE("SkillUI::close");
  // Setting mode to hidden is what makes isOpen false.
  mode = skillModeHidden;
  hideFrame();
  resetMouse();
  return true;
}

// Clears this frame's hover flags and drawn places, so a click cannot land on rows or a button
// that the next drawing has not put back.
void SkillUI::resetMouse() {
  confirmHovered = false;
  listHovered = false;
  hoveredListId = 0;
  hoveredCardId = 0;
  drawnRows.clear();
  drawnConfirm = SDL_Rect{0, 0, 0, 0};
  resetCloseButton();
}

Person* SkillUI::person() const { return personNow; }

// personNow stays null unless the serial is still found, so a person who has left reads as none.
void SkillUI::refresh() {
  personNow = nullptr;
  if (!personSerial || !company) return;
  auto persons = personsBySerial(*company);
  auto found = persons.find(personSerial);
  if (found != persons.end()) personNow = found->second;
}

void SkillUI::prepare(Camera* view, SDL_Point pointer, float seconds) {
  camera = view;
  mouse = pointer;
  frameTime = seconds;
  if (view) {
    // The panel is centred in the width left of the UI panel, with at least the margin on the
    // left; its y centres it in the render height minus 120. For example, with 1000 px left and a
    // panel 780 wide, x = 500 - 390 = 110, and a render height of 1080 with a panel 555 high gives
    // y = 480 - 277 = 203.
    panel.x = std::max(margin, (view->renderWidth - kUiPanelWidth) / 2 - panel.w / 2);
    panel.y = (view->renderHeight - 120) / 2 - panel.h / 2;
    // fontAsked makes the font request happen once, even when it fails.
    if (!progressText && assets && !fontAsked) {
      fontAsked = true;
      if (Font* font = assets->getFont("thin16")) progressText = std::make_unique<CachedText>(view, font, palette::kLightText, "");
    }
  }
  // The hover state is reset every frame so that the drawing can fill it in again.
  resetMouse();
}

// Returns 0 while closed. The zoom animation works on a copy, so the panel keeps its target place.
// Until contentShown is true, only the list's measuring pass runs.
int SkillUI::drawInFront(Camera* view, SDL_Point pointer, float dt, WindowContext& context) {
  TRACE("SkillUI::drawInFront");
  if (!isOpen()) return 0;
  refresh();
  int ops = dimBehindWindow(view, context.assets, kDimAlpha);
  prepare(view, pointer, dt);
  SDL_Rect shown = panel;
  updateZoomAnimation(zoom, shown, dt);
  ops += hiring_ui::fill(camera, shown, kPanelFill);
  if (!contentShown()) return ops + drawList(true);
  ops += draw();
  return ops + drawCloseButton();
}

int SkillUI::draw() {
  TRACE("SkillUI::draw");
  int ops = 0;
  listScroll.resetMouse();
  if (camera) {
    // Dragging ends as soon as the left button is up, even when the release was never delivered to
    // the bar.
    Uint32 held = 0;
    camera->getMousePosition(&held);
    if (!Camera::isMouseDownLeft(held)) listScroll.dragging = false;
  }
  listHovered = hiring_ui::inside(mouse, listRect);
  ops += drawList(false);
  if (camera)
    ops += ::drawScrollBar(*camera, listRect.x + listRect.w - 17, listRect.y + 4, listContentHeight, listRect.h, listScroll,
                           mouse.x, mouse.y);
  return ops + drawSkillCard();
}

// Takes the wheel whenever the window is open; only the list scrolls, and only while it is
// hovered.
bool SkillUI::onWheel(int, int pixels, WindowContext&) {
  if (!isOpen()) return false;
  if (listHovered) listScroll.scroll(pixels);
  return true;
}
