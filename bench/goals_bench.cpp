// The scenario goals: the per-frame challenge poll with 30 active records over a company of 500 employees, and
// the goals window's exchange and virus panels with those 500 employees, each frame beside a bare SDL loop that
// makes the same texture copies and box fills; on the software renderer.
#include "BenchGame.h"
#include "core/anim/Sprite.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "objects/catalogue/Skill.h"
#include "objects/company/CompanySimContext.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/story/Challenge.h"
#include "objects/world/World.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Size of the software render target; a copy or fill recorded with a null rectangle is stored as
// this whole area, so the replay always passes explicit rectangles.
constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kEmployees = 500;
// Timed calls of updateChallenges, averaged into the per-frame figure after 50 untimed calls.
constexpr int kPollRounds = 2000;
// Timed frames per panel, used both for the window and for the bare replay of its recorded frame.
constexpr int kFrames = 60;
// Untimed window frames drawn before the recorded frame, so the recorded frame and the timings
// start from a window that has already drawn.
constexpr int kWarmUpFrames = 5;

// One recorded texture copy with both rectangles resolved, so the bare loop can replay it without
// the window.
struct Copy {
  SDL_Texture* texture;
  SDL_Rect src, dst;
};

// While recording, every texture copy and box fill of the program is listed (the link wraps both calls).
bool recording = false;
// Filled only while recording is set; measurePanel clears both lists before its one recorded
// frame, so they hold a single frame of the panel being measured.
std::vector<Copy> copies;
std::vector<SDL_Rect> fills;

// Converts a performance-counter difference to seconds; e.g. 3,000,000 ticks at a frequency of
// 1,000,000,000 gives 0.003 s.
double seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

}  // namespace

// Under the linker's symbol wrapping, __real_ names SDL's own function and calls to SDL_RenderCopy
// elsewhere in the program reach __wrap_ instead.
extern "C" int __real_SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect* dst);
extern "C" int __wrap_SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect* dst) {
  if (recording) {
    int w = 0, h = 0;
    // A null source means the whole texture, so its size is queried to store an explicit
    // rectangle.
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    copies.push_back(Copy{texture, src ? *src : SDL_Rect{0, 0, w, h}, dst ? *dst : SDL_Rect{0, 0, kWidth, kHeight}});
  }
  // Every call is forwarded whether or not it is recorded, so recording does not change what is
  // drawn.
  return __real_SDL_RenderCopy(renderer, texture, src, dst);
}
extern "C" int __real_SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect);
extern "C" int __wrap_SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
  // A null rectangle fills the whole target, stored as kWidth x kHeight for the replay.
  if (recording) fills.push_back(rect ? *rect : SDL_Rect{0, 0, kWidth, kHeight});
  return __real_SDL_RenderFillRect(renderer, rect);
}

namespace {

// 500 employees with their figures in the first facility: every other one researching the support technology,
// every fifth a chemist and biologist (the virus panel's second row).
void hireStaff(GlobalState& state, AssetManager* assets) {
  // Requires the started scenario to have at least one facility; all 500 persons go into the
  // first.
  Facility& facility = *state.buildings.facilities.front();
  for (int i = 0; i < kEmployees; i++) {
    auto person = std::make_unique<Person>(personEmployee, makeSimContext(state));
    person->name = "Employee " + std::to_string(i);
    auto figure = std::make_unique<Sprite>(assets);
    figure->loadRandomHuman(i % 2 == 0);
    figure->setAnimation(0, 0);
    person->setSprite(std::move(figure));
    // Even indices research techSupport (250 persons); multiples of five get both skills (100
    // persons), so multiples of ten such as 0, 10 and 20 get both.
    if (i % 2 == 0) person->currentResearch = techSupport;
    if (i % 5 == 0) {
      person->addSkill(skillChemAdvanced);
      person->addSkill(skillBiologyExpert);
    }
    facility.addPerson(std::move(person));
  }
  // Called once, after every addPerson and before any record is polled.
  state.invalidateExpertCount();
}

// 30 records whose tests never hold here: research, skills, expert counts, markers and the player's coin.
void addRecords(GlobalState& state) {
  // Thirty type numbers, one record each, appended to whatever records the scenario already holds;
  // the printed count is the list's whole size.
  const int types[] = {35, 36, 37, 38, 39, 41, 42, 44, 46, 48, 50, 52, 53, 55, 56,
                       60, 61, 62, 64, 65, 66, 67, 68, 70, 71, 72, 77, 85, 87, 89};
  for (int type : types) state.scenario.challenges.push_back(Challenge::createByType(type));
}

double pollMs(GlobalState& state) {
  // One hooks object serves all warm-up and timed calls.
  ChallengeHooks hooks;
  // Untimed calls first, so first-call work stays out of the timing.
  for (int i = 0; i < 50; i++) updateChallenges(state, hooks);
  const Uint64 start = SDL_GetPerformanceCounter();
  for (int i = 0; i < kPollRounds; i++) updateChallenges(state, hooks);
  // Milliseconds per call; e.g. 2000 calls in 0.4 s give 0.2 ms.
  return seconds(SDL_GetPerformanceCounter() - start) * 1000.0 / kPollRounds;
}

// ops is drawInFront's return for the recorded frame and the two counts are that frame's copies
// and fills; ms and bareMs are per-frame means of the window and of its replay.
struct PanelFigures {
  int ops = 0;
  size_t copies = 0;
  size_t fills = 0;
  double ms = 0;
  double bareMs = 0;
};

PanelFigures measurePanel(World& world, Camera& camera, SDL_Renderer* renderer) {
  PanelFigures f;
  ScenarioGoalsUI& window = world.scenarioGoalsUI;
  // Shown at the centre of the 1280 x 800 target.
  window.show(&world.globalState, world.assets, SDL_Point{640, 400});
  // Taken once and reused by every frame of this panel.
  WindowContext context = world.windowContext();
  auto frame = [&] {
    SDL_SetRenderDrawColor(renderer, 44, 41, 39, 255);
    SDL_RenderClear(renderer);
    int ops = window.drawInFront(&camera, SDL_Point{2, kHeight - 5}, 0.15f, context);
    SDL_RenderPresent(renderer);
    return ops;
  };
  for (int i = 0; i < kWarmUpFrames; i++) frame();
  copies.clear();
  fills.clear();
  // Only this one frame is recorded; recording is cleared before the timed frames so the lists do
  // not grow during them.
  recording = true;
  f.ops = frame();
  recording = false;
  f.copies = copies.size();
  f.fills = fills.size();
  Uint64 start = SDL_GetPerformanceCounter();
  for (int i = 0; i < kFrames; i++) frame();
  f.ms = seconds(SDL_GetPerformanceCounter() - start) * 1000.0 / kFrames;
  start = SDL_GetPerformanceCounter();
  // The bare loop replays the recorded rectangles and textures through the __real_ functions, so
  // nothing is recorded again and the window's own code is left out.
  for (int i = 0; i < kFrames; i++) {
    SDL_SetRenderDrawColor(renderer, 44, 41, 39, 255);
    SDL_RenderClear(renderer);
    // All fills come first with one fixed colour, then all copies, so the replay matches the
    // number of operations and their rectangles rather than the window's order and colours.
    for (const SDL_Rect& r : fills) {
      SDL_SetRenderDrawColor(renderer, 31, 48, 59, 255);
      __real_SDL_RenderFillRect(renderer, &r);
    }
    for (const Copy& c : copies) __real_SDL_RenderCopy(renderer, c.texture, &c.src, &c.dst);
    SDL_RenderPresent(renderer);
  }
  f.bareMs = seconds(SDL_GetPerformanceCounter() - start) * 1000.0 / kFrames;
  // Closed only after the replay; the next call shows the window again and so reads any state
  // changed in between.
  window.close();
  return f;
}

void printPanel(const char* name, const PanelFigures& f) {
  // The ratio is 0 when the bare loop took no measurable time, avoiding a division by zero; e.g.
  // 3.0 ms against 2.0 ms prints 1.50.
  std::printf("%-10s %8.3f ms %6d ops %6zu copies %5zu fills   bare loop %8.3f ms   ratio %5.2f\n", name, f.ms, f.ops, f.copies,
              f.fills, f.bareMs, f.bareMs > 0 ? f.ms / f.bareMs : 0.0);
}

}  // namespace

int main() {
  // An empty string from startBenchSdl ends the run with status 1.
  if (startBenchSdl("varnhollow-goals-bench").empty()) return 1;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA8888);
  // The software renderer draws into the memory surface, with no window; a failed surface leaves
  // the renderer null and is caught below.
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  if (!renderer) {
    std::printf("cannot make a renderer: %s\n", SDL_GetError());
    return 1;
  }
  {
    // This block ends before the renderer and SDL are torn down, so bench and world are destroyed
    // first.
    BenchProgram bench(renderer, kWidth, kHeight);
    Camera& camera = bench.program->camera;
    auto world = std::make_unique<World>(7u);
    world->init(bench.assets.get(), nullptr);
    world->camera = &camera;
    // Every button whose region is regionAsia starts its scenario.
    for (auto& button : world->scenarioSelector.scenarios.buttons)
      if (button->region.id == regionAsia) world->startNewScenario(*button);
    world->screenMode = 0;
    world->phone.visible = false;
    GlobalState& state = world->globalState;
    hireStaff(state, bench.assets.get());
    addRecords(state);
    const double poll = pollMs(state);
    // The printed person count is kEmployees + 1.
    std::printf("challenge poll: %zu active records, %d employees: %.4f ms per frame (target under 0.5 ms)\n",
                state.scenario.challenges.size(), kEmployees + 1, poll);

    // The exchange panel is measured with this deposit and with techWebsiteBasic set to its full
    // learning duration.
    state.finance.exchangeDepositUSD = 250000;
    state.getCompanyTech()[techWebsiteBasic] = getLearningDuration(techWebsiteBasic);
    std::printf("%d frames a panel, software renderer %dx%d; target: at most 1.5x the bare loop\n", kFrames, kWidth, kHeight);
    printPanel("exchange", measurePanel(*world, camera, renderer));
    // The region and scenario skills change between the two panels; measurePanel shows the window
    // afresh, so the virus panel draws this state.
    state.scenario.region.id = regionAustralasia;
    state.knowledge.scenarioSkills.insert(techVirusAnalysis);
    state.knowledge.scenarioSkills.erase(techVirusVaccine);
    printPanel("virus", measurePanel(*world, camera, renderer));
    // The world is released here, while bench, whose assets and camera it uses, is still alive.
    world.reset();
  }
  // Renderer before surface, since the renderer draws into the surface.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  SDL_Quit();
  return 0;
}
