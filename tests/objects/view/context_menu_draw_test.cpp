// The context menu's drawing: geometry, entry colours and pointer results, the item block, pending work, the
// arrow that picks a part of the picture, and the challenge list.
#include "OverlayTestSupport.h"

#include "core/gfx/UiPalette.h"
#include "objects/catalogue/Object.h"
#include "objects/items/Item.h"
#include "objects/story/Challenge.h"

using namespace overlay_test;

namespace {

const SDL_Color kDark = palette::kDarkBlue;
const SDL_Color kLight = palette::kLightBlue;
const SDL_Color kGreen{10, 140, 10, 255};
const SDL_Color kGreenHover{20, 170, 20, 255};
const SDL_Color kRed{140, 40, 40, 255};
const SDL_Color kRedHover{170, 40, 40, 255};

ContextMenuItem entry(const std::string& label, int mark = 0, const std::string& side = "", const std::string& disabled = "") {
  ContextMenuItem e;
  e.label = label;
  e.mark = mark;
  e.sideText = side;
  e.disabledReason = disabled;
  return e;
}

class MenuDrawing : public ViewScreen {
protected:
  void SetUp() override {
    ViewScreen::SetUp();
    world.contextMenu.x = 100;
    world.contextMenu.y = 80;
    world.contextMenu.addItem(entry("Sell"));
    world.contextMenu.addItem(entry("Repair", 0, "", "Not enough skill"));
    world.contextMenu.addItem(entry("Power on", 3, "12 kW"));
  }
  int draw(SDL_Point pointer) {
    clear();
    return world.drawContextMenu(&camera, pointer, 0);
  }
  // The top of entry i, as the layout puts it (no title, no picture).
  SDL_Rect entryRect(int i) const {
    const ContextMenu& m = world.contextMenu;
    const int innerY = m.menuY + m.menuBorder;
    const int top = innerY + m.rowInset + m.rowGap + m.rowInset;
    return SDL_Rect{m.menuX + m.menuBorder + m.menuMargin, top + i * (m.rowHeight + m.rowGap), m.rowWidth, m.rowHeight};
  }
  std::unique_ptr<Item> make(const std::string& key) {
    Object* type = world.registry.get(key);
    EXPECT_NE(type, nullptr) << key;
    return std::make_unique<Item>(type);
  }
  void aboutItem(Item* item, Item* parent, int origin) {
    world.contextMenu.setItem(item, parent, token, [](const Item&) { return std::string("GTX 1060"); });
    world.contextMenu.origin = origin;
  }
  LifeToken token;
};

TEST_F(MenuDrawing, EntryColoursAndPointerResults) {
  struct Case {
    const char* name;
    int pointerEntry;  // -1: beside the menu, -2: inside the frame but on no entry
    SDL_Color fills[3];
    bool inside;
  };
  const Case cases[] = {
      {"outside", -1, {kGreen, kRed, kGreen}, false},
      {"onFrame", -2, {kGreen, kRed, kGreen}, true},
      {"overFirst", 0, {kGreenHover, kRed, kGreen}, true},
      {"overDisabledStaysRed", 1, {kGreen, kRedHover, kGreen}, true},
      {"overMarked", 2, {kGreen, kRed, kGreenHover}, true},
  };
  draw({0, 0});  // lays the menu out
  for (const Case& c : cases) {
    SDL_Point p{5, 5};
    if (c.pointerEntry >= 0) p = SDL_Point{entryRect(c.pointerEntry).x + entryRect(c.pointerEntry).w - 3, entryRect(c.pointerEntry).y + 2};
    if (c.pointerEntry == -2) p = SDL_Point{world.contextMenu.menuX + 1, world.contextMenu.menuY + 1};
    world.contextMenu.mouseEntry = 7;  // stale results of an earlier frame are reset
    draw(p);
    EXPECT_EQ(world.contextMenu.mouseEntry, c.pointerEntry >= 0 ? c.pointerEntry : -1) << c.name;
    EXPECT_EQ(world.contextMenu.mouseInside, c.inside) << c.name;
    for (int i = 0; i < 3; i++) {
      const SDL_Rect r = entryRect(i);
      EXPECT_PRED2(sameColour, pixel(r.x + r.w - 1, r.y + r.h - 1), c.fills[i]) << c.name << " entry " << i;
      if (i < 2) {
        EXPECT_PRED2(sameColour, pixel(r.x + 1, r.y + r.h + world.contextMenu.rowGap - 1), kDark) << c.name << " gap " << i;
      }
    }
  }
}

TEST_F(MenuDrawing, GeometryAndRenderCounts) {
  const int count = draw({5, 5});
  const ContextMenu& m = world.contextMenu;
  CachedText* mark = text("contextMenu", "* ");
  // Width: the widest entry (mark + label + "MMM " + side + gap), at least the menu's minimum; plus insets.
  EXPECT_EQ(m.menuX, 100);
  EXPECT_EQ(m.menuY, 80);
  EXPECT_GE(m.rowWidth, ContextMenu::kMenuWidth + 2 * m.textInset);
  EXPECT_EQ(m.menuWidth, m.rowWidth + 2 * m.menuMargin + 2 * m.menuBorder);
  // Frame dark, inside light, the list area dark one pixel left of the entries.
  EXPECT_PRED2(sameColour, pixel(m.menuX, m.menuY), kDark);
  EXPECT_PRED2(sameColour, pixel(m.menuX + m.menuBorder, m.menuY + m.menuBorder), kLight);
  const SDL_Rect first = entryRect(0);
  EXPECT_PRED2(sameColour, pixel(first.x - 1, first.y + 1), kDark);
  EXPECT_PRED2(sameColour, pixel(first.x - 2, first.y + 1), kLight);
  EXPECT_PRED2(sameColour, pixel(first.x + first.w + 1, first.y + 1), kLight);
  // The dimmed screen outside the menu stays black on a black canvas.
  EXPECT_PRED2(sameColour, pixel(5, 5), (SDL_Color{0, 0, 0, 255}));
  // Dim + outer + inner + list area; per entry its fill and texts; the radio mark only where mark is 3 or 4.
  const int expected = 4 + (1 + pieces(text("contextMenu", "Sell"))) + (1 + pieces(text("contextMenu", "Repair"))) +
                       (1 + pieces(mark) + pieces(text("contextMenu", "Power on")) + pieces(text("contextMenu", "12 kW")));
  EXPECT_EQ(count, expected);
  // A mark of 1 (a radio entry not chosen) indents the label but draws no mark.
  world.contextMenu.entries[2].mark = 1;
  EXPECT_EQ(draw({5, 5}), expected - pieces(mark));
}

TEST_F(MenuDrawing, MenuStaysOnScreenAboveTheHintBar) {
  world.contextMenu.x = kW - 10;
  world.contextMenu.y = kH - 10;
  draw({0, 0});
  const ContextMenu& m = world.contextMenu;
  EXPECT_EQ(m.menuX + m.menuWidth, kW - 5);
  EXPECT_EQ(m.menuY + m.menuHeight, kH - 109 - 5);
  world.contextMenu.close();
  EXPECT_EQ(draw({0, 0}), 0);  // a menu without entries is not drawn
}

TEST_F(MenuDrawing, ANewGameStartsWithoutAMenu) {
  std::unique_ptr<Item> item = make("plant");
  aboutItem(item.get(), nullptr, originFacility);
  world.resetUI();
  EXPECT_FALSE(world.contextMenu.isVisible());
  EXPECT_EQ(world.contextMenu.getTargetItem(), nullptr);
  EXPECT_EQ(world.drawContextMenu(&camera, {0, 0}, 0), 0);
}

TEST_F(MenuDrawing, PictureStripColourByKindAndPlaceOfTheEntries) {
  struct Case {
    const char* key;
    SDL_Color strip;
  };
  const Case cases[] = {{"fanRed", {64, 64, 64, 255}}, {"gpu-1060", {96, 90, 124, 255}}, {"plant", {200, 165, 130, 255}}};
  for (const Case& c : cases) {
    std::unique_ptr<Item> item = make(c.key);
    aboutItem(item.get(), nullptr, originStorage);
    world.contextMenu.pictureScale = 2;
    draw({0, 0});
    const ContextMenu& m = world.contextMenu;
    ASSERT_NE(m.titleText, nullptr);
    const int innerY = m.menuY + m.menuBorder;
    const int stripY = innerY + m.rowInset + m.titleText->height + m.rowGap + m.rowInset;
    const int left = m.menuX + m.menuBorder + m.menuMargin;
    EXPECT_PRED2(sameColour, pixel(left, stripY), c.strip) << c.key;
    EXPECT_PRED2(sameColour, pixel(left + m.rowWidth - 1, stripY + 68 * 2 - 1), c.strip) << c.key;
    // The first entry follows the picture after the line spacing.
    EXPECT_PRED2(sameColour, pixel(left, stripY + 68 * 2 + m.rowGap), kGreen) << c.key;
    EXPECT_FALSE(m.recordingParts);
    EXPECT_EQ(camera.zoom, 1.0f);  // the picture's zoom is put back
    world.contextMenu.reset();
  }
}

TEST_F(MenuDrawing, ItemInformationTexts) {
  struct Case {
    const char* name;
    const char* key;
    double kW, kWafterPER;
    std::map<std::string, double> rates;
    std::string text;
  };
  const Case cases[] = {
      {"nothing", "plant", 0, 0, {}, ""},
      {"halfKilowatt", "plant", 0.55, 0.5, {}, "500W @110%"},
      {"kilowatts", "plant", 2.4, 2.0, {}, "2.0kW @120%"},
      {"ratesOnly", "plant", 0, 0, {{"BTC", 0.5}, {"Database server", 2}}, "\nBTC 500.0 GH/s\nDatabase server 2000.0 GH/s"},
      {"noPowerAfterSupply", "plant", 0.3, 0, {}, "0W"},
      {"wearsOut", "gpu-1060", 0, 0, {}, "Wear: 25%\n"},
  };
  for (const Case& c : cases) {
    std::unique_ptr<Item> item = make(c.key);
    item->wear = 0.25;
    item->mining.kW = c.kW;
    item->mining.kWafterPER = c.kWafterPER;
    item->mining.hashRateCoinTHs = c.rates;
    aboutItem(item.get(), nullptr, originStorage);
    if (world.contextMenu.infoText) world.contextMenu.infoText->setText("");
    clear();
    const int count = world.drawContextInfo(&camera, item.get(), SDL_Rect{50, 50, 282, 272});
    if (c.text.empty()) {
      EXPECT_EQ(count, 0) << c.name;
      continue;
    }
    ASSERT_NE(world.contextMenu.infoText, nullptr) << c.name;
    EXPECT_EQ(world.contextMenu.infoText->text, c.text) << c.name;
    EXPECT_EQ(count, pieces(world.contextMenu.infoText)) << c.name;
  }
}

TEST_F(MenuDrawing, PendingWorkIsCountedOverTheTreeAndTheParent) {
  std::unique_ptr<Item> pc = make("plant");  // wears not out, draws no power: the block has icons only
  std::unique_ptr<Item> rack = make("plant");
  Item* gpuA = pc->contents.push_back(make("gpu-1060"));
  Item* gpuB = pc->contents.push_back(make("gpu-1060"));
  pc->backlog.entries.push_back({jobInstallLinux, 10, 2});
  gpuA->backlog.entries.push_back({jobSetUpHardware, 5, 0});
  gpuB->backlog.entries.push_back({jobSetUpHardware, 5, 1});
  gpuB->backlog.entries.push_back({jobInstallWinOS, 5, 5});  // finished: not counted
  rack->backlog.entries.push_back({jobSetUpHardware, 3, 0});

  std::map<int, int> counts;
  world.drawContextItemBacklog(&camera, nullptr, counts);
  EXPECT_TRUE(counts.empty());
  world.drawContextItemBacklog(&camera, gpuB, counts);
  EXPECT_EQ(counts, (std::map<int, int>{{jobSetUpHardware, 1}}));

  aboutItem(pc.get(), rack.get(), originFacility);
  clear();
  const int count = world.drawContextInfo(&camera, pc.get(), SDL_Rect{50, 50, 282, 272});
  // Set-up hardware 3 times (two parts and the parent): one icon and " x 3"; Linux once: an icon alone.
  EXPECT_EQ(count, 2 + pieces(text("thin12black", " x 3")));
  const SDL_Color setUp{60, 130, 210, 255}, installLinux{210, 60, 130, 255};
  // Icons stack upwards from 5 pixels above the strip's bottom, 5 apart, in task order.
  EXPECT_PRED2(sameColour, pixel(55, 50 + 272 - 5 - 5 - 8), setUp);
  EXPECT_PRED2(sameColour, pixel(55 + 7, 50 + 272 - 5 - 5 - 1), setUp);
  EXPECT_PRED2(sameColour, pixel(55, 50 + 272 - 5 - 5 - 8 - 5 - 8), installLinux);
}

TEST_F(MenuDrawing, ArrowPicksTheOpaquePartUnderThePointer) {
  std::unique_ptr<Item> pc = make("caseBlack");
  Item* gpu = pc->contents.push_back(make("gpu-1060"));
  Item* fan = pc->contents.push_back(make("fanRed"));
  aboutItem(pc.get(), nullptr, originFacility);
  addPage("parts.png", 64, 32,
          {{"solid", {0, 0, 20, 20}, {90, 90, 90, 255}}, {"halfClear", {20, 0, 20, 20}, {120, 120, 120, 255}, true}});
  SDL_Texture* parts = pageTexture("parts.png");
  const SDL_Rect inner{100, 100, 300, 300};
  auto setParts = [&] {
    world.contextMenu.pictureParts = {
        {pc.get(), parts, {0, 0, 20, 20}, {150, 150, 100, 100}},  // the menu's own item: never picked
        {gpu, parts, {0, 0, 20, 20}, {150, 150, 40, 40}},          // solid, left half of the picture
        {fan, parts, {20, 0, 20, 20}, {170, 150, 40, 40}},         // topmost, its left half transparent
        {gpu, parts, {0, 0, 20, 20}, {300, 300, 0, 10}},           // no width: skipped
    };
  };
  struct Case {
    const char* name;
    SDL_Point pointer;
    Item* picked;
    SDL_Point arrowPixel;  // a pixel of the white arrow
  };
  // The fan part spans x 170..209: left space 70 < right space 190, so the arrow stands on its left (x 165).
  // The gpu part spans 150..189: its arrow too stands left (x 145), mirrored, left of the point.
  const Case cases[] = {
      {"opaqueFan", {200, 160}, fan, {165 - 3 - 2, 170}},
      {"transparentFanPixelFallsToGpu", {175, 160}, gpu, {145 - 3 - 2, 170}},
      {"nothingUnderPointer", {120, 300}, nullptr, {165 - 3 - 2, 170}},
  };
  for (const Case& c : cases) {
    setParts();
    clear();
    EXPECT_EQ(world.drawContextMenuMouseOverItem(&camera, c.pointer, 0, inner), 2) << c.name;
    EXPECT_EQ(world.contextMenu.partUnderMouse, c.picked) << c.name;
    EXPECT_PRED2(sameColour, pixel(c.arrowPixel.x, c.arrowPixel.y), (SDL_Color{250, 250, 250, 255})) << c.name;
  }
  // A part near the right edge gets its arrow on the right, pointing left.
  world.contextMenu.pictureParts = {{gpu, parts, {0, 0, 20, 20}, {330, 150, 40, 40}}};
  clear();
  world.drawContextMenuMouseOverItem(&camera, {335, 160}, 0, inner);
  EXPECT_EQ(world.contextMenu.partUnderMouse, gpu);
  EXPECT_PRED2(sameColour, pixel(330 + 40 + 5 + 3 + 1, 170), (SDL_Color{250, 250, 250, 255}));
  EXPECT_PRED2(sameColour, pixel(330 + 40 + 5 + 3 + 10 + 1, 170), (SDL_Color{255, 200, 200, 255}));  // then the icon
  // Only the menu's own item: no arrow.
  world.contextMenu.pictureParts = {{pc.get(), parts, {0, 0, 20, 20}, {150, 150, 100, 100}}};
  EXPECT_EQ(world.drawContextMenuMouseOverItem(&camera, {160, 160}, 0, inner), 0);
  EXPECT_EQ(world.contextMenu.partUnderMouse, nullptr);
}

TEST_F(MenuDrawing, ChallengeListShowsChildrenUnderTheirParents) {
  struct Row {
    int id, parent;
    const char* title;
  };
  const Row rows[] = {{1, 0, "Mine a coin"}, {2, 1, "Buy a GPU"}, {3, 0, "Hire a person"},
                      {4, 3, "Pay the wage"}, {5, 1, "Build a rig"}, {6, 99, "Orphan"}};
  for (const Row& r : rows) {
    auto challenge = std::make_unique<Challenge>();
    challenge->id = r.id;
    challenge->parentId = r.parent;
    challenge->title = r.title;
    world.globalState.scenario.challenges.push_back(std::move(challenge));
  }
  clear();
  const int count = world.drawChallenges(&camera);
  const std::vector<Uint32> drawn = picture();
  // The same picture by hand: top-level titles in the large texts, each followed by its children in grey.
  const std::pair<const char*, const char*> order[] = {{"twentyone1", "Mine a coin"}, {"thin16gray", "Buy a GPU"},
                                                       {"thin16gray", "Build a rig"}, {"twentyone1", "Hire a person"},
                                                       {"thin16gray", "Pay the wage"}};
  clear();
  int y = 1, expected = 0;
  for (const auto& [collection, title] : order) {
    CachedText* t = text(collection, title);
    t->draw(kW - World::getUIpanelWidth() - 10 - t->width, y);
    y += t->height;
    expected += pieces(t);
  }
  EXPECT_EQ(count, expected);
  EXPECT_EQ(picture(), drawn);
  world.globalState.scenario.challenges.clear();
  EXPECT_EQ(world.drawChallenges(&camera), 0);
}

}  // namespace
