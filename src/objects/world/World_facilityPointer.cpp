// The pointer over the facility with empty hands: the tile under it, the people there, picking items up and their menus.
#include "objects/world/World.h"

#include <string>

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"

// Routes one pointer pass over the facility by what is held and what lies under the cursor. A held
// object goes to the holding handler. With no selected item, the pass goes to the empty-tile
// handler when nobody is there, else to the people handler. With a selected item, people take
// precedence only while the people layer is shown. The middle-button zoom and pan hints are added
// first, so every branch keeps them.
bool World::onMouseActionFacility(Facility* facility, int button) {
  TRACE("World::onMouseActionFacility");
  mouseHints.addZoom(hintMiddleButton);
  mouseHints.setVerb(hintMiddleDrag, translate("Pan view", "use the mouse to pan the view"));
  mouseHints.addClickAndDrag(hintMiddleDrag);
  // Without a tile position the pass is consumed and shows only the zoom and pan hints.
  if (!globalState.tileCursorHasPosition()) return true;
  if (manipulatedObject.get()) return onMouseActionFacilityWhileHoldingItem(facility, button);
  const size_t persons = globalState.personsUnderCursor.size();
  if (!facility->selection.item) {
    if (persons == 0) return onMouseActionFacilityOverEmptyTile(facility, button);
    return onMouseActionFacilityPersons(button);
  }
  // Example: an item is selected and two persons stand under the cursor, but the people layer is
  // hidden, so the pass goes to the item handler instead.
  if (displayLayers.get(hudGroupPeople) == layerPeopleShown && persons > 0) return onMouseActionFacilityPersons(button);
  return onMouseActionFacilityItem(facility, button);
}

bool World::onMouseActionFacilityPersons(int button) {
  TRACE("World::onMouseActionFacilityPersons");
  const PersonsUnderCursor& persons = globalState.personsUnderCursor;
  const int n = static_cast<int>(persons.size());
  // One person shows their name as the title; several show a plural count such as "3 people".
  mouseHints.titlePart1 = n == 1 ? (*persons.begin())->name : translatePlural(n, "# person", "# people");
  mouseHints.setVerb(hintLeftButton, translate("Show profile", "Show employee profile"));
  mouseHints.setDetails(hintLeftButton, translate("for employee", "Show employee profile. Small text shown under SHOW PROFILE text"));
  // A left click opens the hiring window's employee list with these persons, those at work first.
  if (button != hintLeftClick) return true;
  if (assets) assets->playSoundButtonClick();
  std::vector<Person*> listed;
  // Two passes over the same list: persons whose stayHomeUntil is at or before the current datum
  // come first, then those still staying home, each group in cursor-list order.
  for (Person* person : persons)
    if (person->stayHomeUntil <= globalState.datum) listed.push_back(person);
  for (Person* person : persons)
    if (person->stayHomeUntil > globalState.datum) listed.push_back(person);
  windowHost.open({.window = windowEmployees, .at = menuPointer(), .persons = listed});
  return true;
}

bool World::onMouseActionFacilityItem(Facility* facility, int button) {
  TRACE("World::onMouseActionFacilityItem");
  const ItemSelector selection = facility->selection;
  // The hovered target is the selected subitem when there is one, else the item itself.
  Item* target = selection.subitem ? selection.subitem : selection.item;
  const TileCursor& cursor = globalState.tileCursor;
  mouseHints.titlePart1 = target->name;
  if (Tile* tile = facility->getTileAt(cursor.x, cursor.y)) mouseHints.titlePart2 = getTileInfo(*facility, *tile, cursor.x, cursor.y);
  // Picking up is offered only with nobody under the cursor and outside jail.
  if (globalState.personsUnderCursor.size() < 1 && !facility->building.isJail) {
    mouseHints.addPickUp(hintLeftButton);
    // canManipulateDoor gives 0 when no skill is needed, otherwise the id of the skill that is
    // required.
    const int skill = facility->canManipulateDoor(selection.get(), globalState.datum);
    // A left click with no skill needed moves the selection into manipulatedObject and ends the
    // pass, so the context menu is not reached.
    if (skill == 0 && button == hintLeftClick) {
      if (assets) assets->playSoundObjectTake();
      facility->pickUpObject(manipulatedObject);
      mouseHints.addMoreActions(hintRightButton);
      return true;
    }
    // A nonzero skill shows the refusal, and on a left click requireSkill also opens the skills
    // window.
    if (skill != 0) requireSkill(skill, button);
  }
  mouseHints.addMoreActions(hintRightButton);
  if (button == hintRightClick) {
    if (assets) assets->playSoundPopContextMenu();
    // The menu receives both the hovered target and the top item of the selection.
    popContextMenuForItem(target, selection.item, button);
  }
  return true;
}

bool World::onMouseActionFacilityOverEmptyTile(Facility* facility, int) {
  TRACE("World::onMouseActionFacilityOverEmptyTile");
  const TileCursor& cursor = globalState.tileCursor;
  Tile* tile = facility->getTileAt(cursor.x, cursor.y);
  if (!tile) {
    // Off the facility's tiles, the hint shows only the raw cursor coordinates, for example
    // "12,7".
    mouseHints.setPlain(std::to_string(cursor.x) + "," + std::to_string(cursor.y));
    return true;
  }
  mouseHints.titlePart1 = Tile::getTileName(tile->floorType) + " " + (tile->indoor ? translate("(indoors)") : translate("(outdoors)"));
  mouseHints.titlePart2 = getTileInfo(*facility, *tile, cursor.x, cursor.y);
  mouseHints.setPlain(translate("Pick an item from a garage to place here."));
  return true;
}
