// RAM modules, drives, preinstalled drives and motherboards: tables, dates, slots and labels.
#include <gtest/gtest.h>

#include "CatalogueTestSupport.h"
#include "objects/catalogue/DriveKind.h"

using namespace catalogue_test;

namespace {

// Gives the first price point or -1 when there are none, so a missing price fails the comparison
// without indexing an empty vector.
double launchPrice(const Object& o) { return o.price.points.empty() ? -1 : o.price.points[0].value; }

}  // namespace

TEST(Memory, RAMtable) {
  struct Row {
    const char* key;
    const char* name;
    double price;
    const char* start;
  };
  // Prices are the same in every DDR generation; only the start date differs. Each step up in
  // capacity scales 11 by the gigabytes and by 1.1, 1.2, 1.3 or 1.4, so 16 GB costs 16 × 11 × 1.4
  // = 246.4.
  const Row rows[] = {
      {"ram-ddr3-1gb", "DDR3 1GB RAM stick", 11.0, "2009-12-31 07:00"},
      {"ram-ddr3-2gb", "DDR3 2GB RAM stick", 24.2, "2009-12-31 07:00"},
      {"ram-ddr3-4gb", "DDR3 4GB RAM stick", 52.8, "2009-12-31 07:00"},
      {"ram-ddr3-8gb", "DDR3 8GB RAM stick", 114.4, "2009-12-31 07:00"},
      {"ram-ddr3-16gb", "DDR3 16GB RAM stick", 246.4, "2009-12-31 07:00"},
      {"ram-ddr4-1gb", "DDR4 1GB RAM stick", 11.0, "2014-07-21 07:00"},
      {"ram-ddr4-2gb", "DDR4 2GB RAM stick", 24.2, "2014-07-21 07:00"},
      {"ram-ddr4-4gb", "DDR4 4GB RAM stick", 52.8, "2014-07-21 07:00"},
      {"ram-ddr4-8gb", "DDR4 8GB RAM stick", 114.4, "2014-07-21 07:00"},
      {"ram-ddr4-16gb", "DDR4 16GB RAM stick", 246.4, "2014-07-21 07:00"},
      {"ram-ddr5-1gb", "DDR5 1GB RAM stick", 11.0, "2020-07-21 07:00"},
      {"ram-ddr5-2gb", "DDR5 2GB RAM stick", 24.2, "2020-07-21 07:00"},
      {"ram-ddr5-4gb", "DDR5 4GB RAM stick", 52.8, "2020-07-21 07:00"},
      {"ram-ddr5-8gb", "DDR5 8GB RAM stick", 114.4, "2020-07-21 07:00"},
      {"ram-ddr5-16gb", "DDR5 16GB RAM stick", 246.4, "2020-07-21 07:00"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    const Object& ram = type(row.key);
    EXPECT_EQ(ram.name, row.name);
    // EXPECT_NEAR because products such as 52.8 are not exact in binary.
    EXPECT_NEAR(launchPrice(ram), row.price, 1e-9);
    EXPECT_EQ(ram.getShopStartDate(), dateTime(row.start));
    EXPECT_EQ(ram.type, itRAM);
    EXPECT_EQ(ram.rigBuildGfx[0].region, "mb-slot-ram-full");
    EXPECT_EQ(ram.rigBuildGfx[1].region, "ram");
    // RAM sticks have no build picture at index 2.
    EXPECT_FALSE(ram.rigBuildGfx[2].isNamed());
  }
}

TEST(Memory, RAMlabelsMoveLeftForTwoDigits) {
  ObjectRegistry registry;
  // Pictures 4 by 4. The 16 GB label starts at 12 and the 8 GB label at 17, 5 pixels further right
  // for the one-digit size.
  registry.init(sizedPictures(4, 4));
  EXPECT_EQ(registry.objects.at("ram-ddr4-16gb").mark[0].offsetX, 12);
  EXPECT_EQ(registry.objects.at("ram-ddr4-8gb").mark[0].offsetX, 17);
  EXPECT_EQ(registry.objects.at("ram-ddr4-8gb").mark[0].layers, 3);
  // The second glyph sits one glyph width plus spacing 3 after the first.
  EXPECT_EQ(registry.objects.at("ram-ddr4-8gb").mark[1].offsetX, 17 + 4 + 3);
}

TEST(Drives, ShopDatesByCapacity) {
  struct Row {
    int gb;
    const char* sata;
    const char* m2;
  };
  const Row rows[] = {
      {128, "2009-12-02", "2013-02-02"}, {250, "2009-12-02", "2013-02-02"}, {500, "2009-12-09", "2013-02-09"},
      {700, "2009-12-16", "2013-02-16"}, {1000, "2009-12-03", "2013-02-03"}, {2000, "2013-03-02", "2013-03-02"},
      {3000, "2015-07-10", "2015-07-10"}, {4000, "2016-04-09", "2016-04-09"}, {6000, "2020-05-16", "2020-05-16"},
      {8000, "2023-05-16", "2023-05-16"}, {10000, "2026-06-03", "2026-06-03"}, {12000, "2030-07-10", "2030-07-10"},
      {16000, "2036-08-17", "2036-08-17"}, {20000, "2043-03-02", "2043-03-02"}, {24000, "2050-05-16", "2050-05-16"},
      {32000, "2063-07-10", "2063-07-10"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.gb);
    // Every kind other than M.2 takes the SATA dates, including 0 and 99, which name no drive
    // kind. M.2 dates differ only for capacities up to 1000 GB and match SATA from 2000 GB on.
    for (int kind : {int(stHDD), int(stSSD), 0, 99})
      EXPECT_EQ(DriveKind(row.gb, kind).getShopStartDate(), dateTime(std::string(row.sata) + " 14:00"));
    EXPECT_EQ(DriveKind(row.gb, stM2).getShopStartDate(), dateTime(std::string(row.m2) + " 14:00"));
  }
}

TEST(Drives, KindsGiveTextsPicturesPowerAndPrice) {
  // Kind 7 is not a known drive kind and behaves like an HDD: same key, HDD pictures and 0.035 kW.
  DriveKind m2(1000, stM2), hdd(1000, stHDD), ssd(500, stSSD), odd(1000, 7);
  EXPECT_DOUBLE_EQ(m2.getPriceUSD(), 205);
  EXPECT_DOUBLE_EQ(hdd.getPriceUSD(), 50);
  EXPECT_DOUBLE_EQ(ssd.getPriceUSD(), 65);
  EXPECT_EQ(ssd.getTypeName(), "SSD 2.5\" SATA");
  // The length check shows the inch sign is a single character in the name.
  EXPECT_EQ(ssd.getTypeName().size(), 13u);
  EXPECT_EQ(hdd.getTypeName(), "HDD 3.5\" SATA");
  EXPECT_EQ(m2.getTypeName(), "SSD M.2 NVMe");
  EXPECT_EQ(odd.getKey(), hdd.getKey());
  EXPECT_EQ(odd.getShopGfx(), "hdd-shop");
  EXPECT_EQ(odd.getCaseGfx(), "hdd-case");
  EXPECT_EQ(odd.getPowerKW(), 0.035);
  EXPECT_EQ(m2.getShopGfx(), "m2");
  EXPECT_EQ(ssd.getCaseGfx(), "ssd-case");
  // Capacities below 1000 GB print in GB. From 1000 GB on they print whole terabytes rounded down,
  // so 1500 GB reads "1TB".
  EXPECT_EQ(DriveKind(700, stHDD).getCapacityString(), "700GB");
  EXPECT_EQ(DriveKind(1000, stHDD).getCapacityString(), "1TB");
  EXPECT_EQ(DriveKind(1500, stHDD).getCapacityString(), "1TB");
  EXPECT_EQ(DriveKind(32000, stHDD).getCapacityString(), "32TB");
}

TEST(Drives, CatalogueEntries) {
  // No catalogue entry exists for a 128 GB HDD, although DriveKind gives that capacity a shop
  // date.
  EXPECT_FALSE(builtRegistry().objects.count("hdd-128GB"));
  const Object& m2 = type("m2-1TB");
  EXPECT_EQ(m2.name, "SSD M.2 NVMe 1TB");
  EXPECT_EQ(m2.generation, 2);
  EXPECT_EQ(m2.sizeColsU, 12);
  EXPECT_EQ(m2.hashRate.at("Farming"), 1000000.0);
  const Object& hdd = type("hdd-700GB");
  EXPECT_EQ(hdd.name, "HDD 3.5\" SATA 700GB");
  // Drive footprints depend on kind: M.2 is 12 columns wide, SATA SSD 80 and HDD 120 by 20.
  EXPECT_EQ(hdd.sizeColsU, 120);
  EXPECT_EQ(hdd.sizeRowsU, 20);
  EXPECT_EQ(hdd.generation, 0);
  EXPECT_EQ(hdd.poweredIdle, 0.01);
  EXPECT_EQ(hdd.dustReduction01, 1.0);
  EXPECT_EQ(type("ssd-2TB").sizeColsU, 80);
  // The loop keeps the last itHDD slot of the board, its M.2 slot. An M.2 drive fits it but a SATA
  // SSD does not.
  ObjectSlot m2slot;
  for (const ObjectSlot& slot : type("mboard-atx4-9-1").slot)
    if (slot.type == itHDD) m2slot = slot;
  EXPECT_TRUE(m2.canBeSlottedInto(m2slot));
  EXPECT_FALSE(type("ssd-1TB").canBeSlottedInto(m2slot));
}

TEST(Drives, PreinstalledSystems) {
  const Object& onLinux = type("ssd-preinstall-linux");
  const Object& win = type("ssd-preinstall-winos");
  EXPECT_EQ(onLinux.name, "SSD 4TB Linux");
  EXPECT_EQ(win.name, "SSD 4TB WinOS");
  // The preinstalled drives keep the hash rates of the plain 4 TB SSD. They differ by custom data:
  // an "os" entry, plus a paid Windows license for the WinOS one. They carry no marks.
  EXPECT_EQ(onLinux.hashRate, type("ssd-4TB").hashRate);
  EXPECT_EQ(onLinux.activationTechnology, 156);
  EXPECT_EQ(win.activationTechnology, 157);
  EXPECT_EQ(onLinux.getShopStartDate(), dateTime("2018-12-12 12:12"));
  EXPECT_EQ(win.getShopStartDate(), dateTime("2018-11-11 11:11"));
  EXPECT_EQ(launchPrice(onLinux), 500);
  EXPECT_EQ(launchPrice(win), 600);
  EXPECT_EQ(onLinux.price.points.size(), 6u);
  EXPECT_EQ(onLinux.customData, (std::map<std::string, std::string>{{"os", "LinuxOS"}}));
  EXPECT_EQ(win.customData, (std::map<std::string, std::string>{{"os", "WinOS"}, {"windowsLicense", "paid"}}));
  EXPECT_EQ(win.gfx.background(0).region, "ssd-winos");
  EXPECT_EQ(onLinux.rigBuildGfx[3].region, "ssd-case-linux");
  EXPECT_TRUE(win.mark.empty());
}

TEST(Motherboards, LayoutsGiveTheirSlots) {
  const Object& board = type("mboard-atx4-9-2");
  // In this test data the key's layout digit maps to a name suffix: 1 to R, 2 to D, 3 to M. The
  // DDR and CPU generation digits form the number, so atx4-9-2 becomes "409D".
  EXPECT_EQ(board.name, "ATX Motherboard 409D");
  EXPECT_EQ(board.description, "Used to connect CPU, GPU and RAM.\nDDR4 memory\nCPU slot: generation 9");
  EXPECT_EQ(launchPrice(board), 175);
  // A board reaches the shop when its CPU generation starts.
  EXPECT_EQ(board.getShopStartDate(), ObjectRegistry::getCPUgenStart(9));
  EXPECT_EQ(board.type, itMotherboard);
  EXPECT_EQ(board.generation, 0);
  std::map<int, int> counts;
  for (const ObjectSlot& slot : board.slot) {
    counts[slot.type]++;
    if (slot.type == itCPU) {
      EXPECT_EQ(slot.generation, 9);
    }
    if (slot.type == itRAM) {
      EXPECT_EQ(slot.generation, 4);
    }
  }
  // Comparing the whole map also shows this board has no slot of any other type, such as M.2.
  EXPECT_EQ(counts, (std::map<int, int>{{itCPU, 2}, {itGPU, 2}, {itRAM, 4}}));

  struct Case {
    const char* key;
    int cpus, gpus, rams, m2;
    double price;
    const char* name;
  };
  // Launch price follows the layout: 145 for layout 1, 175 for layout 2 and 205 for layout 3. Only
  // atx3-3-1 and atx5-12-1 here carry an M.2 slot.
  const Case cases[] = {
      {"mboard-atx3-1-1", 1, 1, 3, 0, 145, "ATX Motherboard 301R"},
      {"mboard-atx3-2-1", 1, 1, 3, 0, 145, "ATX Motherboard 302R"},
      {"mboard-atx3-3-1", 1, 1, 3, 1, 145, "ATX Motherboard 303R"},
      {"mboard-atx5-40-3", 1, 3, 6, 0, 205, "ATX Motherboard 540M"},
      {"mboard-atx3-5-2", 2, 2, 4, 0, 175, "ATX Motherboard 305D"},
      {"mboard-atx4-5-2", 2, 2, 4, 0, 175, "ATX Motherboard 405D"},
      {"mboard-atx5-12-1", 1, 1, 3, 1, 145, "ATX Motherboard 512R"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const Object& b = type(c.key);
    std::map<int, int> n;
    for (const ObjectSlot& slot : b.slot) n[slot.type]++;
    EXPECT_EQ(n[itCPU], c.cpus);
    EXPECT_EQ(n[itGPU], c.gpus);
    EXPECT_EQ(n[itRAM], c.rams);
    EXPECT_EQ(n[itHDD], c.m2);
    EXPECT_EQ(launchPrice(b), c.price);
    EXPECT_EQ(b.name, c.name);
  }
  // These DDR and CPU generation pairings are not built.
  EXPECT_FALSE(builtRegistry().objects.count("mboard-atx3-6-1"));
  EXPECT_FALSE(builtRegistry().objects.count("mboard-atx4-13-1"));
}

TEST(Motherboards, RAMslotsTakeTheirGenerationOnly) {
  ObjectSlot ddr3, ddr4;
  // Each loop keeps the board's last RAM slot. The DDR3 stick fits the DDR3 board's slot but not
  // the DDR4 one.
  for (const ObjectSlot& slot : type("mboard-atx3-5-1").slot)
    if (slot.type == itRAM) ddr3 = slot;
  for (const ObjectSlot& slot : type("mboard-atx4-5-1").slot)
    if (slot.type == itRAM) ddr4 = slot;
  EXPECT_TRUE(type("ram-ddr3-4gb").canBeSlottedInto(ddr3));
  EXPECT_FALSE(type("ram-ddr3-4gb").canBeSlottedInto(ddr4));
}

TEST(Motherboards, PartsAndTextsAreLaidInOrder) {
  ObjectRegistry registry;
  // A private registry with 8 by 8 pictures makes the slot and mark positions below predictable.
  registry.init(sizedPictures(8, 8, {"mb-slot-m2"}));
  const Object& board = registry.objects.at("mboard-atx4-9-1");
  // Slots: CPU, PCIe, RAM x 3, M.2.
  ASSERT_EQ(board.slot.size(), 6u);
  EXPECT_EQ((std::array<int, 4>{board.slot[0].x, board.slot[0].y, board.slot[0].w, board.slot[0].h}),
            (std::array<int, 4>{77, 21, 77, 80}));
  EXPECT_EQ(board.slot[0].componentOffsetX, 12);
  // The CPU component is shifted right by 12 inside its slot, while the PCIe card is shifted left
  // by 51.
  EXPECT_EQ(board.slot[1].componentOffsetX, -51);
  EXPECT_EQ(board.slot[1].gfx.region, "mb-slot-pcie-text");
  EXPECT_EQ(board.slot[4].x, 223);
  EXPECT_EQ(board.slot[5].x, 150);
  EXPECT_EQ(board.slot[5].generation, 2);
  EXPECT_EQ(board.slot[5].w, 0);  // the M.2 slot takes its size from its picture
  // Marks: socket label, "9 G" (2 glyphs), 5 chips, 7 dots, battery, "DDR4", "RAM", "GPU:".
  ASSERT_EQ(board.mark.size(), 1u + 2 + 5 + 7 + 1 + 4 + 3 + 4);
  EXPECT_EQ(board.mark[0].gfx.region, "mb-slot-cpu-label");
  // The socket label sits 29 right of and 40 below the CPU slot's corner.
  EXPECT_EQ(board.mark[0].offsetX, 77 + 29);
  EXPECT_EQ(board.mark[0].offsetY, 21 + 40);
  // "9 G" is 8 + 1 + 1 + 8 = 18 wide, centred on 77 + 4 + 29.
  EXPECT_EQ(board.mark[1].offsetX, 77 + 4 + 29 - 9);
  EXPECT_EQ(board.mark[1].offsetY, 62);
  // The "9 G" text is drawn with red channel 46.
  EXPECT_EQ(board.mark[1].r, 46);
  EXPECT_EQ(board.mark[3].gfx.region, "mb-chip");
  EXPECT_EQ(board.mark[15].gfx.region, "mb-batt");
  // After the socket label, "9 G", 5 chips, 7 dots and the battery, index 16 is the first glyph of
  // "DDR4", in the bold 10 font.
  EXPECT_EQ(board.mark[16].gfx.region, "mark/10b-D");
  EXPECT_EQ(board.mark[16].offsetX, 183);
  // Index 23 follows the 4 "DDR4" and 3 "RAM" glyphs and starts "GPU:" in the 7 font. The next
  // glyph sits one glyph width 8 plus spacing 2 further on.
  EXPECT_EQ(board.mark[23].gfx.region, "mark/7-G");
  EXPECT_EQ(board.mark[24].offsetX, 45 + 8 + 2);
  const Object& late = registry.objects.at("mboard-atx5-12-1");
  // Generation 12 needs two glyphs, "1" and "2", so the chips start one index later, at mark 3.
  EXPECT_EQ(late.mark[1].gfx.region, "mark/9-1");
  EXPECT_EQ(late.mark[2].gfx.region, "mark/9-2");
  EXPECT_EQ(late.mark[3].gfx.region, "mb-chip");
}
