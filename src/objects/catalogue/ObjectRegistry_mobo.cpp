// Motherboards: one type per (DDR, CPU generation, layout), with its slots and printed decorations.
#include "objects/catalogue/Marker.h"
#include "objects/catalogue/ObjectRegistry.h"

#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/TextUtil.h"
#include "core/Translator.h"

namespace {

// Pixel position on the "mb-atx" picture.
struct BoardPoint {
  int x, y;
};

// One board layout: where its parts sit on the "mb-atx" picture, in the order they are laid.
struct BoardLayout {
  // The letter is appended to the model name. Layouts R, D and M have one, two and one CPU sockets
  // and one, two and three PCIe slots.
  const char* letter;
  std::vector<BoardPoint> cpuSockets;
  std::vector<BoardPoint> pcieSlots;
  std::vector<BoardPoint> ramSlots;
  std::vector<BoardPoint> m2Slots;  // only for CPU generation 3 and later
  std::vector<BoardPoint> chips;
  std::vector<BoardPoint> dots;
  BoardPoint battery;
  BoardPoint ddrText, ramText, gpuText;
};

// clang-format off
const BoardLayout kLayouts[] = {
  {"R", {{77, 21}}, {{45, 210}}, {{195, 5}, {209, 5}, {223, 5}}, {{150, 170}},
   {{35, 11}, {35, 66}, {15, 148}, {15, 231}, {170, 206}},
   {{43, 45}, {42, 121}, {50, 121}, {46, 129}, {13, 180}, {13, 189}, {13, 200}},
   {213, 243}, {183, 136}, {183, 149}, {45, 200}},
  {"D", {{34, 8}, {80, 94}}, {{45, 181}, {45, 223}}, {{183, 5}, {197, 5}, {211, 5}, {225, 5}}, {},
   {{15, 186}, {15, 216}, {133, 54}, {146, 20}},
   {{48, 101}, {56, 101}, {52, 109}, {13, 148}, {13, 157}, {13, 168}},
   {213, 243}, {183, 136}, {183, 149}, {45, 169}},
  {"M", {{64, 8}}, {{45, 139}, {45, 181}, {45, 223}}, {{155, 3}, {169, 3}, {183, 3}, {197, 3}, {211, 3}, {225, 3}}, {},
   {{35, 11}, {35, 66}, {15, 186}, {15, 216}},
   {{28, 45}, {48, 101}, {56, 101}, {52, 109}, {13, 148}, {13, 157}, {13, 168}},
   {213, 243}, {104, 105}, {194, 135}, {45, 126}},
};
// clang-format on

}  // namespace

void ObjectRegistry::initMobo(int ddr, int generation, int layout) {
  TRACE("ObjectRegistry::initMobo");
  Object& board = getOrCreate(getMoboKey(ddr, generation, layout));
  // Each CPU generation starts selling 28,512,000 s (330 days) later than the previous one. The
  // price is 145, 175 or 205 for layouts 1, 2 and 3.
  board.setPriceWithDropoff(makeTime(2009, 8, 15, 8, 0, 0) + generation * 28512000.0, 30 * layout + 115);
  buildMotherboard(board, ddr, generation, layout);
}

void ObjectRegistry::buildMotherboard(Object& board, int ddr, int generation, int layout) {
  TRACE("ObjectRegistry::buildMotherboard");
  // Layout is expected to be 1 or more. Layouts 1, 2 and 3 pick R, D and M, and 4 wraps back to R.
  const BoardLayout& parts = kLayouts[(layout - 1) % 3];
  // Example: DDR 4, generation 3, layout 1 gives "403R".
  std::string model = std::to_string(100 * ddr + generation) + parts.letter;
  board.name = translate("ATX Motherboard", "Computer motherboard description") + " " + model;
  std::string socket = translate("CPU slot: generation #", "ex. 1,2,3...");
  replaceAll(socket, "#", std::to_string(generation));
  board.description = translate("Used to connect CPU, GPU and RAM.", "Computer motherboard description") + "\nDDR" +
                      std::to_string(ddr) + " " + translate("memory", "short name for RAM") + "\n" + socket;
  board.shopImageZoom = 0.5;
  board.type = itMotherboard;
  board.kW = 0.025;
  ImageRef boardPicture = picture("build.png", "mb-atx");
  for (int o = 0; o < 4; o++) {
    board.gfx.background(o) = boardPicture;
    board.rigBuildGfx[o] = boardPicture;
  }

  ImageRef socketPicture = picture("build.png", "mb-slot-cpu");
  ImageRef socketLabel = picture("build.png", "mb-slot-cpu-label");
  for (const BoardPoint& at : parts.cpuSockets) {
    // Each socket slot carries the board's CPU generation. A label picture is added beside it,
    // with the generation number centred on that label.
    ObjectSlot slot(itCPU, at.x, at.y, 77, 80, "");
    slot.generation = static_cast<int16_t>(generation);
    slot.gfx = socketPicture;
    slot.componentOffsetX = 12;
    slot.componentOffsetY = 12;
    board.slot.push_back(slot);
    Marking label;
    label.layers = markAll;
    label.gfx = socketLabel;
    label.offsetX = at.x + 29;
    label.offsetY = at.y + 40;
    board.mark.push_back(label);
    Marker marker(pictures_, board.mark, markAll, 46, 46, 46);
    // Generations below 10 print as "3 G", and higher ones print as the bare number.
    std::string text = std::to_string(generation) + (generation < 10 ? " G" : "");
    marker.center("mark/9", text, at.x + socketLabel.w / 2 + 29, at.y + 41);
  }
  ImageRef pciePicture = picture("build.png", "mb-slot-pcie-text");
  for (const BoardPoint& at : parts.pcieSlots) {
    ObjectSlot slot(itGPU, at.x, at.y, 90, 19, "");
    slot.gfx = pciePicture;
    slot.componentOffsetX = -51;
    slot.componentOffsetY = 4;
    board.slot.push_back(slot);
  }
  ImageRef ramPicture = picture("build.png", "mb-slot-ram");
  for (const BoardPoint& at : parts.ramSlots) {
    // RAM slots take the board's DDR number as their generation, the same value initRAM stores on
    // sticks.
    ObjectSlot slot(itRAM, at.x, at.y, 7, 128, "");
    slot.generation = static_cast<int16_t>(ddr);
    slot.gfx = ramPicture;
    board.slot.push_back(slot);
  }
  // Only layout R lists an M.2 point, so only R boards of generation 3 or later get an M.2 slot.
  if (generation > 2) {
    ImageRef m2Picture = picture("build.png", "mb-slot-m2");
    for (const BoardPoint& at : parts.m2Slots) {
      ObjectSlot slot(itHDD, at.x, at.y, m2Picture.w, m2Picture.h, "");
      slot.generation = 2;
      slot.gfx = m2Picture;
      slot.componentOffsetX = 5;
      slot.componentOffsetY = 4;
      board.slot.push_back(slot);
    }
  }

  // Each call appends one picture to the board's marks at the given point, using every layer.
  auto decorate = [&](const char* region, const BoardPoint& at) {
    Marking decoration;
    decoration.layers = markAll;
    decoration.gfx = picture("build.png", region);
    decoration.offsetX = at.x;
    decoration.offsetY = at.y;
    board.mark.push_back(decoration);
  };
  for (const BoardPoint& at : parts.chips) decorate("mb-chip", at);
  for (const BoardPoint& at : parts.dots) decorate("mb-dot", at);
  decorate("mb-batt", parts.battery);

  Marker marker(pictures_, board.mark, markAll, 198, 198, 198);
  // The DDR and RAM labels use spacing 1. The GPU label is then added with spacing 2.
  marker.spacing = 1;
  marker.add("mark/10b", "DDR" + std::to_string(ddr), parts.ddrText.x, parts.ddrText.y);
  marker.add("mark/10b", "RAM", parts.ramText.x, parts.ramText.y);
  marker.spacing = 2;
  marker.add("mark/7", "GPU:", parts.gpuText.x, parts.gpuText.y);
}
