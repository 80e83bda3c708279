// ASIC miners (one type per coin and generation) and the two FPGA boards, with their fan slots.
#include <algorithm>
#include <cstdio>

#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/TextUtil.h"
#include "core/Translator.h"
#include "objects/catalogue/Marker.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/catalogue/Skill.h"

namespace {

// A miner's fan slot: its position, whether it blows out or in, and the arguments of two
// setFanShape calls for two orientations.
struct MinerFanSlot {
  int x, y;
  bool exhaust;
  int firstOrientation, firstShape, firstX, firstY;
  int secondOrientation, secondShape, secondX, secondY;
};

// clang-format off
const MinerFanSlot kAsicFans[] = {
  // x    y    exhaust  first orientation: shape at (x, y)  second orientation: shape at (x, y)
  {351, 19,  true,    0, 0, 37, 14,                        1, 1, 14, 20},
  {351, 164, true,    0, 0, 25, 20,                        1, 1, 2, 14},
  {4,   19,  false,   2, 0, 25, 20,                        3, 1, 2, 14},
  {4,   164, false,   2, 0, 37, 14,                        3, 1, 14, 20},
};
// The FPGA slots use the same x positions and orientations as the ASIC slots; only the y positions
// and drawing points differ.
const MinerFanSlot kFPGAFans[] = {
  {351, 58,  true,    0, 0, 37, 8,                         1, 1, 2, 8},
  {351, 203, true,    0, 0, 37, 20,                        1, 1, 2, 20},
  {4,   58,  false,   2, 0, 37, 8,                         3, 1, 2, 8},
  {4,   203, false,   2, 0, 37, 20,                        3, 1, 2, 20},
};
// clang-format on

}  // namespace

// What every mining board shares: a case-frame part stacked on top, silent when idle, a full depreciation.
static void setMinerBoard(Object& board, int subtype, int sizeColsU, int sizeHeightU) {
  // Shared by ASIC and FPGA. Callers set the board's own size afterwards only where it differs, as
  // ASIC does with sizeRowsU.
  board.type = itCaseFrame;
  board.subtype = subtype;
  board.stacking = stackItOnTop;
  board.sizeColsU = sizeColsU;
  board.sizeHeightU = sizeHeightU;
  board.shopImageZoom = 1.0;
  board.noiseMinDB = 0.0;
  board.poweredIdle = 0.02;
  board.depreciationRate = 1.0;
}

static void addMinerFans(ObjectRegistry& registry, Object& miner, const MinerFanSlot (&fans)[4]) {
  for (const MinerFanSlot& fan : fans) {
    // Every slot is a 32 by 110 fan slot with an empty label. The exhaust or intake helper then
    // sets its picture and component offset.
    ObjectSlot slot(itFAN, fan.x, fan.y, 32, 110, "");
    if (fan.exhaust)
      registry.setFanExhaust(slot);
    else
      registry.setFanIntake(slot);
    slot.setFanShape(fan.firstOrientation, fan.firstShape, fan.firstX, fan.firstY);
    slot.setFanShape(fan.secondOrientation, fan.secondShape, fan.secondX, fan.secondY);
    // push_back copies the configured slot, so the four slots are appended in table order.
    miner.slot.push_back(slot);
  }
}

void ObjectRegistry::initAsic(const std::string& coin, const std::string& algorithm, int number, double priceBase,
                              double hashBase) {
  TRACE("ObjectRegistry::initAsic");
  double t0 = makeTime(2014, 6, 18, 9, 41, 0);
  // Launch moves 32850000 seconds later per number. Returning before getOrCreate means a rejected
  // ETH number leaves no entry in the map.
  double launch = t0 + (number - 1) * 32850000.0;
  if (coin == "ETH" && launch < makeTime(2015, 8, 30, 10, 0, 0)) return;

  Object& asic = getOrCreate(getASICkey(coin, number));
  char numberText[16];
  // "%02d" turns 7 into "07". The 16-byte buffer holds any int.
  std::snprintf(numberText, sizeof numberText, "%02d", number);
  asic.name = "ASIC " + coin + "-" + numberText;
  asic.description = translate("Application-specific Integrated Circuit designed to mine [COIN_NAME].", "ASIC description");
  replaceAll(asic.description, "[COIN_NAME]", coin);

  // r cycles 0, 1, 2 with the number, giving kW of 0.6, 3.3 or 6.0 and a noise cap of 60, 72 or 84
  // dB.
  int r = (number - 1) % 3;
  asic.kW = 2.7 * r + 0.6;
  asic.noiseMaxDB = 12 * r + 60.0;
  // Example, number 4: r is 0 and kW is 0.6, so m = (3 × 0.28 + 1) × 1 = 1.84. The price factor is
  // max(0.2, 0.85) = 0.85, so a BTC price is 1.84 × 400 × 0.85 = 625.6. The factor bottoms out at
  // 0.2 from number 17.
  double m = ((number - 1) * 0.28 + 1.0) * (asic.kW / 0.6);
  asic.hashRate[algorithm] = m * hashBase;
  double price = m * priceBase * std::max(0.2, 1.05 - 0.05 * number);
  // Only the first BTC miner is tied to a technology. Every other miner is priced from its launch
  // time.
  if (number == 1 && coin == "BTC")
    asic.setTechnologyDependencyAndPrice(techASICmining, price);
  else
    asic.setPriceWithDropoff(launch, price);

  setMinerBoard(asic, stASIC, 12, 8);
  asic.sizeRowsU = 12;

  asic.rigBuildGfx[0] = picture("build.png", "asic");
  const char* letters[] = {"A", "B", "C", "D"};
  for (int o = 0; o < 4; o++) {
    asic.gfx.background(o) = picture("pack.png", std::string("mining/asic") + letters[o]);
    asic.offset[o] = {o % 2 == 0 ? 3 : 1, -2};
  }
  addMinerFans(*this, asic, kAsicFans);

  // The marks are written into asic.mark. The coin and the number are each drawn twice: the second
  // pass, after the color is set to 240, sits one unit left of and above the first.
  Marker marker(pictures_, asic.mark, markShop, 10, 10, 10);
  marker.add("mark/10", coin, -5, -10);
  marker.add("mark/10", numberText, 34, 37);
  marker.r = marker.g = marker.b = 240;
  marker.add("mark/10", coin, -6, -11);
  marker.add("mark/10", numberText, 33, 36);
}

void ObjectRegistry::initFPGA(int number) {
  TRACE("ObjectRegistry::initFPGA");
  Object& fpga = getOrCreate("fpga-" + std::to_string(number));
  fpga.name = "FPGA " + std::to_string(number);
  fpga.description = translate("Field Programmable Gate Array. FPGA programming skill required.", "FPGA description");
  // Number 1 gives 0.55 kW and a 60 dB cap; number 2 gives 0.7 kW and 80 dB. The cap reaches 85
  // only from number 3.
  fpga.kW = number * 0.15 + 0.4;
  fpga.noiseMaxDB = std::min(85.0, 20.0 * (number + 2));
  if (number == 1)
    fpga.setTechnologyDependencyAndPrice(techFPGAmining, 700.0);
  else
    fpga.setPriceWithDropoff(makeTime(2011, 5, 8, 11, 52, 0) + (number - 1) * 43200000.0, (number + 7) * 100);
  setMinerBoard(fpga, stFPGA, 6, 14);

  fpga.rigBuildGfx[0] = picture("build.png", "fpga");
  for (int o = 0; o < 4; o++) {
    // Even orientations use the A picture and odd ones use B.
    fpga.gfx.background(o) = picture("pack.png", o % 2 == 0 ? "mining/fpgaA" : "mining/fpgaB");
    fpga.offset[o] = {o % 2 == 0 ? 15 : 1, -8};
  }
  addMinerFans(*this, fpga, kFPGAFans);

  // Number 1 gives 600 and number 2 gives 1100 for SHA-256d. CryptoNight and Script are scaled
  // from that value, while Ethash grows separately at 120 per number.
  double sha = 500.0 * number + 100;
  fpga.hashRate["SHA-256d"] = sha;
  fpga.hashRate["Ethash"] = 120.0 * number;
  fpga.hashRate["CryptoNight"] = sha / 12000.0;
  fpga.hashRate["Script"] = sha / 511.0;
}
