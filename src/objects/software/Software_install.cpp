// The software screen's installation page (Software::drawOSinstall, World::drawSoftwareOSinstall before): title,
// progress bar, time left, what the install waits for, abort and close.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/TextUtil.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/ImageManager.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"
#include "objects/facility/Job.h"
#include "objects/items/Backlog.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"
#include "objects/persons/TaskVocabulary.h"
#include "objects/software/Software.h"
#include "objects/software/SoftwareDraw.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/widgets/RectDraw.h"
#include "objects/widgets/UiWords.h"

namespace {

// The bar is drawn as a black rectangle with the green fill laid inside it, 3 px in from each
// edge, so the fill's full height is 50 - 6 = 44.
constexpr SDL_Color kBarFrame{0, 0, 0, 255};
constexpr SDL_Color kBarFill{0, 255, 0, 255};
// Below this game speed the page suggests the speed keys.
constexpr double kFastSpeed = 100;

// Returns the drive's customData value for key, or an empty string when the key is absent, so
// callers can compare or insert it without a lookup check of their own.
std::string valueOf(const Item& item, const char* key) {
  auto it = item.customData.find(key);
  return it == item.customData.end() ? std::string() : it->second;
}

}  // namespace

// Gives the fill width in pixels for a bar whose outer width is barWidth: the 3 px border on each
// side leaves barWidth - 6 to fill. The negated comparisons also return 0 for NaN. The share is
// capped at 1, and any started work shows at least 1 px. Example: barWidth 400, spent 30, needed
// 120 gives share 0.25, then 394 * 0.25 = 98.5, which truncates to 98.
int softwareProgressWidth(int barWidth, double spent, double needed) {
  if (!(needed > 0) || !(spent > 0)) return 0;
  const double share = std::min(1.0, spent / needed);
  return std::max(1, static_cast<int>((barWidth - 6) * share));
}

// Rounds the remaining work toward zero. Overrun, zero, infinite or NaN results become 0, so the
// timer never shows a negative value. Example: needed 500.7 and spent 0.2 give 500.
int64_t softwareSecondsLeft(double needed, double spent) {
  const double left = needed - spent;
  if (!std::isfinite(left) || left <= 0) return 0;
  return static_cast<int64_t>(left);
}

// The text depends on three things: whether the drive's "osInstall" value is exactly "auto",
// whether someone is assigned, and whether work has started. A manual install never looks at spent
// or gameSpeed. An unattended install that has started ignores the assignee and shows the paused
// text only when gameSpeed is exactly 0.
std::string softwareInstallStatus(const Item& drive, Person* assigned, double spent, double gameSpeed) {
  const bool automatic = valueOf(drive, "osInstall") == "auto";
  if (!automatic) {
    if (assigned) {
      std::string text = translate("Assigned to [NAME]", "Linux install. Ex: Assigned to John Smith");
      replaceAll(text, "[NAME]", assigned->name);
      return text;
    }
    return translate("Manual install. Waiting for an available technician.", "Linux install.");
  }
  if (spent > 0) return gameSpeed == 0 ? translate("GAME PAUSED") : translate("Unattended install in progress");
  if (assigned) {
    std::string text =
        translate("Unattended install. Waiting for [NAME] to start it up.", "Linux install. Ex: Waiting for John Smith to...");
    replaceAll(text, "[NAME]", assigned->name);
    return text;
  }
  return translate("Unattended install. Waiting for a technician to start it up.", "Linux install.");
}

// Draws the page as a vertical stack: title, bar, time left, optional speed hint, status, note,
// then the two buttons. It returns the sum of the draw calls' results, or 0 when an argument or
// any of the four text collections is missing.
int Software::drawOSinstall(Camera* view, SDL_Point pointer, Item* drive, const SDL_Rect& c, BacklogEntry* entry, WindowContext& context) {
  TRACE("Software::drawOSinstall");
  if (!view || !context.assets || !drive || !entry) return 0;
  CachedTextCollection* bold = context.assets->getCachedTexts("twentyone0", true);
  CachedTextCollection* silver = context.assets->getCachedTexts("thin16silver", true);
  CachedTextCollection* small = context.assets->getCachedTexts("thin12silver", true);
  CachedTextCollection* menu = context.assets->getCachedTexts("contextMenu", true);
  if (!bold || !silver || !small || !menu) return 0;
  // The three reusable texts are created together on first use, so testing installTitle alone is
  // enough to know all three exist.
  if (!installTitle) {
    installTitle = bold->newText();
    installTimeLeft = bold->newText();
    installStatus = bold->newText();
  }
  int ops = 0;
  std::string title = translate("Installing [OS] on [HDD]", "Example: installing Linux on 2TB HDD");
  replaceAll(title, "[OS]", valueOf(*drive, "os"));
  replaceAll(title, "[HDD]", drive->name);
  CachedText& head = *installTitle;
  head.setText(title);
  ops += head.draw(c.x + c.w / 2 - head.width / 2, c.y + 60);

  // The bar is centred, half the content width, and placed 80 px below the title's top offset plus
  // the title height.
  const SDL_Rect bar{c.x + c.w / 2 - c.w / 4, c.y + head.height + 80, c.w / 2, 50};
  ops += fillRect(*view, bar, kBarFrame);
  const int fill = softwareProgressWidth(bar.w, entry->spent, entry->req);
  if (fill > 0) ops += fillRect(*view, {bar.x + 3, bar.y + 3, fill, 44}, kBarFill);
  const int barBottom = bar.y + bar.h;

  CachedText& left = *installTimeLeft;
  left.setText(translate("Time remaining", "For example, Time remaining: 00:08:23") + ": " +
               formatDuration(softwareSecondsLeft(entry->req, entry->spent)));
  // The width is taken from the first text drawn and then kept, so the line stays in place while
  // the digits change from frame to frame.
  if (remainingTimeWidth == 0) remainingTimeWidth = left.width;
  ops += left.draw(c.x + c.w / 2 - remainingTimeWidth / 2, barBottom + 20);

  const double speed = context.company.clock.speed;
  if (speed < kFastSpeed) {
    CachedText* hint = small->get(translate("Hint: you can also use keyboard keys 1-4 to speed up the game time."), 800);
    ops += hint->draw(c.x + c.w / 2 - hint->width / 2, barBottom + left.height + 23);
  }

  // What holds the install back: the first item above the drive with unfinished work of its own.
  Item* onTile = getItemOnTile();
  // findDescendant fills path from onTile down to the drive. The scan skips the drive itself and
  // stops at the first other item on the path whose backlog has any task.
  std::vector<Item*> path;
  Item* blocker = nullptr;
  BacklogEntry* blocking = nullptr;
  if (onTile && onTile->findDescendant(drive, path)) {
    for (Item* ancestor : path) {
      if (ancestor == drive) continue;
      if (BacklogEntry* task = ancestor->backlog.findAnyItemTask()) {
        blocker = ancestor;
        blocking = task;
        break;
      }
    }
  }
  CachedText& status = *installStatus;
  // A blocker's status is wrapped to the content width. Otherwise the assignee comes from the
  // facility job matched by the entry's task and the drive, and it is null when there is no
  // facility or no job.
  if (blocker) {
    status.setTextWrapped(translate("Waiting for:", "Waiting for some other item. Ex: waiting for PC.") + " " +
                              blocker->name + " (" + getTaskDescription(blocking->task) + ")",
                          c.w);
  } else {
    Facility* facility = context.company.getCurrentFacility();
    Job* job = facility ? facility->jobs.get(entry->task, drive) : nullptr;
    status.setText(softwareInstallStatus(*drive, job ? job->getAssigned() : nullptr, entry->spent, speed));
  }
  const int statusY = barBottom + left.height + 80;
  const int statusX = c.x + c.w / 2 - status.width / 2;
  ops += status.draw(statusX, statusY);
  if (blocker) {
    // floor(2 * effectClock) % 3 steps through 0, 1, 2, changing every half unit of effectClock.
    // The warning shows in phases 1 and 2 and the task icon in phases 0 and 1, so both appear in
    // phase 1 and they take turns otherwise. Example: effectClock 0.6 gives floor(1.2) = 1, so
    // both are drawn.
    const int phase = static_cast<int>(std::floor(2 * context.company.effectClock)) % 3;
    if (phase == 1 || phase == 2)
      if (AtlasImage* warn = context.assets->getAtlasImage("pack.png", "phone/alertWarn"))
        ops += drawAtlasImage(*view, warn, statusX - 10 - warn->w, statusY + status.height / 2 - warn->h / 2);
    if (phase == 0 || phase == 1)
      if (AtlasImage* icon = context.assets->getAtlasImage("pack.png", getTaskIcon(blocking->task)))
        ops += drawAtlasImage(*view, icon, statusX + status.width + 10, statusY + status.height / 2 - icon->h / 2);
  }

  CachedText* note = silver->get(softwareDurationNote(), 900);
  // Below the status line (a long name there would otherwise run over the note's first line).
  ops += note->draw(c.x + c.w / 2 - note->width / 2, statusY + status.height + 25);

  CachedText* abort = menu->get(translate("Abort install", "Linux install. imperative. button to cancel installing."));
  CachedText* close = menu->get(getCloseText());
  // Both buttons take the wider label's width plus 60. Two buttons plus the 30 px gap measure 2 *
  // (wider + 60) + 30 = 2 * wider + 150, and x centres that span.
  const int wider = std::max(abort->width, close->width);
  const int w = wider + 60;
  const int h = abort->height + 30;
  const int x = c.x + c.w / 2 - (2 * wider + 150) / 2;
  // bar.y + 50 is the bar's bottom; the fixed extra offsets place the buttons below the note.
  const int y = bar.y + 50 + left.height + status.height + note->height + 140;
  ButtonDraw3D abortButton(view, c, pointer.x, pointer.y);
  abortButton.setPurpleColor();
  ops += abortButton.draw(x, y, w, h, abort, &buttonHover[swAbortInstall]);
  ButtonDraw3D closeButton(view, c, pointer.x, pointer.y);
  closeButton.setGreenColor();
  ops += closeButton.draw(x + w + 30, y, w, h, close, &buttonHover[swCloseInstall]);
  return ops;
}
