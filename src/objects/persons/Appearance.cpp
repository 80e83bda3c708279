// Changing a person's look: the rows that may change, the wardrobe rule, stepping a row and random looks.
#include "objects/persons/Appearance.h"

#include "core/Random.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/anim/Sprite.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"

namespace {

// "Set random" of a whole person makes a man below this draw of 0 to 99.
constexpr int kMaleBelow = 50;

}  // namespace

LookAccess lookAccess(const Person& person, bool customRegion, bool newGame) {
  return LookAccess{person.isFounder(), customRegion, newGame};
}

int appearanceLayer(int row) { return row >= 0 && row < appearanceRowCount ? kAppearanceRows[row].layer : LAYER_SKIN; }

bool canChangeAttribute(const LookAccess& access, int row, bool male, int shirtVariant) {
  if (row < 0 || row >= appearanceRowCount) return false;
  if (row == appearanceBottoms && !male && Sprite::isDress(shirtVariant)) return false;
  if (access.founder || access.customRegion || access.newGame) return true;
  const int layer = appearanceLayer(row);
  return layer != LAYER_SKIN && layer != LAYER_EYES && layer != LAYER_HAIR;
}

bool randomizesWholePerson(const LookAccess& access) { return access.founder || access.customRegion || access.newGame; }

std::string checkLookChange(const Person& person, bool newGame) {
  TRACE("checkLookChange");
  if (newGame) return "";
  Facility* facility = person.facility;
  if (!facility || facility->items.getSubTypeCount(stWardrobe) < 1)
    return translate("Wardrobe required", "wardrobe required to change clothes");
  return "";
}

bool changeAttribute(Person& person, int row, int step) {
  TRACE("changeAttribute");
  Sprite* figure = person.sprite.get();
  if (!figure || row < 0 || row >= appearanceRowCount) return false;
  if (row == appearanceBody) {
    person.isMale = !person.isMale;
    figure->loadRandomHuman(person.isMale);
    return true;
  }
  const AppearanceRowDef& def = kAppearanceRows[row];
  const int count = Sprite::getLayerDef(def.layer, person.isMale).variantCount;
  int variant = figure->layers[def.layer] + step;
  if (variant < def.lowest) variant = count;
  if (variant > count) variant = def.lowest;
  figure->layers[def.layer] = variant;
  figure->loadHuman(figure->reload(person.isMale));
  return true;
}

bool randomizeLook(Person& person, bool wholePerson) {
  TRACE("randomizeLook");
  Sprite* figure = person.sprite.get();
  if (!figure) return false;
  if (wholePerson) {
    person.isMale = randomInt(0, 99) < kMaleBelow;
    figure->loadRandomHuman(person.isMale);
  } else {
    figure->loadRandomClothes(person.isMale);
  }
  return true;
}
