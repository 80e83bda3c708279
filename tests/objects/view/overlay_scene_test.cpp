// A scene with the generated pictures: a PC's context menu with its picture and information, and the hint bar.
#include "ViewTestSupport.h"

#include "objects/catalogue/Object.h"
#include "objects/items/Backlog.h"
#include "objects/items/Item.h"

using namespace view_test;

namespace {

// Fixture that loads the "sign" font and registers the named text collections that the context
// menu and the hint bar look up. Each collection pairs a font with one colour, so "sign" and
// "signred" share a font and differ only in colour.
class OverlayScene : public ViewTest {
protected:
  void SetUp() override {
    ViewTest::SetUp();
    // When the base setup has marked the test skipped, no fonts or texts are loaded and the test
    // body is not reached.
    if (IsSkipped()) return;
    assets->loadFont("sign", "main.ttf", 16, 2);
    addTexts("sign", "sign", SDL_Color{255, 255, 255, 255});
    addTexts("signred", "sign", SDL_Color{255, 70, 70, 255});
    addTexts("thin12", "thin", SDL_Color{255, 255, 255, 255});
    addTexts("thin12black", "thin", SDL_Color{0, 0, 0, 255});
    addTexts("contextMenu", "chat", SDL_Color{255, 255, 255, 255});
  }
};

// Builds a case holding a board with a CPU and a GPU, plus a PSU and a fan. It opens the menu on
// the case with three entries, fills the hint bar, draws both, and checks the pointer, the picture
// and the info line.
TEST_F(OverlayScene, PcMenuOverTheViewWithTheHintBar) {
  std::unique_ptr<Item> pc = make("caseBlack");
  Item* board = put(*pc, "mboard-atx4-9-2", 0, 0, 0);
  put(*board, "cpu-7-12gen", 0, 0, 0);
  Item* gpu = put(*board, "gpu-1060", 0, 0, 0);
  put(*pc, "psu-700-80-18", 0, 0, 0);
  put(*pc, "fanRed", 0, 0, 0);
  // The expected info line below matches these values: 0.36 kW reads as "360W", 0.42 / 0.36 ≈
  // 1.167 reads as "117%", and 0.0004 TH/s reads as "400.0 MH/s".
  pc->mining.kW = 0.42;
  pc->mining.kWafterPER = 0.36;
  pc->mining.hashRateCoinTHs = {{"BTC", 0.0004}};
  gpu->backlog.entries.push_back({jobSetUpHardware, 4, 1});
  pc->backlog.entries.push_back({jobInstallLinux, 10, 0});
  pc->backlog.entries.push_back({jobSetUpHardware, 2, 0});

  LifeToken token;
  ContextMenu& menu = world.contextMenu;
  // The lambda supplies the menu's title text for the item it is given.
  menu.setItem(pc.get(), nullptr, token, [](const Item&) { return std::string("Black PC case"); });
  menu.origin = originFacility;
  menu.pictureScale = 2;
  menu.x = 120;
  menu.y = 10;
  ContextMenuItem power;
  power.label = "Power on";
  power.mark = 3;
  power.sideText = "0.4 kW";
  menu.addItem(power);
  ContextMenuItem install;
  install.label = "Install operating system";
  install.disabledReason = "No drive";
  menu.addItem(install);
  ContextMenuItem sell;
  sell.label = "Sell";
  sell.sideText = "$ 412.00";
  menu.addItem(sell);

  world.mouseHints.setTitle("Black PC case", "(4 parts)", "Garage");
  world.mouseHints.addMoreActions(hintRightButton);
  world.mouseHints.addPickUp(hintLeftButton);
  world.mouseHints.addZoom(hintMiddleButton);
  world.mouseHints.setPlain("A computer; it mines while it is powered.");

  // The pointer at (200, 250) is passed to the menu drawing, which records which entry lies under
  // it. Both draw calls return the number of pieces they drew.
  const int menuCount = world.drawContextMenu(camera.get(), SDL_Point{200, 250}, 0);
  const int barCount = world.drawMouseActions(camera.get(), 0);
  saveShot("context_menu_and_hint_bar");
  EXPECT_GT(menuCount, 20);
  EXPECT_GT(barCount, 20);
  // Entries are counted from zero in the order they were added: "Power on", then "Install
  // operating system", then "Sell".
  EXPECT_EQ(menu.mouseEntry, 2);  // the pointer rests on "Sell"
  EXPECT_FALSE(menu.pictureParts.empty());  // the object drawing recorded the picture's parts
  ASSERT_NE(menu.infoText, nullptr);
  EXPECT_EQ(menu.infoText->text, "360W @117%\nBTC 400.0 MH/s");
}

// The same case is drawn in each of its four orientations, and its picture is checked against the
// menu's row strip each time.
TEST_F(OverlayScene, APcPictureStandsWholeInTheMiddleOfItsStripInEachOrientation) {
  for (int ori = 0; ori < 4; ++ori) {
    std::unique_ptr<Item> pc = make("caseBlack");
    put(*pc, "mboard-atx4-9-2", 0, 0, 0);
    pc->ori = ori;
    LifeToken token;
    ContextMenu& menu = world.contextMenu;
    menu.setItem(pc.get(), nullptr, token, [](const Item&) { return std::string("Black PC case"); });
    menu.origin = originFacility;
    menu.pictureScale = 4;  // the facility's menu
    menu.x = 100;
    menu.y = 10;
    // The menu is the same world member in every pass, so its entries are cleared and each
    // orientation's menu holds only "Sell".
    menu.entries.clear();
    ContextMenuItem sell;
    sell.label = "Sell";
    menu.addItem(sell);
    world.drawContextMenu(camera.get(), SDL_Point{0, 0}, 0);
    ASSERT_FALSE(menu.pictureParts.empty()) << "orientation " << ori;
    // The picture's bounds are the union of every recorded part's drawn rectangle, starting from
    // the first part.
    SDL_Rect picture = menu.pictureParts.front().drawn;
    for (const PicturePart& part : menu.pictureParts) SDL_UnionRect(&picture, &part.drawn, &picture);
    // The strip begins inside the menu's border and margin and is one row wide.
    const int stripLeft = menu.menuX + menu.menuBorder + menu.menuMargin, stripRight = stripLeft + menu.rowWidth;
    // Not cut by the strip's edges, and about as far from one as from the other.
    EXPECT_GT(picture.x, stripLeft) << "orientation " << ori;
    EXPECT_LT(picture.x + picture.w, stripRight) << "orientation " << ori;
    // The gap on the left must equal the gap on the right to within a tenth of the row width; a
    // 200-pixel row, for example, allows 20 pixels of difference.
    EXPECT_NEAR(picture.x - stripLeft, stripRight - (picture.x + picture.w), menu.rowWidth / 10) << "orientation " << ori;
    // Closing the menu leaves the next orientation to start with a fresh menu.
    menu.close();
  }
}

}  // namespace
