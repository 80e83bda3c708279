// The facility window's life cycle: texts, showing for a facility it watches, placing, its task's start and
// the frame's stepping, closing.
#include "objects/windows/facility/FacilityUI.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/company/CompanySimContext.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"

// Named, not anonymous: the unity build compiles this file together with others.
namespace facility_ui_life {

// The placement each prepare passes to prepareFrame.
const PanelPlacement kFacilityPlacement{120, 20};

}  // namespace facility_ui_life

using namespace facility_ui_life;

FacilityUI::FacilityUI() {
  TRACE("FacilityUI::FacilityUI");
  // Milliseconds from the performance counter: counts times 1000 over counts per second; e.g.
  // 3,000,000 counts at 1,000,000 a second give 3000 ms. stepTask hands this clock to
  // stepFacilityTask for the frame budget.
  ticks = [] {
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
  };
  task.reset();
  resetMouse();
}

FacilityUI::~FacilityUI() = default;

void FacilityUI::init(GlobalState* state, AssetManager* manager) {
  TRACE("FacilityUI::init");
  initFrame(state, manager);
}

void FacilityUI::show(GlobalState* state, AssetManager* manager, SDL_Point origin, Facility* shown,
                      const FacilityTaskHooks& taskHooks) {
  TRACE("FacilityUI::show");
  task.reset();
  hooks = taskHooks;
  // init runs only while no assets are held, so later shows keep the assets of the first.
  if (!assets) init(state, manager);
  company = state;
  openFrame(origin, kPanelWidth, kPanelHeight);
  osBoxHeight = kOSBoxStartHeight;
  shownFacility = shown;
  // The watch is taken before makeTexts and collectStats, which reach the facility only through
  // facility(); with shown null, facility() yields null either way because shownFacility is null.
  facilityAlive = shown ? shown->life.watch() : LifeWatch();
  makeTexts();
  collectStats();
  // The heat-touched tiles are cleared here as in startTask, so a fresh show starts without
  // earlier ones.
  if (Facility* f = facility()) f->heatUpdater.touched.clear();
  resetMouse();
}

// The raw pointer is handed out only while the watch reports the facility alive; every read of
// shownFacility goes through here.
Facility* FacilityUI::facility() const { return facilityAlive.expired() ? nullptr : shownFacility; }

void FacilityUI::makeTexts() {
  TRACE("FacilityUI::makeTexts");
  Facility* f = facility();
  // With no facility the name text is laid out from an empty string.
  facilityName = keptText(assets, "thin16silver", f ? f->building.name : std::string());
  osHeading = keptText(assets, "contextMenu", translate("Operating system for computers in:", "followed by facility name"));
  whenPlacedLabel = keptText(assets, "thin16silver",
                             translate("When a computer without an OS is placed, employees should install:",
                                       "when computer is placed into the facility"));
  requestLabel = keptText(assets, "thin16silver", translate("Request installation on all computers now (unless already installed):"));
  setUpHeading = keptText(assets, "contextMenu", getSetUpAllItemsText());
  installLinuxText = keptText(assets, "contextMenu", translate("Install Linux", "employee task"));
  installWinOSText = keptText(assets, "contextMenu", translate("Install WinOS", "employee task"));
  linuxText = keptText(assets, "contextMenu", translate("Linux", "operating system"));
  winOSText = keptText(assets, "contextMenu", translate("WinOS", "operating system"));
  noneText = keptText(assets, "contextMenu", translate("None", "operating system"));
  setTargetText = keptText(assets, "contextMenu",
                           translate("SET TARGET", "imperative. select which coin to mine. 2-lines to save on button width"));
  overclockText = keptText(assets, "contextMenu", translate("OVERCLOCK", "imperative. select which coin to mine"));
  startUpText = keptText(assets, "contextMenu", translate("Start it up", "switch electricity on for a device. imperative."));
  shutDownText = keptText(assets, "contextMenu", translate("Shut it down", "switch electricity off for a device. imperative."));
}

void FacilityUI::prepare(Camera* view, SDL_Point at, float seconds) {
  TRACE("FacilityUI::prepare");
  prepareFrame(view, at, seconds, kFacilityPlacement);
  // lineText is made once, on the first prepare that has a camera and assets and finds the font;
  // later frames reuse it.
  if (view && assets && !lineText)
    if (Font* font = assets->getFont("thin16")) lineText = std::make_unique<CachedText>(view, font, kLineColour, "");
  // Each prepare clears the pointer record and the drawn rectangles, so the next draw fills them
  // again and onPointer sees only what that draw found.
  resetMouse();
}

bool FacilityUI::close() {
  TRACE("FacilityUI::close");
  hideFrame();
  // Closing drops any task; taskProcessing is also false while the window is hidden, so stepTask
  // stops.
  task.reset();
  resetMouse();
  return true;
}

void FacilityUI::resetMouse() {
  pointer = FacilityPointer();
  widgetRects.fill(SDL_Rect{0, 0, 0, 0});
  firstButtons.fill(SDL_Rect{0, 0, 0, 0});
  secondButtons.fill(SDL_Rect{0, 0, 0, 0});
  coinRects.clear();
  levelRects.clear();
  resetCloseButton();
}

void FacilityUI::collectStats() {
  TRACE("FacilityUI::collectStats");
  // Counted on show and on "Go back"; with no facility the rows are default-constructed.
  if (Facility* f = facility())
    rows = collectFacilityStats(*f);
  else
    rows = FacilityRows();
}

void FacilityUI::startTask(int kind) {
  TRACE("FacilityUI::startTask");
  if (Facility* f = facility()) f->heatUpdater.touched.clear();
  task.startNewTask(kind);
}

bool FacilityUI::stepTask() {
  TRACE("FacilityUI::stepTask");
  // Nothing runs unless the window is visible, a task is processing and a company is set.
  if (!taskProcessing() || !company) return false;
  Facility* f = facility();
  if (!f) {
    // A task whose facility is gone is dropped, and this frame reports no processing.
    task.reset();
    return false;
  }
  // The context and scope are built anew on each call from the company and the live facility.
  const SimContext context = makeSimContext(*company);
  FacilityTaskScope scope{context, *f, task, hooks};
  // The clock and kTaskFrameBudgetMs are passed as this frame's budget.
  stepFacilityTask(scope, ticks, kTaskFrameBudgetMs);
  // The frame that stepped the last item still holds the simulation; it runs again from the next one.
  return true;
}
