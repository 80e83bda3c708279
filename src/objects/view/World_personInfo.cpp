// The employee panels beside the pointer: name, task, target, progress, sleep and a warning for each person under the cursor.
#include "objects/world/World.h"

#include <algorithm>
#include <cmath>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/anim/Sprite.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/catalogue/Skill.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"
#include "objects/view/PersonInfoPanel.h"
#include "objects/persons/TaskVocabulary.h"

namespace {

int toInt(double v) { return static_cast<int>(v); }

// The technology that is an endless customer-support job rather than research.
constexpr int kCustomerSupport = 223;
constexpr SDL_Color kPanelFill{67, 61, 37, 255};
constexpr SDL_Color kPanelOutline{134, 111, 27, 255};
constexpr Uint8 kTargetCursorAlpha = 110;

// The floor colouring a warning code asks for while its panel shows (0: leave it).
int overlayForWarning(int code) {
  switch (code) {
    case statusTooHot:
    case statusTooCold:
    case statusQuantumNotCold:
      return 1;  // temperature
    case statusQuantumDusty:
      return 2;  // dust
    case statusTooNoisy:
      return 3;  // noise
    default:
      return 0;
  }
}

// Counts 1 only when renderCropped reports success.
int drawRegion(Camera* camera, AtlasImage* image, const SDL_Rect& dst) {
  if (!image || !image->texture) return 0;
  const SDL_Rect src{image->x, image->y, image->w, image->h};
  return camera->renderCropped(image->texture, &src, &dst) ? 1 : 0;
}

// Pixels between two cards of the stack, and between the stack and the hint bar.
constexpr int kCardGap = 5;

// One person's card: its texts and its box (the stack places it).
struct PersonCard {
  Person* person = nullptr;
  PersonInfoTexts texts;
  // Set only for a person present at work, waiting for an object to move, when the panel has a
  // warning text.
  bool warned = false;
  std::string warning;
  SDL_Rect box{0, 0, 0, 0};
};

// Fills the panel with the card's texts and lays the table out.
void fillPanel(PersonInfoPanel& panel, const PersonCard& card) {
  // One shared panel serves every card, so it must be refilled before each measure or draw.
  // compute runs before the warning is set, so the warning's size is added to the box separately.
  panel.name->setText(card.person->name);
  panel.task->setText(card.texts.task);
  panel.target->setText(card.texts.target);
  panel.progress->setText(card.texts.progress);
  panel.sleep->setText(card.texts.sleep);
  panel.compute();
  if (card.warned) panel.warning->setText(card.warning);
}

}  // namespace

// Absence wins over everything and returns without a sleep line. Shift workers are "Gone home";
// anyone else is "Recovering".
PersonInfoTexts describePerson(GlobalState& state, Facility& facility, Person& person) {
  TRACE("describePerson");
  PersonInfoTexts texts;
  Job* job = facility.jobs.getCurrentJob(&person);
  if (person.stayHomeUntil > state.datum) {
    const std::string left = formatDuration(static_cast<int64_t>(person.stayHomeUntil - state.datum));
    if (person.worksInShifts()) {
      texts.task = translate("Gone home", "Status message when employee goes home and returns to work tomorrow.");
      texts.progress = translate("Shift starts in", "Work shift for employee. Ex: Shift starts in 00:12:53") + " " + left;
    } else {
      texts.task = translate("Recovering", "Status message when person is in hospital");
      texts.progress = translate("Will return in", "Recovery time. Ex: Will return to work in 00:12:53") + " " + left;
    }
    return texts;
  }
  texts.sleep = person.getAwakeSleepString();
  // Someone waiting for an object to move still shows the job type stored on them. Anyone else
  // shows "none".
  if (!job) {
    texts.task = facility.jobs.isWaitingForObjectToMove(&person) ? getTaskDescription(person.currentJobType)
                                                                 : translate("none", "no active task");
    return texts;
  }
  // Customer support is research on technology kCustomerSupport. It replaces the usual "Research:"
  // label.
  const bool support = job->type == jobResearch && person.currentResearch == kCustomerSupport;
  if (job->type == jobResearch)
    texts.task = support ? translate("Customer support")
                         : translate("Research:", "employee task, ex: Research: RGB fans") + " " + getSkillName(person.currentResearch);
  else
    texts.task = getTaskDescription(job->type);
  if (job->item) texts.target = job->item->name;
  // Progress follows the same split as drawPerson. For backlog work, remaining is req - spent. For
  // example, req 120 and spent 30 give p=0.25 and 90 remaining.
  double p = -1, remaining = 0, bonus = 0;
  if (job->type > jobConstruction) {
    p = person.getProgress(job, remaining, bonus);
  } else if (job->item) {
    const BacklogEntry* entry = job->item->backlog.get(job->type);
    if (entry && entry->req > 0) {
      p = entry->spent / entry->req;
      remaining = entry->req - entry->spent;
    }
  }
  if (p >= 0)
    texts.progress = formatNumber(p * 100, 2) + "%  " + translate("Remaining", "Time. Ex: Remaining: 00:12:53") + ": " +
                     formatDuration(static_cast<int64_t>(remaining));
  // Support always reads as continuous. Otherwise a bonus is appended truncated, so 12.7 shows as
  // "(+12%)".
  if (support)
    texts.progress = translate("continuous", "activity that is ongoing and never finishes");
  else if (bonus > 0)
    texts.target += " (+" + toString(static_cast<int32_t>(bonus)) + "%)";
  return texts;
}

int World::drawPersonInfo(Camera* view, SDL_Point pointer, Facility* facility) {
  TRACE("World::drawPersonInfo");
  PersonInfoPanel& panel = personInfoPanel;
  panel.drawnBoxes.clear();
  if (!view || !facility) return 0;
  // Cleared before the asset check, so a stale floor overlay never outlives a frame, even when no
  // panels draw.
  displayLayers.overlayOverride = 0;
  if (!panel.assets || !panel.name || !assets) return 0;

  // Every card measured first: the stack starts at the pointer, or higher where it would reach the hint bar's
  // room (never above the view's top); a card that still does not fit is left out whole.
  const int bottom = std::min(view->renderHeight, hintBarTop(*view)) - kCardGap;
  std::vector<PersonCard> cards;
  int stack = 0;
  for (Person* person : globalState.personsUnderCursor) {
    // Cards past the height of the view's room are never drawn: a crowd on one tile is not measured to its end.
    if (stack > bottom) break;
    if (!person) continue;
    PersonCard card;
    card.person = person;
    card.texts = describePerson(globalState, *facility, *person);
    const bool present = person->stayHomeUntil <= globalState.datum;
    card.warned = present && facility->jobs.isWaitingForObjectToMove(person) && panel.warning;
    if (card.warned) {
      card.warning = person->error;
      if (globalState.clock.speed == 0) card.warning += " (" + translate("game paused") + ")";
    }
    fillPanel(panel, card);
    // The 14 pixels are 7 of padding on each side, matching the panel drawn at box + 7 below.
    card.box = SDL_Rect{pointer.x + 20, 0, panel.getWidth() + 14, panel.getHeight() + 14};
    if (card.warned) {
      card.box.h += panel.warning->height + 5;
      card.box.w = std::max(card.box.w, panel.warning->width + 35);
    }
    // Gaps fall only between cards. For example, two cards of 60 and 80 make a stack of 145.
    stack += (cards.empty() ? 0 : kCardGap) + card.box.h;
    cards.push_back(std::move(card));
  }
  // The stack is lifted to end at the bottom, but never above 0. For example, bottom 700, pointer
  // 600 and stack 250 give a top of 450. Cards that still overflow are dropped by the check below.
  int y = pointer.y + stack > bottom ? std::max(0, bottom - stack) : pointer.y;

  int count = 0;
  const float z = view->zoom;
  for (PersonCard& card : cards) {
    if (y + card.box.h > bottom) break;
    card.box.y = y;
    panel.drawnBoxes.push_back(card.box);
    Person* person = card.person;
    // Refilled because the panel still holds the last measured card's texts.
    fillPanel(panel, card);
    const SDL_Rect& box = card.box;
    if (card.warned) {
      // When several warned cards ask for an overlay, the last one drawn wins.
      if (const int layer = overlayForWarning(person->errorCode)) displayLayers.overlayOverride = layer;
      const GridLocation target = person->walkTarget;
      const int standX = static_cast<int>(std::ceil(person->x)), standY = static_cast<int>(std::ceil(person->y));
      // The target is marked only when it is a real tile and differs from the tile the person
      // stands on, which is found with ceil as elsewhere.
      if (target.x >= 0 && target.y >= 0 && (target.x != standX || target.y != standY)) {
        const SDL_Rect tileRect = getTargetRect(*view, target.x, target.y);
        AtlasImage* cursor = assets->getAtlasImage("pack.png", "cursor-up");
        SDL_Texture* page = cursor ? cursor->texture : nullptr;
        // The cursor image's texture is faded while the four sides of the target are drawn, then
        // restored to opaque.
        if (page) SDL_SetTextureAlphaMod(page, kTargetCursorAlpha);
        for (int side = 1; side <= 4; side++) count += drawTileCursorSection(view, tileRect, side, false);
        if (page) SDL_SetTextureAlphaMod(page, 255);
        AtlasImage* arrow = assets->getAtlasImage("build.png", "arrow-red-down");
        if (arrow && arrow->texture && person->sprite) {
          const double k = person->sprite->getDrawCounter();
          // The arrow is centred over the tile and bobs with the person's draw counter, by up to
          // 3·z.
          const SDL_Rect dst{toInt(tileRect.x + tileRect.w / 2 - arrow->w * z * 0.5),
                             toInt(tileRect.y + tileRect.h / 2 - arrow->h * z - (std::sin(17 * k) + 1) * z * 1.5), toInt(arrow->w * z),
                             toInt(arrow->h * z)};
          count += drawRegion(view, arrow, dst);
        }
      }
    }

    SDL_SetRenderDrawColor(view->renderer, kPanelFill.r, kPanelFill.g, kPanelFill.b, kPanelFill.a);
    SDL_RenderFillRect(view->renderer, &box);
    SDL_SetRenderDrawColor(view->renderer, kPanelOutline.r, kPanelOutline.g, kPanelOutline.b, kPanelOutline.a);
    SDL_RenderDrawRect(view->renderer, &box);
    count += 2;
    count += panel.draw(box.x + 7, box.y + 7);

    if (card.warned) {
      // The warning line sits 10 pixels above the box's bottom, with the mark centred on it and
      // the text 5 pixels after the mark.
      const int top = box.y + box.h - panel.warning->height - 10;
      AtlasImage* mark = assets->getAtlasImage("build.png", "crveni-uzvik");
      int textX = box.x + 7;
      if (mark && mark->texture) {
        const SDL_Rect dst{box.x + 7, top + panel.warning->height / 2 - mark->h / 2, mark->w, mark->h};
        count += drawRegion(view, mark, dst);
        textX = dst.x + mark->w + 5;
      }
      count += panel.warning->draw(textX, top);
    }
    y += box.h + kCardGap;
  }
  return count;
}
