// Frame time of the hiring window listing 500 employees and of the skills window on a technology card (software
// renderer), with the rows laid out and measured per steady frame, and the employee filter with three skills.
#include "BenchGame.h"
#include "core/GameTime.h"
#include "core/Random.h"
#include "core/anim/Sprite.h"
#include "core/gfx/Camera.h"
#include "objects/catalogue/Skill.h"
#include "objects/company/CompanySimContext.h"
#include "objects/company/Hiring.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/world/World.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// Timed frames per measurement, after 40 untimed ones.
constexpr int kFrames = 200;
constexpr int kEmployees = 500;
// Rounds of the employee filter and of its bare loop, averaged into microseconds per round.
constexpr int kFilterRounds = 2000;

double seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

// Fills the current facility with employees of varied skills; every third has hardware, Linux and marketing.
void hireStaff(World& world) {
  // Requires a current facility; the employees join whoever is already there.
  Facility& facility = *world.globalState.getCurrentFacility();
  const int skillsPool[] = {skillHardwareBasic, skillLinuxUser, skillMarketingBasic, skillConstructionBasic, skillProgrammingBasic};
  for (int i = 0; i < kEmployees; i++) {
    auto person = std::make_unique<Person>(personEmployee, makeSimContext(world.globalState));
    // Every seventh name, such as 0, 7 and 14, is long, so the list also holds long rows.
    person->name = "Employee " + std::to_string(i) + (i % 7 == 0 ? " with a rather long double-barrelled surname" : "");
    person->hourlyWageGross = 12;
    // Three pool entries with stride 1 when i is a multiple of 3 and stride 2 otherwise; e.g. i=0
    // gets entries 0, 1, 2, i=1 gets 1, 3, 0 and i=3 gets 3, 4, 0. Either stride gives three
    // different skills.
    for (int k = 0; k < 3; k++) person->addSkill(skillsPool[(i + k * (i % 3 == 0 ? 1 : 2)) % 5]);
    auto figure = std::make_unique<Sprite>(world.assets);
    figure->loadRandomHuman(i % 2 == 0);
    person->setSprite(std::move(figure));
    facility.addPerson(std::move(person));
  }
}

// laidOut and measured are the largest per-frame counts seen in any timed frame; ms is the mean
// frame time.
struct FrameFigures {
  double ms = 0;
  int laidOut = 0;
  int measured = 0;
};

// draw is any callable; read runs after each timed frame to fold that frame's counters into the
// figures.
template <class Draw>
FrameFigures timeFrames(SDL_Renderer* renderer, const Draw& draw, const std::function<void(FrameFigures&)>& read) {
  // Until the open zoom has ended and the first content frame has laid the rows out.
  for (int i = 0; i < 40; i++) {
    // Frames are drawn into the surface and never presented.
    SDL_RenderClear(renderer);
    draw();
  }
  FrameFigures f;
  const Uint64 start = SDL_GetPerformanceCounter();
  for (int i = 0; i < kFrames; i++) {
    SDL_RenderClear(renderer);
    draw();
    // Read after every frame because the window's counters describe the last frame only.
    read(f);
  }
  f.ms = seconds(SDL_GetPerformanceCounter() - start) * 1000.0 / kFrames;
  return f;
}

}  // namespace

int main() {
  if (startBenchSdl("varnhollow-hiring-bench").empty()) return 1;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  {
    BenchProgram bench(renderer, kWidth, kHeight);
    Camera& camera = bench.program->camera;
    // The shared generator is seeded with 11, as the world is.
    gRandom.seedFrom(11);
    auto world = std::make_unique<World>(11u);
    world->init(bench.assets.get(), nullptr);
    world->camera = &camera;
    for (auto& button : world->scenarioSelector.scenarios.buttons)
      if (button->region.id == 0) world->startNewScenario(*button);
    world->screenMode = 0;
    world->phone.visible = false;
    hireStaff(*world);
    const SDL_Point nowhere{2, kHeight - 5};

    world->hrUI.show(&world->globalState, world->assets, SDL_Point{300, 300}, false);
    world->hrUI.selectedRow = 1;
    auto drawHiring = [&] {
      WindowContext context = world->windowContext();
      world->hrUI.drawInFront(&camera, nowhere, 0.05f, context);
    };
    const FrameFigures list = timeFrames(renderer, drawHiring, [&](FrameFigures& f) {
      // The maximum keeps a frame that lays rows out visible even when later frames lay out none.
      f.laidOut = std::max(f.laidOut, world->hrUI.rowsLaidOut);
      f.measured = std::max(f.measured, world->hrUI.rowsMeasured);
    });
    std::printf("hiring window, %d employees listed (%d rows), card shown: %.3f ms a frame; rows laid out per frame %d, "
                "measured again in steady frames %d\n",
                kEmployees + 1, world->hrUI.listSize(), list.ms, list.laidOut, list.measured);
    // The list alone, as the window's frame draws it.
    const FrameFigures rows = timeFrames(renderer, [&] { world->hrUI.drawList(); }, [](FrameFigures&) {});
    // Baseline: what the software renderer takes for the dimming layer and the panel alone.
    const SDL_Rect panel = world->hrUI.panel;
    const FrameFigures bare = timeFrames(renderer, [&] {
      // The blend mode makes the 180-alpha fill over the whole target a dimming layer, drawn under
      // the opaque panel fill, as a baseline to set against the window's frame.
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 180);
      SDL_RenderFillRect(renderer, nullptr);
      SDL_SetRenderDrawColor(renderer, 61, 112, 146, 255);
      SDL_RenderFillRect(renderer, &panel);
    }, [](FrameFigures&) {});
    std::printf("  of which the list of %d rows: %.3f ms; the bare dimming layer and panel fill: %.3f ms\n",
                world->hrUI.listSize(), rows.ms, bare.ms);
    // The hiring window is closed before the skills window opens.
    world->hrUI.close();

    // FPGA mining is set to 0.3 of its learning duration, so the card shows a technology in
    // progress.
    world->globalState.getCompanyTech()[techFPGAmining] = getLearningDuration(techFPGAmining) * 0.3;
    world->skillUI.show(&world->globalState, world->assets, SDL_Point{300, 300}, skillModeResearchTarget, 0, nullptr);
    world->skillUI.selectedId = techFPGAmining;
    auto drawSkills = [&] {
      WindowContext context = world->windowContext();
      world->skillUI.drawInFront(&camera, nowhere, 0.05f, context);
    };
    const FrameFigures card = timeFrames(renderer, drawSkills, [](FrameFigures&) {});
    std::printf("skills window on a technology card (%d employees counted for its researchers): %.3f ms a frame\n",
                kEmployees + 1, card.ms);
    world->skillUI.close();

    const std::vector<int> filter{skillHardwareBasic, skillLinuxUser, skillMarketingBasic};
    size_t found = 0;
    Uint64 start = SDL_GetPerformanceCounter();
    for (int i = 0; i < kFilterRounds; i++) {
      // Reset every round, so each round filters from the whole list rather than from the last
      // result.
      world->hrUI.resetSearch();
      world->hrUI.skillFilter = filter;
      world->hrUI.filterEmployeeList();
      // Holds the last round's count, printed beside the bare loop's.
      found = static_cast<size_t>(world->hrUI.listSize());
    }
    const double filterUs = seconds(SDL_GetPerformanceCounter() - start) * 1e6 / kFilterRounds;
    // Baseline: the same three-skill test written out over the facility's people.
    size_t plain = 0;
    start = SDL_GetPerformanceCounter();
    for (int i = 0; i < kFilterRounds; i++) {
      plain = 0;
      for (const auto& person : world->globalState.getCurrentFacility()->people)
        plain += person->hasSkill(filter[0]) && person->hasSkill(filter[1]) && person->hasSkill(filter[2]);
    }
    const double plainUs = seconds(SDL_GetPerformanceCounter() - start) * 1e6 / kFilterRounds;
    std::printf("filterEmployeeList with three skills over %d persons: %.1f us (%zu found); the bare test loop %.1f us (%zu)\n",
                kEmployees + 1, filterUs, found, plainUs, plain);
    // The world is released while bench, whose assets it uses, is still alive.
    world.reset();
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  // TTF is shut down before SDL.
  TTF_Quit();
  SDL_Quit();
  return 0;
}
