// People in the facility view: the figure on its tile, the bobbing job icon with its progress bar, the waiting bubble.
#include "objects/world/World.h"

#include <cmath>

#include "core/Trace.h"
#include "core/anim/Sprite.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"
#include "objects/view/PersonPlacement.h"
#include "objects/persons/TaskVocabulary.h"

namespace {

// Truncates toward zero, so negative offsets move up toward zero.
int toInt(double v) { return static_cast<int>(v); }

constexpr SDL_Color kBarFrame{0, 0, 0, 255};
constexpr SDL_Color kBarBack{105, 84, 7, 255};
constexpr SDL_Color kBarFill{38, 245, 43, 255};

// Queues the whole atlas region untinted. The actual drawing happens later, from the facility
// frame's overlay queue.
void queuePicture(std::vector<OverlayEntry>& queue, const AtlasImage& picture, const SDL_Rect& destination) {
  queue.push_back(OverlayEntry{picture.texture, SDL_Rect{picture.x, picture.y, picture.w, picture.h}, destination, {255, 255, 255, 255}});
}

// A box entry carries no texture or source, only a destination and a colour.
void queueBox(std::vector<OverlayEntry>& queue, const SDL_Rect& destination, SDL_Color colour) {
  queue.push_back(OverlayEntry{nullptr, SDL_Rect{0, 0, 0, 0}, destination, colour});
}

}  // namespace

SDL_Point personPoint(double x, double y, const SDL_Rect& rect, float zoom, bool indoor) {
  double fx = x - std::floor(x);
  if (fx != 0) fx -= 1;
  double fy = y - std::floor(y);
  if (fy != 0) fy -= 1;
  SDL_Point point{toInt((fy - fx) * 0.5 * rect.w + rect.x + rect.w / 2), toInt((fy + fx) * 0.5 * rect.h + rect.y + rect.h / 2)};
  if (!indoor) point.y = toInt(point.y + 8 * zoom);
  return point;
}

int World::drawPerson(Camera* view, Facility* facility, Person* person, const SDL_Rect& rect, float dt, bool indoor) {
  TRACE("World::drawPerson");
  if (!view || !facility || !person || !person->sprite) return 0;
  if (person->stayHomeUntil > globalState.datum) return 0;
  const float z = view->zoom;
  Sprite& figure = *person->sprite;
  const SDL_Point point = personPoint(person->x, person->y, rect, z, indoor);

  const bool walking = person->isWalking();
  bool waiting = false;
  Job* job = nullptr;
  if (!walking) {
    waiting = facility->jobs.isWaitingForObjectToMove(person);
    if (!waiting) job = facility->jobs.getCurrentJob(person);
  }
  int count = 0;
  // Sleeping or going home hides the figure, but its draw counter still advances.
  if (job && (job->type == jobSleep || job->type == jobGoHome))
    figure.updateDrawCounter(dt);
  else
    count = figure.draw(*view, point, dt);
  if (walking || !assets) return count;

  const double k = figure.getDrawCounter();
  // sin+1 ranges over 0..2, so the icon rises by up to 2·s pixels. For example, s=1.5z gives up to
  // 3z.
  auto bob = [k](double s) { return toInt((std::sin(17 * k) + 1) * s); };
  std::vector<OverlayEntry>& queue = facilityFrame.overlayQueue;
  if (waiting) {
    AtlasImage* bubble = assets->getAtlasImage("build.png", "crveni-bubble");
    if (bubble && bubble->texture) {
      const int w = bubble->w, h = bubble->h;
      queuePicture(queue, *bubble,
                   SDL_Rect{toInt(point.x - w * z * 0.5) + 1, toInt(point.y - (h + 60) * z) - bob(1.5 * z), toInt(w * z), toInt(h * z)});
    }
    return count;
  }
  if (!job) return count;

  AtlasImage* icon = assets->getAtlasImage("pack.png", getTaskIcon(job->type));
  if (!icon || !icon->texture) return count;
  const int w = icon->w, h = icon->h;
  const double y0 = point.y - (h + 15) * z;
  int iconY = toInt(y0);
  if (job->type == jobResearch) {
    // Research icons move 8·z down when the figure's direction is 3 or 5, and otherwise 10·z up.
    const bool facingDown = figure.direction == 3 || figure.direction == 5;
    iconY = facingDown ? toInt(toInt(y0) + 8 * z) : toInt(toInt(y0) - 10 * z);
  }
  const int iconX = toInt(point.x - w * z * 0.5);
  queuePicture(queue, *icon, SDL_Rect{iconX, iconY - bob(1.5), toInt(w * z), toInt(h * z)});

  double p = -1;
  // Job types after jobConstruction take their progress from the person. The others use the item's
  // backlog spent/req. A p of -1 means no bar.
  if (job->type > jobConstruction) {
    double remaining = 0, bonus = 0;
    p = person->getProgress(job, remaining, bonus);
  } else if (job->item) {
    const BacklogEntry* entry = job->item->backlog.get(job->type);
    if (entry && entry->req > 0) p = entry->spent / entry->req;
  }
  if (p >= 0) {
    // The border width is zoom truncated, so below zoom 1 the fill and background are not inset.
    const int Z = toInt(z);
    const int bx = iconX - toInt(7 * z), by = iconY + toInt(29 * z);
    queueBox(queue, SDL_Rect{bx, by, toInt(43 * z), toInt(7 * z)}, kBarFrame);
    queueBox(queue, SDL_Rect{bx + Z, by + Z, toInt(43 * z) - 2 * Z, toInt(7 * z) - 2 * Z}, kBarBack);
    int fill = toInt(41 * z * p);
    // Any progress shows at least one pixel. For example, z=1 and p=0.01 gives 0, which is raised
    // to 1.
    if (p > 0 && fill < 1) fill = 1;
    queueBox(queue, SDL_Rect{bx + Z, by + Z, fill, toInt(5 * z)}, kBarFill);
  }
  return count;
}
