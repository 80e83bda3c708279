// The software screen's operating-system choice (Software::drawOSselection, World::drawSoftwareOSselection before):
// the four install options, who can do them, the note and "Cancel".
#include <algorithm>
#include <vector>

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/anim/Sprite.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"
#include "objects/software/Software.h"
#include "objects/software/SoftwareDraw.h"
#include "objects/widgets/ButtonDraw3D.h"

namespace {

// Wrap width shared by the duration note and the no-skill warning, which take the same place on
// the page.
constexpr int kNoteWrap = 900;

// A missing text counts as zero size, so the layout sums below still work when a lookup returns
// null.
int widthOf(const CachedText* t) { return t ? t->width : 0; }
int heightOf(const CachedText* t) { return t ? t->height : 0; }

}  // namespace

// Also drawn on the installation page, so both pages show the same wording.
std::string softwareDurationNote() {
  return translate("Installation duration depends on hardware speed and need for human interaction");
}

// Draws nothing unless installTarget has both a drive and a computer. The unnamed float parameter
// is not used.
int Software::drawOSselection(Camera* view, SDL_Point pointer, float, const SDL_Rect& c, WindowContext& context) {
  TRACE("Software::drawOSselection");
  Item* drive = installTarget.drive;
  SoftwarePC* pc = installTarget.computer;
  if (!view || !context.assets || !drive || !pc) return 0;
  CachedTextCollection* menu = context.assets->getCachedTexts("contextMenu", true);
  CachedTextCollection* silver = context.assets->getCachedTexts("thin16silver", true);
  if (!menu || !silver) return 0;
  int ops = 0;

  CachedText* titles[4];
  CachedText* descriptions[4];
  for (int i = 0; i < 4; i++) {
    const SoftwareInstallOption& option = kSoftwareInstallOptions[i];
    titles[i] = menu->get(translate(option.title));
    descriptions[i] = silver->get(getOSinstallDescription(context.company, drive, option.unattended, option.kind));
  }
  CachedText* note = silver->get(softwareDurationNote(), kNoteWrap);
  CachedText* cancel = menu->get(translate("Cancel", "Imperative. Cancel some action."));

  // The options form a 2x2 grid. Column widths are L (options 0 and 2) and R (options 1 and 3).
  // Row heights are E (options 0 and 1) and F (options 2 and 3). Each box is its content plus 100
  // wide and 40 tall, with 20 px between boxes, so the grid is L + R + 220 wide. Example: L 300, R
  // 340, c.x 0 and c.w 1200 give x0 = 600 - 430 = 170.
  auto block = [&](int i) { return std::max(widthOf(titles[i]), widthOf(descriptions[i])); };
  auto tall = [&](int i) { return heightOf(titles[i]) + heightOf(descriptions[i]); };
  const int L = std::max(block(0), block(2));
  const int R = std::max(block(1), block(3));
  const int E = std::max(tall(0), tall(1));
  const int F = std::max(tall(2), tall(3));
  const int x0 = c.x + c.w / 2 - (L + R + 220) / 2;
  const int y0 = c.y + c.h / 2 - (heightOf(note) + heightOf(cancel) + E + F + 180) / 2;
  // The panel only grows, to fit the grid plus a margin, and never beyond the render width.
  if (panel.w < L + R + 260) panel.w = std::min(L + R + 260, view->renderWidth);

  const SDL_Rect boxes[4] = {{x0, y0, L + 100, E + 40},
                             {x0 + L + 120, y0, R + 100, E + 40},
                             {x0, y0 + E + 60, L + 100, F + 40},
                             {x0 + L + 120, y0 + E + 60, R + 100, F + 40}};
  Facility* facility = context.company.getCurrentFacility();
  bool anyoneQualifies = false;
  CachedTextCollection* sign = context.assets->getCachedTexts("sign", false);
  for (int i = 0; i < 4; i++) {
    const SoftwareInstallOption& option = kSoftwareInstallOptions[i];
    std::vector<Person*> people;
    if (facility) facility->getPeopleWithSkill(option.skill, people);
    anyoneQualifies = anyoneQualifies || !people.empty();
    // Linux is always affordable. WinOS is affordable when the drive's licence is paid or the
    // local price is no more than the local cash.
    const bool affordable = option.kind != osKindWin || !Software::needsWindowsLicense(*drive) ||
                            context.company.getLocalAmount(Software::getWindowsPriceUSD()) <= context.company.getLocalCash();
    RAMRequirement ram;
    ram.osHint = option.kind;
    // An option is shown green only when someone in the facility has its skill, the licence is
    // affordable and the computer has enough RAM for that OS kind. Otherwise it is dark red but is
    // still drawn with its hover slot.
    const bool usable = !people.empty() && affordable && pc->item->hasEnoughRAM(ram);
    ButtonDraw3D button(view, c, pointer.x, pointer.y);
    if (usable)
      button.setGreenColor();
    else
      button.setColor(120, 0, 0);
    const SDL_Rect& b = boxes[i];
    ops += button.draw(b.x, b.y, b.w, b.h, nullptr, &buttonHover[swInstall0 + i]);
    ops += titles[i]->draw(b.x + 20, b.y + 20);
    ops += descriptions[i]->draw(b.x + 20, b.y + 20 + titles[i]->height);
    if (!people.empty()) {
      // The camera zoom is set to 1 only while the figure is drawn and then restored, so the
      // figure keeps a fixed size inside the button.
      if (Sprite* figure = people.front()->sprite.get()) {
        const float zoom = view->zoom;
        view->zoom = 1;
        ops += figure->drawPose(*view, b.x + b.w - 40, b.y + 90);
        view->zoom = zoom;
      }
      // "+N" counts the other qualified people beside the one whose figure is shown.
      if (people.size() >= 2 && sign)
        if (CachedText* more = sign->get("+" + std::to_string(people.size() - 1))) ops += more->draw(b.x + b.w - 28, b.y + 20);
    }
  }

  // The warning takes the note's place only when no option has any qualified person in the
  // facility.
  CachedText* below = anyoneQualifies
                          ? note
                          : silver->get(translate("Warning: a person with Linux or WinOS skill has to be in the facility"),
                                        kNoteWrap);
  ops += below->draw(c.x + c.w / 2 - below->width / 2, y0 + E + F + 120);

  const int cw = cancel->width + 60;
  const int ch = cancel->height + 30;
  ButtonDraw3D cancelButton(view, c, pointer.x, pointer.y);
  cancelButton.setGreenColor();
  ops += cancelButton.draw(c.x + c.w / 2 - cancel->width / 2 - 30, y0 + E + F + below->height + 140, cw, ch, cancel,
                           &buttonHover[swCancelOS]);
  return ops;
}
