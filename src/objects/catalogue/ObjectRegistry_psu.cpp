// Power supplies: one type per (wattage, efficiency rating), with its grade plate and printed texts.
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/Marker.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/company/CoreBridge.h"

void ObjectRegistry::initPSU(int watts, int rating) {
  TRACE("ObjectRegistry::initPSU");
  Object& psu = getOrCreate(getPSUkey(watts, rating));
  psu.capacity = watts;
  // Ratings 16 to 20 map to levels 1 to 5, and an unrated PSU gets level 0.
  int level = rating == 0 ? 0 : rating - 15;
  // Example: a 500 W Gold unit (rating 18, level 3) costs 500 / 50 * 9 + 50 = 140, and an unrated
  // 500 W unit costs 50.
  psu.setPriceWithDropoff(0, watts / 50.0 * level * level + watts / 10.0);
  psu.subtype = rating;
  psu.name = translate("Power Supply", "Power Supply Unit (PSU) for computers") + " " + std::to_string(watts) +
             "W 80+" + psu.getPSUefficiencyName();
  psu.description =
      bridge::insertNumber(translate("Powers all components. #% power efficiency.", "PSU description. Ex: 82% power efficiency"),
                           static_cast<long long>(100 * psu.getPSUpowerEfficiency() + 0.5));
  psu.type = itPSU;
  ImageRef shop = picture("build.png", "psu-shop" + psu.getPSUback());
  ImageRef inCase = picture("build.png", "psu-case" + psu.getPSUback());
  for (int o = 0; o < 4; o++) {
    psu.gfx.background(o) = shop;
    psu.rigBuildGfx[o] = inCase;
  }

  uint8_t r, g, b, a;
  psu.getPSUtextColor(r, g, b, a);
  std::string grade = "80+" + psu.getPSUefficiencyLetter();
  std::string wattText = std::to_string(watts) + " W";

  // The shop plate is tinted with the rating's text colour, and the shop marker prints the grade
  // and wattage in the same colour.
  Marking shopPlate;
  shopPlate.layers = markShop;
  shopPlate.gfx = picture("build.png", "psu-munja-shop");
  shopPlate.offsetX = 42;
  shopPlate.offsetY = 5;
  shopPlate.r = r, shopPlate.g = g, shopPlate.b = b;
  psu.mark.push_back(shopPlate);
  Marker marker(pictures_, psu.mark, markShop, r, g, b);
  marker.add("mark/10", grade, 5, 10);
  // Wattages above 999 start further left so four digits fit.
  marker.add("mark/9", wattText, watts > 999 ? 10 : 14, 28);

  // The hand plate copies the shop plate's colour. The same marker then switches to the hand and
  // slot layers for the second grade and wattage pair.
  Marking handPlate = shopPlate;
  handPlate.layers = markHand | markSlot;
  handPlate.gfx = picture("build.png", "psu-munja");
  handPlate.offsetX = 75;
  handPlate.offsetY = 9;
  psu.mark.push_back(handPlate);
  marker.layers = markHand | markSlot;
  marker.spacing = 2;
  marker.add("mark/10", grade, 27, 16);
  marker.add("mark/10", wattText, watts > 999 ? 23 : 27, 37);
}
