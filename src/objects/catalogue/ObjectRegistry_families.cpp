// The hardware family grids, the generation clock, hash-rate tables and the builders shared by cases.
#include "objects/catalogue/ObjectRegistry.h"

#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/Translator.h"

namespace {

const double kGenerationSeconds = 28512000;  // 330 days

// clang-format off
const int kGPUseries[] = {4, 5, 6, 7, 9, 10, 16, 20, 30, 40, 50, 60, 70, 90};
// Capacities in gigabytes. iterateHDD skips 128 for spinning drives only.
const int kDriveCapacities[] = {128, 250, 500, 700, 1000, 2000, 3000, 4000, 6000, 8000, 10000, 12000, 16000, 20000, 24000, 32000};
// clang-format on

}  // namespace

double ObjectRegistry::getCPUgenStart(int generation) {
  // Generation starts are evenly spaced, one kGenerationSeconds apart.
  return makeTime(2009, 8, 15, 8, 0, 0) + generation * kGenerationSeconds;
}

double ObjectRegistry::getCPUstart(int generation, int model) {
  double base;
  switch (model) {
    case 5: base = makeTime(2009, 9, 9, 8, 0, 0); break;
    case 7: base = makeTime(2009, 10, 12, 8, 0, 0); break;
    case 9: base = makeTime(2010, 1, 15, 8, 0, 0); break;
    // Model 3, and any unknown model, uses the same base as getCPUgenStart. Models 5, 7 and 9
    // start later within each generation.
    default: base = makeTime(2009, 8, 15, 8, 0, 0); break;
  }
  return base + generation * kGenerationSeconds;
}

double ObjectRegistry::getDDRstart(int ddr) {
  // DDR 3 and below share one start. From DDR 4 on, the start year moves 6 years per version.
  if (ddr <= 3) return makeTime(2009, 12, 31, 7, 0, 0);
  return makeTime(6 * ddr + 1990, 7, 21, 7, 0, 0);
}

bool ObjectRegistry::canUseDDR(int ddr, int generation) {
  if (getDDRstart(ddr) > getCPUgenStart(generation + 1)) return false;
  // A DDR version needs to have started before the next generation begins. Below DDR 5 it must
  // also not yet be replaced by ddr + 1 when the generation starts, so each version covers a
  // window of generations and DDR 5 stays open-ended.
  return ddr >= 5 || getCPUgenStart(generation) <= getDDRstart(ddr + 1);
}

void ObjectRegistry::iterateCPUgen(const std::function<void(int)>& callback) {
  // Generations 1 to 99. Both iterateCPU and iterateMobo run on this.
  for (int generation = 1; generation <= 99; generation++) callback(generation);
}

void ObjectRegistry::iterateCPU(const std::function<void(int, int)>& callback) {
  iterateCPUgen([&](int generation) {
    for (int model : {3, 5, 7, 9})
      if (model != 9 || generation >= 7) callback(model, generation);
  });
}

void ObjectRegistry::iterateDDR(const std::function<void(int)>& callback) {
  for (int ddr = 3; ddr <= 5; ddr++) callback(ddr);
}

void ObjectRegistry::iterateRAM(const std::function<void(int, int)>& callback) {
  iterateDDR([&](int ddr) {
    // Three DDR versions times five sizes give 15 entries.
    for (int gigabytes : {1, 2, 4, 8, 16}) callback(gigabytes, ddr);
  });
}

void ObjectRegistry::iterateMobo(const std::function<void(int, int, int)>& callback) {
  iterateCPUgen([&](int generation) {
    iterateDDR([&](int ddr) {
      if (!canUseDDR(ddr, generation)) return;
      // Each accepted pair of DDR version and generation gets layouts 1 to 3.
      for (int layout = 1; layout <= 3; layout++) callback(ddr, generation, layout);
    });
  });
}

void ObjectRegistry::iterateHDD(const std::function<void(int, int)>& callback) {
  for (int kind : {stHDD, stSSD, stM2})
    for (int capacity : kDriveCapacities)
      if (!(kind == stHDD && capacity == 128)) callback(capacity, kind);
}

void ObjectRegistry::iteratePSU(const std::function<void(int, int)>& callback) {
  // The counter runs across all wattages and is incremented before the test, so every fourth
  // combination is skipped wherever it falls. 300 W uses counter values 3 to 8, skips ratings 16
  // and 20, and offers 0, 17, 18 and 19. Overall, 21 wattages times 6 ratings give 126 tries, of
  // which 94 are offered.
  int counter = 2;
  auto offer = [&](int watts) {
    for (int rating = 15; rating <= 20; rating++) {
      counter++;
      if (counter % 4 == 0) continue;
      // Rating 15 is passed on as 0.
      callback(watts, rating == 15 ? 0 : rating);
    }
  };
  for (int watts = 300; watts <= 950; watts += 50) offer(watts);
  for (int watts = 1000; watts <= 1600; watts += 100) offer(watts);
}

void ObjectRegistry::iterateGPU(const std::function<void(int, int, int)>& callback) {
  int index = 0;
  for (int series : kGPUseries) {
    for (int position = 5; position <= 8; position++) {
      int model = position * 10;
      // Series below 10 lose model 50. A series equal to the position, or ten below the model,
      // also loses that model: series 40 has no 50 and series 7 has no 70. Series 16 keeps only 50
      // and 60.
      bool dropped = (series < 10 && model == 50) || series == position || series + 10 == model ||
                     (series == 16 && (model == 70 || model == 80));
      if (!dropped) callback(series * 100, model, index);
    }
    // The index counts series, not models, so it ranges over 0 to 13 even where models are
    // dropped.
    index++;
  }
}

std::string ObjectRegistry::getGPUgfx(int series100, int model, int seriesIndex) {
  // The variant alternates with the parity of the series index. For model 70 from series 1000 up
  // it becomes 2 or 3. Example: series100 1000, model 60, index 5 gives "gpu-2fan-1".
  int p = seriesIndex % 2;
  std::string fans;
  int variant = p;
  switch (model) {
    case 50: fans = "1fan"; break;
    case 60: fans = series100 < 1000 ? "1fan" : "2fan"; break;
    case 70:
      fans = "2fan";
      if (series100 >= 1000) variant = p + 2;
      break;
    default: fans = "3fan"; break;
  }
  return "gpu-" + fans + "-" + std::to_string(variant);
}

int ObjectRegistry::getGPUfans(int series100, int model) {
  if (model == 50) return 1;
  if (model == 80) return 3;
  if (series100 >= 1000) return 2;
  // Below series 1000, model 60 gets 1 fan and model 70 gets 2.
  return (model - 50) / 10;
}

double ObjectRegistry::getGPUstart(int series100, int model, int seriesIndex) {
  int year;
  if (series100 < 500)
    year = 2009;
  else if (series100 == 900)
    year = 2014;
  else if (series100 == 1000)
    year = 2016;
  else if (series100 == 1600)
    year = 2017;
  else if (series100 == 2000)
    year = 2019;
  else if (series100 > 2000)
    year = series100 / 500 + 2014;
  else
    year = series100 / 100 + 2006;
  // Integer division gives month 2, 4, 7 or 9 for models 50, 60, 70 and 80. The day is 5 plus the
  // series index mod 20.
  int month = 2 + (model - 50) / 4;
  int day = seriesIndex % 20 + 5;
  return makeTime(year, month, day, 9, 0, 0);
}

void ObjectRegistry::setupCPUhashRates(Object& object, double base) {
  // Every algorithm's rate is a fixed scale of the one base value.
  object.hashRate["SHA-256d"] = 4.2 * base;
  object.hashRate["CryptoNight"] = base / 870;
  object.hashRate["Usim"] = base / 9793.3;
  object.hashRate["Exchange"] = base / 20000;
}

void ObjectRegistry::setupGPUhashRates(Object& object, double base) {
  object.hashRate["SHA-256d"] = base;
  object.hashRate["Ethash"] = base / 13.3;
  object.hashRate["CryptoNight"] = base / 571000;
  object.hashRate["Script"] = base / 511;
  object.hashRate["Usim"] = base / 981167.7;
}

Object& ObjectRegistry::tiltCase(Object& caseObject, const std::string& key) {
  TRACE("ObjectRegistry::tiltCase");
  // The link name is set before the copy and then overwritten in the copy, so each form names the
  // other.
  caseObject.tiltObject = key + "Desktop";
  // Inserting into the std::map does not move existing entries, so caseObject stays valid after
  // getOrCreate.
  Object& desktop = getOrCreate(key + "Desktop");
  desktop = caseObject;
  desktop.tiltObject = key;
  // Columns and height are swapped to lay the case on its side.
  desktop.sizeColsU = caseObject.sizeHeightU;
  desktop.sizeHeightU = caseObject.sizeColsU;
  const char* letters[] = {"E", "F", "G", "H"};
  for (int o = 0; o < 4; o++) {
    desktop.gfx.background(o) = picture("pack.png", "mining/" + key + letters[o]);
    desktop.offset[o] = {o % 2 == 0 ? 3 : 1, -2};
  }
  return desktop;
}

void ObjectRegistry::addMotherboardSlot(Object& caseObject, int x, int y) {
  caseObject.slot.emplace_back(itMotherboard, x, y, 240, 270, translate("insert motherboard here", "PC build screen"));
}

void ObjectRegistry::addPSUslot(Object& caseObject, int x, int y) {
  caseObject.slot.emplace_back(
      itPSU, x, y, 110, 60,
      translate("PSU", "PC build screen, short for Power Supply Unit. Make it short, use a shortcut or something like "
                       "Power, Current or Electricity"));
}

void ObjectRegistry::addHDDslot(Object& caseObject, int x, int y, int w, int h) {
  caseObject.slot.emplace_back(itHDD, x, y, w, h,
                               translate("HDD / SSD", "PC build screen, slot for Hard Disk Drive or Solid State Disk"));
}

void ObjectRegistry::setFanIntake(ObjectSlot& slot) {
  slot.gfx = picture("build.png", "fanSlotIntake");
  // Intake slots shift the component 4 units across and exhaust slots 2; both shift it 35 units
  // down.
  slot.componentOffsetX = 4;
  slot.componentOffsetY = 35;
}

void ObjectRegistry::setFanExhaust(ObjectSlot& slot) {
  slot.gfx = picture("build.png", "fanSlotExhaust");
  slot.componentOffsetX = 2;
  slot.componentOffsetY = 35;
}
