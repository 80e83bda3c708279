// Processors: one type per (model, generation) and the quantum processor.
#include "core/Trace.h"
#include "core/TextUtil.h"
#include "core/Translator.h"
#include "objects/catalogue/Marker.h"
#include "objects/catalogue/ObjectRegistry.h"

namespace {

// One processor model: power draw, launch price and the factor that scales its hash rates.
struct CPUModel {
  int model;
  double kW;
  double launchPrice;
  double hashFactor;
};

// Base start dates are in ObjectRegistry::getCPUstart; noiseMaxDB is the model + 35.
// clang-format off
const CPUModel kModels[] = {
  // model  kW     launch price  hash factor
  {9,       0.2,   450.0,        4.0},
  {7,       0.13,  300.0,        2.75},
  {5,       0.095, 200.0,        2.0},
  {3,       0.065, 120.0,        1.2},
};
// clang-format on

const CPUModel& modelRow(int model) {
  for (const CPUModel& row : kModels)
    if (row.model == model) return row;
  // Any model not in the table falls back to the model 3 row.
  return kModels[3];
}

std::string cpuDescription() {
  return translate("Required for every computer.", "Computer processor description") + " " +
         translate("Can be used for mining. Expected hash rates:", "mining power. For hash rate, you can use word: Speed");
}

}  // namespace

void ObjectRegistry::initCPU(int model, int generation) {
  TRACE("ObjectRegistry::initCPU");
  Object& cpu = getOrCreate(getCPUkey(model, generation));
  cpu.name = translate("CPU model[NUM] generation [GEN]", "Generation or series. Ex: CPU Model3 gen 10");
  replaceAll(cpu.name, "[NUM]", std::to_string(model));
  replaceAll(cpu.name, "[GEN]", std::to_string(generation));
  cpu.generation = generation;
  cpu.type = itCPU;
  cpu.noiseMinDB = 20.0;
  // For example, model 9 gets a cap of 44 dB.
  cpu.noiseMaxDB = model + 35;
  cpu.poweredIdle = 0.02;
  cpu.description = cpuDescription();
  ImageRef die = picture("build.png", "cpu-die");
  for (int o = 0; o < 4; o++) {
    cpu.gfx.background(o) = die;
    cpu.rigBuildGfx[o] = die;
  }
  Marking modelMark;
  modelMark.layers = markAll;
  modelMark.gfx = picture("build.png", "cpu" + std::to_string(model));
  modelMark.offsetX = 16;
  modelMark.offsetY = 9;
  cpu.mark.push_back(modelMark);
  Marker marker(pictures_, cpu.mark, markAll, 48, 48, 48);
  // One-digit generations start at x = 10 and two-digit ones at x = 6. "GEN" is then placed one
  // unit after where the number ends.
  MarkEnd end = marker.add("mark/14", std::to_string(generation), generation <= 9 ? 10 : 6, 33);
  marker.add("mark/10", "GEN", end.x + 1, 37);

  const CPUModel& row = modelRow(model);
  cpu.setPriceWithDropoff(getCPUstart(generation, model), row.launchPrice);
  cpu.kW = row.kW;
  // Example, model 5 at generation 10: base = (3 + 0.7) × 2.0 = 7.4, so SHA-256d is 4.2 × 7.4 =
  // 31.08.
  setupCPUhashRates(cpu, (0.3 * generation + 0.7) * row.hashFactor);
}

void ObjectRegistry::initQuantumCPU() {
  TRACE("ObjectRegistry::initQuantumCPU");
  // The quantum processor sets no generation and only two hash rates, rather than going through
  // setupCPUhashRates.
  Object& cpu = getOrCreate("quantumCPU");
  cpu.name = translate("Quantum CPU G5", "g is short for generation");
  cpu.type = itCPU;
  cpu.noiseMinDB = 20.0;
  cpu.noiseMaxDB = 45.0;
  cpu.poweredIdle = 0.02;
  cpu.description = cpuDescription();
  ImageRef die = picture("build.png", "cpu-quantum");
  for (int o = 0; o < 4; o++) {
    cpu.gfx.background(o) = die;
    cpu.rigBuildGfx[o] = die;
  }
  cpu.setPriceWithDropoff(0, 450.0);
  cpu.kW = 0.2;
  cpu.hashRate["SHA-256d"] = 513220000.0;
  cpu.hashRate["Usim"] = 4000.0;
}
