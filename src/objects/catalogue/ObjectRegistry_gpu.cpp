// Graphics cards: one type per (series, model) of the GPU grid and the quantum card.
#include <cmath>

#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/Marker.h"
#include "objects/catalogue/ObjectRegistry.h"

namespace {

// Shared by both GPU setups; the second argument gives the translator context and suggests "Speed"
// as a word for hash rate.
std::string gpuDescription() {
  return translate("Dedicated graphics card. Expected mining hash rates:",
                   "GPU description. For hash rate, you can use word: Speed");
}

}  // namespace

void ObjectRegistry::initGPU(int series100, int model, int seriesIndex) {
  TRACE("ObjectRegistry::initGPU");
  // The shown model number adds 10 from the 2000 series on: series100 1000 with model 60 gives
  // "1060", while 2000 with model 70 gives "2080".
  std::string number = std::to_string(series100 + model + (series100 >= 2000 ? 10 : 0));
  Object& gpu = getOrCreate(getGPUkey(series100, model));
  gpu.name = "GPU " + number;
  gpu.description = gpuDescription();
  gpu.type = itGPU;
  gpu.noiseMinDB = 20.0;
  gpu.noiseMaxDB = 55.0;
  gpu.poweredIdle = 0.0;
  std::string card = getGPUgfx(series100, model, seriesIndex);
  ImageRef shop = picture("build.png", card);
  ImageRef inCase = picture("build.png", card + "-case");
  // The same shop and in-case pictures are used for all four orientations.
  for (int o = 0; o < 4; o++) {
    gpu.gfx.background(o) = shop;
    gpu.rigBuildGfx[o] = inCase;
  }

  int fans = getGPUfans(series100, model);
  // Single-fan cards get a two-line shop label at a fixed left edge: x0 is 9 below series 1000 and
  // 6 from there on. The hand and slot label is centred on the in-case picture.
  if (fans == 1) {
    int x0 = series100 < 1000 ? 9 : 6;
    Marker shopLabel(pictures_, gpu.mark, markShop, 220, 220, 220);
    shopLabel.add("mark/8", "GPU", x0, 6);
    shopLabel.add("mark/9", number, x0, 17);
    Marker handLabel(pictures_, gpu.mark, markHand | markSlot, 223, 223, 227);
    handLabel.center("mark/10", "GPU  " + number, gpu.rigBuildGfx[0].w / 2, 3);
  } else {
    Marker shopLabel(pictures_, gpu.mark, markShop, 223, 223, 227);
    // Multi-fan shop labels are centred on the shop picture's width, with "GPU" above the card and
    // the number below it.
    int x = gpu.gfx.background(0).w / 2;
    shopLabel.center("mark/10", "GPU", x, -11);
    shopLabel.center("mark/10", number, x, 36);
    bool three = fans == 3;
    // The hand label is drawn twice. The first pass is black at the shadow point. Then the marker
    // colour switches to white and the text is drawn again one pixel right and down. Three-fan
    // cards use a bolder font, wider spacing and a different anchor point.
    Marker handLabel(pictures_, gpu.mark, markHand | markSlot, 0, 0, 0);
    handLabel.spacing = three ? 3 : 2;
    std::string font = three ? "mark/10b" : "mark/10";
    std::string text = "GPU   " + number;
    ObjectPoint shadow = three ? ObjectPoint{69, 10} : ObjectPoint{64, 6};
    handLabel.add(font, text, shadow.x, shadow.y);
    handLabel.r = handLabel.g = handLabel.b = 255;
    handLabel.add(font, text, shadow.x + 1, shadow.y + 1);
  }

  // Power grows with the model: model 60 gives (60 + 60 + 20) * 0.001 = 0.14 kW.
  gpu.kW = (model + model + 20.0) * 0.001;
  // Example for series 1000, model 60, seriesIndex 43: 1020 + 40 + 0 = 1060. A seriesIndex below
  // 41 lowers the price.
  int launchPrice = 17 * model + 20 * (seriesIndex - 41) + (series100 >= 2000 ? 200 : 0);
  gpu.setPriceWithDropoff(getGPUstart(series100, model, seriesIndex), launchPrice);
  // Base factor per model: 50 gives 3, 60 gives 4, 70 gives 6, and any other model gives 8. It
  // doubles from series 3000. With seriesIndex 0 and model 60, setupGPUhashRates receives 1 * 4 *
  // 23 = 92.
  double b = model == 50 ? 3.0 : model == 60 ? 4.0 : model == 70 ? 6.0 : 8.0;
  if (series100 >= 3000) b *= 2;
  setupGPUhashRates(gpu, std::pow(1.2, seriesIndex) * b * 23.0);
}

void ObjectRegistry::initQuantumGPU() {
  TRACE("ObjectRegistry::initQuantumGPU");
  Object& gpu = getOrCreate("quantumGPU");
  gpu.name = "Quantum GPU";
  gpu.description = gpuDescription();
  gpu.type = itGPU;
  gpu.noiseMinDB = 20.0;
  gpu.noiseMaxDB = 55.0;
  ImageRef shop = picture("build.png", "gpu-quantum");
  ImageRef inCase = picture("build.png", "gpu-quantum-case");
  for (int o = 0; o < 4; o++) {
    gpu.gfx.background(o) = shop;
    gpu.rigBuildGfx[o] = inCase;
  }
  gpu.kW = 0.24;
  // A zero start time stores a single price point with no yearly drop-off. The hash rates below
  // are fixed here rather than derived by setupGPUhashRates.
  gpu.setPriceWithDropoff(0, 670.0);
  gpu.hashRate["Ethash"] = 6700;
  gpu.hashRate["Script"] = 20000;
  gpu.hashRate["Usim"] = 3000;
}
