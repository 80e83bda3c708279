// The hint bar: its setters, the action row's layout and cache, the title line, the refusal pulse.
#include "OverlayTestSupport.h"

#include <algorithm>
#include <functional>

#include "core/CircularLog.h"
#include "objects/widgets/Button.h"

using namespace overlay_test;

namespace {

using Codes = std::map<int32_t, std::string>;

TEST(MouseActionHintsSetters, EachSetterWritesItsCodeAndMessage) {
  struct Case {
    const char* name;
    std::function<void(MouseActionHints&)> call;
    Codes verbs;
    Codes details;
    std::string message;
  };
  const Case cases[] = {
      {"closePlain", [](MouseActionHints& h) { h.addClose(1, false); }, {{1, "Close"}}, {}, ""},
      {"closeShop", [](MouseActionHints& h) { h.addClose(5, true); }, {{5, "Close"}}, {}, "Cancel any purchase and close the shop screen."},
      {"setForAll", [](MouseActionHints& h) { h.addSetForAll(2); }, {{2, "Set for all"}}, {{2, "of this type"}}, ""},
      {"moreActions", [](MouseActionHints& h) { h.addMoreActions(2); }, {{2, "More actions"}}, {{2, "configure, sell, details..."}}, ""},
      {"zoomAddsWheel", [](MouseActionHints& h) { h.addZoom(3); }, {{3, "Zoom"}}, {{3, "scroll the wheel"}}, ""},
      {"dragOnlyDetails", [](MouseActionHints& h) { h.addClickAndDrag(4); }, {}, {{4, "click and drag"}}, ""},
      {"fixedAmount", [](MouseActionHints& h) { h.addChangeAmount(1, true); }, {{1, "Change amount"}}, {}, "This field will have a fixed value."},
      {"rotateCase", [](MouseActionHints& h) { h.addRotate(2, true); }, {{2, "Rotate"}}, {}, "keep rotating for tower/desktop orientation"},
      {"replaceSameCode", [](MouseActionHints& h) { h.addPickUp(1); h.addSelect(1); }, {{1, "Select"}}, {}, ""},
      {"two", [](MouseActionHints& h) { h.addAddToCart(1); h.addCancel(2); }, {{1, "Add to cart"}, {2, "Cancel"}}, {}, ""},
  };
  for (const Case& c : cases) {
    MouseActionHints hints;
    c.call(hints);
    EXPECT_EQ(hints.actionVerbs, c.verbs) << c.name;
    EXPECT_EQ(hints.actionDetails, c.details) << c.name;
    EXPECT_EQ(hints.message, c.message) << c.name;
    EXPECT_FALSE(hints.emphasised) << c.name;
  }
}

TEST(MouseActionHintsSetters, RefusalsPulseOnlyOnALeftClickAndClearKeepsThePulse) {
  MouseActionHints hints;
  hints.set("No room here.", hintHover);
  EXPECT_TRUE(hints.emphasised);
  EXPECT_EQ(hints.pulseScale, 1.0f);
  hints.notEnoughMoney(hintRightClick);
  EXPECT_EQ(hints.message, "Not enough money.");
  EXPECT_EQ(hints.pulseScale, 1.0f);
  hints.set("No room here.", hintLeftClick);
  EXPECT_EQ(hints.pulseScale, 1.3f);
  hints.setPlain("A rack.");
  EXPECT_FALSE(hints.emphasised);
  hints.setTitle("Rack", "(2 PCs)", "Garage");
  hints.addClose(1, false);
  hints.clear();
  EXPECT_TRUE(hints.message.empty() && hints.titlePart1.empty() && hints.titlePart2.empty() && hints.titlePart3.empty());
  EXPECT_TRUE(hints.actionVerbs.empty() && hints.actionDetails.empty());
  EXPECT_EQ(hints.pulseScale, 1.3f);  // a click's pulse runs on through the next hover passes
}

TEST(MouseActionHintsSetters, TargetScreenNamesGoToTheThirdPartOnARightClick) {
  for (int button : {0, 1, 2}) {
    MouseActionHints hints;
    setCartMouseHint(hints, button);
    EXPECT_EQ(button == 2 ? hints.titlePart3 : hints.titlePart1, "Shopping Cart") << button;
    EXPECT_EQ(button == 2 ? hints.titlePart1 : hints.titlePart3, "") << button;
  }
  MouseActionHints hints;
  setGarageMouseHint(hints, 1);
  setShopMouseHint(hints, 2);
  EXPECT_EQ(hints.titlePart1, "Garage");
  EXPECT_EQ(hints.titlePart3, "Shop");
}

class HintBar : public ViewScreen {
protected:
  // The width the bar's lines are centred on: the view left of the side panel.
  const int kViewW = kW - World::getUIpanelWidth();
  int draw(float dt = 0) { return world.drawMouseActions(&camera, dt); }
  // A floor layer button whose right edge stands at that x, near the bottom, as the layer buttons stand right of an
  // open garage.
  void addLayerButton(int right) {
    auto button = std::make_unique<Button>();
    button->group = hudGroupFloor;
    button->x = right - 30;
    button->y = kH - 60;
    button->width = button->height = 30;
    world.hudButtons.push_back(std::move(button));
  }
  int iconWidth(int code) { return assets.getAtlasImage("build.png", hintInputIcon(code))->w; }
};

TEST_F(HintBar, ActionRowLayoutIsCentredAndSpacedByFiftyPixels) {
  struct Case {
    const char* name;
    Codes verbs;
    Codes details;
  };
  const Case cases[] = {
      {"one", {{1, "Close"}}, {}},
      {"leftAndRight", {{1, "Pick up"}, {2, "More actions"}}, {}},
      {"detailsWiderThanVerb", {{1, "Zoom"}, {2, "Rotate"}}, {{1, "scroll the wheel"}}},
      {"unknownCodeSkipped", {{1, "Select"}, {9, "Dance"}, {5, "Cancel"}}, {}},
  };
  for (const Case& c : cases) {
    world.mouseHints.clear();
    for (const auto& [code, verb] : c.verbs) world.mouseHints.setVerb(code, verb);
    for (const auto& [code, details] : c.details) world.mouseHints.setDetails(code, details);
    gfxtest::LogMark log;
    clear();
    const int count = draw();

    // Expected: per known code an icon, 2 pixels, the verb (or its details + 3 when wider); 50 between actions.
    int width = 0, expectedCount = 0;
    std::vector<int> iconX;
    for (const auto& [code, verb] : c.verbs) {
      if (width > 0) width += 50;
      if (!hintInputIcon(code)) continue;
      iconX.push_back(width);
      width += iconWidth(code) + 2;
      CachedText* v = text("sign", verb);
      int b = v->width;
      expectedCount += 1 + pieces(v);
      if (c.details.count(code)) {
        CachedText* d = text("thin12", c.details.at(code));
        b = std::max(b, d->width + 3);
        expectedCount += pieces(d);
      }
      width += b;
    }
    EXPECT_EQ(world.hintBar.row.width, width) << c.name;
    EXPECT_EQ(count, expectedCount) << c.name;
    // Centred over the facility view, left of the side panel's column.
    const int left = (kViewW - width) / 2, top = kH - 78;
    size_t i = 0;
    for (const auto& codeAndVerb : c.verbs) {
      const int32_t code = codeAndVerb.first;
      if (!hintInputIcon(code)) continue;
      AtlasImage* icon = assets.getAtlasImage("build.png", hintInputIcon(code));
      SDL_Color painted{200, 200, 255, 255};
      if (code == 5) painted = {255, 255, 200, 255};
      if (code == 2) painted = {255, 200, 200, 255};
      EXPECT_PRED2(sameColour, pixel(left + iconX[i] + 1, top + 1), painted) << c.name << " icon " << code;
      EXPECT_PRED2(sameColour, pixel(left + iconX[i] + icon->w - 1, top + icon->h - 1), painted) << c.name << " icon " << code;
      EXPECT_PRED2(sameColour, pixel(left + iconX[i] - 1, top + 1), (SDL_Color{0, 0, 0, 255})) << c.name << " before icon " << code;
      ++i;
    }
    EXPECT_EQ(log.contains("NO BUTTON GFX. button = 9, action = Dance"), std::string(c.name) == "unknownCodeSkipped") << c.name;
  }
}

TEST_F(HintBar, DetailsLineSitsUnderItsVerb) {
  world.mouseHints.setVerb(3, "Zoom");
  world.mouseHints.addScrollWheel(3);
  draw();
  const std::vector<OverlayEntry>& entries = world.hintBar.row.entries;
  CachedText* verb = text("sign", "Zoom");
  CachedText* details = text("thin12", "scroll the wheel");
  ASSERT_EQ(entries.size(), 1 + verb->fragments.size() + details->fragments.size());
  const OverlayEntry& firstDetail = entries[1 + verb->fragments.size()];
  EXPECT_EQ(firstDetail.destination.x, iconWidth(3) + 2 + details->fragments.front().x);
  EXPECT_EQ(firstDetail.destination.y, verb->height + details->fragments.front().y);
}

TEST_F(HintBar, RowIsRebuiltOnlyWhenItsWordsChangeAndDrawsTheSame) {
  world.mouseHints.addPickUp(1);
  world.mouseHints.addMoreActions(2);
  const int first = draw();
  const std::vector<Uint32> firstPicture = picture();
  EXPECT_EQ(world.hintBar.row.builds, 1);
  for (int frame = 0; frame < 3; frame++) {
    // The hover pass refills the same words every frame.
    world.mouseHints.clear();
    world.mouseHints.addPickUp(1);
    world.mouseHints.addMoreActions(2);
    clear();
    EXPECT_EQ(draw(), first);
    EXPECT_EQ(picture(), firstPicture) << frame;
  }
  EXPECT_EQ(world.hintBar.row.builds, 1);

  world.mouseHints.addCancel(2);  // another verb under the right button
  clear();
  draw();
  EXPECT_EQ(world.hintBar.row.builds, 2);
  EXPECT_NE(picture(), firstPicture);
  world.mouseHints.addMoreActions(2);
  clear();
  EXPECT_EQ(draw(), first);
  EXPECT_EQ(world.hintBar.row.builds, 3);
  EXPECT_EQ(picture(), firstPicture);

  // With the cache dropped, the row laid out anew draws the very same picture.
  world.hintBar.row = HintRow();
  clear();
  EXPECT_EQ(draw(), first);
  EXPECT_EQ(world.hintBar.row.builds, 1);
  EXPECT_EQ(picture(), firstPicture);
}

TEST_F(HintBar, TitleLinePartsAndArrow) {
  struct Case {
    const char* name;
    std::string p1, p2, p3;
  };
  const Case cases[] = {
      {"onlyFirst", "Rack", "", ""},
      {"withSecond", "Rack", "(4 PCs)", ""},
      {"move", "Garage", "", "Office"},
      {"all", "PC", "(worn)", "Shopping Cart"},
      {"noFirstNoTitle", "", "(4 PCs)", "Office"},
  };
  const int arrowW = assets.getAtlasImage("build.png", "arrow-red-right")->w;
  for (const Case& c : cases) {
    world.mouseHints.clear();
    world.mouseHints.setTitle(c.p1, c.p2, c.p3);
    clear();
    const int count = draw();
    if (c.p1.empty()) {
      EXPECT_EQ(count, 0) << c.name;
      continue;
    }
    CachedText* t1 = world.hintBar.title1.get();
    CachedText* t2 = world.hintBar.title2.get();
    CachedText* t3 = world.hintBar.title3.get();
    int f = t1->width;
    if (!c.p2.empty()) f += t2->width + 2;
    if (!c.p3.empty()) f += t3->width + arrowW + 4;
    int expected = pieces(t1) + (c.p2.empty() ? 0 : pieces(t2)) + (c.p3.empty() ? 0 : 1 + pieces(t3));
    EXPECT_EQ(count, expected) << c.name;
    EXPECT_EQ(t2->color.r, 170) << c.name;
    if (!c.p3.empty()) {
      int arrowX = (kViewW - f) / 2 + t1->width + 2 + (c.p2.empty() ? 0 : t2->width + 2);
      EXPECT_PRED2(sameColour, pixel(arrowX + 1, kH - 104 + 1), (SDL_Color{230, 20, 20, 255})) << c.name;
      EXPECT_PRED2(sameColour, pixel(arrowX + arrowW - 1, kH - 104 + 7), (SDL_Color{230, 20, 20, 255})) << c.name;
    }
  }
}

TEST_F(HintBar, RefusalPulseRunsDownToOneInEighteenFrames) {
  world.mouseHints.set("Not enough money.", hintLeftClick);
  int frames = 0;
  while (world.mouseHints.pulseScale > 1.0f && frames < 100) {
    world.mouseHints.clear();  // the hover passes refill the words; the pulse runs on
    world.mouseHints.set("Not enough money.", hintHover);
    EXPECT_GT(draw(1.0f / 60.0f), 0);
    ++frames;
  }
  EXPECT_GE(frames, 18);
  EXPECT_LE(frames, 19);  // 0.3 s of frames, give or take the float rounding of the last step
  EXPECT_EQ(world.mouseHints.pulseScale, 1.0f);
}

TEST_F(HintBar, MessageFontsAndMissingCollections) {
  world.mouseHints.setPlain("A plain description");
  clear();
  // The message is laid out as one wrapped line (spaces are no pieces then).
  CachedText* message = assets.getCachedTexts("sign", false)->get("A plain description", 4096);
  EXPECT_EQ(draw(), pieces(message));
  // The message is centred 30 pixels above the bottom: the same picture as the text drawn there by hand.
  const std::vector<Uint32> drawn = picture();
  clear();
  message->draw((kViewW - message->width) / 2, kH - 30);
  EXPECT_EQ(picture(), drawn);

  world.mouseHints.set("Refused", hintHover);
  EXPECT_EQ(draw(), pieces(assets.getCachedTexts("signred", false)->get("Refused", 4096)));
  assets.textCollections.erase("signred");
  EXPECT_EQ(draw(), 0);  // an emphasised message without its red collection is skipped
  assets.textCollections.erase("sign");
  world.mouseHints.addClose(1, false);
  EXPECT_EQ(draw(), 0);  // without "sign" nothing of the bar is drawn
}

}  // namespace

namespace {

// A row of the held object's actions (place, turn, cancel with "Press the ESCAPE key") stays left of the side
// panel's column: nothing of it is drawn where the panel's "Add facility" button is.
TEST_F(HintBar, AWideRowStaysLeftOfTheSidePanel) {
  world.screenMode = 0;
  world.mouseHints.clear();
  world.mouseHints.setVerb(hintLeftButton, "Place object");
  world.mouseHints.setDetails(hintLeftButton, "and grab another");
  world.mouseHints.setVerb(hintRightButton, "Rotate");
  world.mouseHints.setVerb(hintEscape, "Cancel");
  world.mouseHints.setDetails(hintEscape, "Press the ESCAPE key");
  clear();
  const std::vector<Uint32> before = picture();
  draw();
  const std::vector<Uint32> after = picture();
  ASSERT_GT(world.hintBar.row.width, 2 * kViewW - kW) << "centred on the whole width the row would not reach the panel";
  ASSERT_LT(world.hintBar.row.width, kViewW);
  int changedLeft = 0;
  for (int y = 0; y < kH; y++)
    for (int x = 0; x < kW; x++) {
      const size_t at = static_cast<size_t>(y) * kW + x;
      if (before[at] == after[at]) continue;
      EXPECT_LT(x, kViewW) << "drawn under the side panel at " << x << "," << y;
      if (x >= kViewW) return;
      changedLeft++;
    }
  EXPECT_GT(changedLeft, 0);
}

// A description wider than the view (the garage's, hovered with the garage open and the layer buttons moved right
// of its panel) wraps in the room left to it: nothing of it is drawn under the side panel nor left of the buttons.
TEST_F(HintBar, AWideMessageWrapsBetweenTheLayerButtonsAndTheSidePanel) {
  world.screenMode = 0;
  const std::string wide = "Store bought items until you put them in production. Also used to transfer items between facilities.";
  for (const int buttonsRight : {-1, 300}) {
    world.hudButtons.clear();
    if (buttonsRight > 0) addLayerButton(buttonsRight);
    world.mouseHints.clear();
    world.mouseHints.setPlain(wide);
    clear();
    const std::vector<Uint32> before = picture();
    draw();
    const std::vector<Uint32> after = picture();
    ASSERT_GT(assets.getCachedTexts("sign", false)->get(wide, 4096)->width, kViewW) << "one line would reach the panel";
    int changed = 0, lowest = 0;
    for (int y = 0; y < kH; y++)
      for (int x = 0; x < kW; x++) {
        const size_t at = static_cast<size_t>(y) * kW + x;
        if (before[at] == after[at]) continue;
        changed++;
        lowest = std::max(lowest, y);
        EXPECT_LT(x, kViewW) << "drawn under the side panel at " << x << "," << y << " buttons " << buttonsRight;
        EXPECT_GE(x, std::max(0, buttonsRight)) << "drawn over the layer buttons at " << x << "," << y;
        if (x >= kViewW || x < buttonsRight) return;
      }
    EXPECT_GT(changed, 0);
    const int oneLine = assets.getCachedTexts("sign", false)->get(wide, 4096)->height;
    EXPECT_LT(lowest, kH - 30 + oneLine) << "the last line stays where the one line would be";
  }
  world.hudButtons.clear();
}

}  // namespace

namespace {

// The held object's full row (place, turn, zoom, pan, cancel) with the garage open: the layer buttons stand right of
// its panel and leave the bar less room than the row needs. The row breaks between its actions, each line kept
// between the buttons and the side panel; the message wraps the same way, and whatever lies above a line that
// wrapped (the row above the message, the title above the row) moves up, so that no two lines meet.
TEST_F(HintBar, ARowWiderThanItsRoomBreaksBetweenActionsAndTheLinesAboveMakeWay) {
  world.screenMode = 0;
  const int buttonsRight = 300;
  addLayerButton(buttonsRight);
  const int left = buttonsRight + 12;  // the gap the bar keeps from the buttons
  struct Case {
    const char* name;
    bool title;
    const char* message;
  } cases[] = {
      {"row alone", false, ""},
      {"title and one-line message", true, "Hold SHIFT"},
      {"title and wrapped message", true, "Hold SHIFT to grab one more from the garage afterwards."},
  };
  for (const Case& c : cases) {
    world.mouseHints.clear();
    if (c.title) world.mouseHints.setTitle("PC Quiet #3", "(0% wear)", "");
    world.mouseHints.setPlain(c.message);
    world.mouseHints.setVerb(hintLeftButton, "Place object");
    world.mouseHints.setDetails(hintLeftButton, "and grab another");
    world.mouseHints.setVerb(hintRightButton, "Rotate");
    world.mouseHints.addZoom(hintMiddleButton);
    world.mouseHints.setVerb(hintMiddleDrag, "Pan view");
    world.mouseHints.setDetails(hintMiddleDrag, "click and drag");
    world.mouseHints.setVerb(hintEscape, "Cancel");
    world.mouseHints.setDetails(hintEscape, "Press the ESCAPE key");
    clear();
    const std::vector<Uint32> before = picture();
    const int count = draw();
    const std::vector<Uint32> after = picture();
    ASSERT_GT(world.hintBar.row.width, kViewW - left) << c.name << ": the row as one line would not fit";

    // Every piece of the row is drawn (a line may not drop an action), and every icon whole, in its own colour.
    EXPECT_GE(count, static_cast<int>(world.hintBar.row.entries.size())) << c.name;
    const std::map<int32_t, SDL_Color> iconColours{{hintLeftButton, {200, 200, 255, 255}}, {hintRightButton, {255, 200, 200, 255}},
                                                   {hintMiddleButton, {200, 255, 200, 255}}, {hintMiddleDrag, {200, 255, 255, 255}},
                                                   {hintEscape, {255, 255, 200, 255}}};
    for (const auto& [code, colour] : iconColours) {
      AtlasImage* icon = assets.getAtlasImage("build.png", hintInputIcon(code));
      int painted = 0;
      for (int y = 0; y < kH; y++)
        for (int x = 0; x < kW; x++) painted += sameColour(pixel(x, y), colour);
      EXPECT_EQ(painted, icon->w * icon->h) << c.name << ": the icon of " << code << " shows whole and nothing covers it";
    }

    // Nothing under the side panel nor over the layer buttons, and nothing outside the lines the bar says it drew.
    const HintBarPlaces& places = world.hintBar.places;
    std::vector<SDL_Rect> lines = places.rowLines;
    if (places.title.w > 0) lines.push_back(places.title);
    if (places.message.w > 0) lines.push_back(places.message);
    int outside = 0;
    for (int y = 0; y < kH && outside < 5; y++)
      for (int x = 0; x < kW && outside < 5; x++) {
        const size_t at = static_cast<size_t>(y) * kW + x;
        if (before[at] == after[at]) continue;
        const SDL_Point p{x, y};
        const bool inLine = std::any_of(lines.begin(), lines.end(), [&](const SDL_Rect& r) { return SDL_PointInRect(&p, &r); });
        if (x < kViewW && x >= left && inLine) continue;
        ADD_FAILURE() << c.name << ": drawn at " << x << "," << y << (x >= kViewW ? " under the side panel" : x < left ? " over the layer buttons" : " outside the bar's lines");
        outside++;
      }

    // The row's lines stack upwards from its one place, and no two lines of the bar meet.
    ASSERT_GE(places.rowLines.size(), 2u) << c.name;
    for (size_t i = 0; i < lines.size(); i++) {
      EXPECT_LE(lines[i].x + lines[i].w, kViewW) << c.name << " line " << i;
      EXPECT_GE(lines[i].x, left) << c.name << " line " << i;
      for (size_t j = i + 1; j < lines.size(); j++)
        EXPECT_FALSE(SDL_HasIntersection(&lines[i], &lines[j])) << c.name << ": lines " << i << " and " << j << " meet";
    }
    for (size_t i = 1; i < places.rowLines.size(); i++) EXPECT_LT(places.rowLines[i - 1].y, places.rowLines[i].y) << c.name;
    const SDL_Rect& lastLine = places.rowLines.back();
    const int messageRise = places.message.w > 0 ? places.message.y - (kH - 30) : 0;
    EXPECT_EQ(lastLine.y, kH - 78 + messageRise) << c.name << ": the last line stays where the one line would be, above the message";
    if (places.title.w > 0) {
      EXPECT_LE(places.title.y + places.title.h, places.rowLines.front().y) << c.name;
    }
  }
  world.hudButtons.clear();
}

// A title wider than its room (an item renamed as long as a name may be, shown from the garage, held over the build
// screen, or named alone by its menu) keeps to the room between the layer buttons and the side panel as the lines
// below it do: the part that does not fit carries its last words to the next line (a name without spaces starts a
// line of its own and wraps within it), the arrow stays whole before the third part, and the title's last row stays
// where the one line would be, above the row.
TEST_F(HintBar, ATitleWiderThanItsRoomCarriesItsWordsToTheNextLine) {
  world.screenMode = 0;
  const std::string longest(70, 'W');
  const std::string sentence = "Processor for the big research workstation upstairs, by the window #1";
  struct Case {
    const char* name;
    int buttonsRight;  // -1: no layer button in the bar's way
    std::string p1, p2, p3;
    bool arrowOnFirstRow;  // the third part's first words follow the parts before it on their line
  };
  const Case cases[] = {
      {"garage to a long name", 300, "Garage", "", sentence + " (0% wear)", true},
      {"garage to the widest name", -1, "Garage", "", longest, false},
      {"held long name to the garage", 300, sentence + " (0% wear)", "", "Garage", false},
      {"a name alone", -1, longest, "", "", false},
      {"all three parts", 300, "PC Quiet", "(4 PCs)", sentence, true},
  };
  const int arrowW = assets.getAtlasImage("build.png", "arrow-red-right")->w;
  const int arrowH = assets.getAtlasImage("build.png", "arrow-red-right")->h;
  for (const Case& c : cases) {
    world.hudButtons.clear();
    if (c.buttonsRight > 0) addLayerButton(c.buttonsRight);
    const int left = c.buttonsRight > 0 ? c.buttonsRight + 12 : 0;
    world.mouseHints.clear();
    world.mouseHints.setTitle(c.p1, c.p2, c.p3);
    world.mouseHints.addPickUp(hintLeftButton);
    world.mouseHints.addMoreActions(hintRightButton);
    clear();
    const std::vector<Uint32> before = picture();
    draw();
    const std::vector<Uint32> after = picture();
    CachedTextCollection& sign = *assets.getCachedTexts("sign", false);
    int oneLine = sign.get(c.p1)->width;
    if (!c.p2.empty()) oneLine += sign.get(c.p2)->width + 2;
    if (!c.p3.empty()) oneLine += sign.get(c.p3)->width + arrowW + 4;
    ASSERT_GT(oneLine, kViewW - left) << c.name << ": as one line the title would not fit";

    // Every pixel drawn lies in the room and in the bar's lines; the title stays above the row.
    const HintBarPlaces& places = world.hintBar.places;
    ASSERT_GT(places.title.w, 0) << c.name;
    std::vector<SDL_Rect> lines = places.rowLines;
    lines.push_back(places.title);
    int outside = 0, arrowPixels = 0, arrowTop = kH;
    for (int y = 0; y < kH && outside < 5; y++)
      for (int x = 0; x < kW && outside < 5; x++) {
        if (sameColour(pixel(x, y), SDL_Color{230, 20, 20, 255})) {
          arrowPixels++;
          arrowTop = std::min(arrowTop, y);
        }
        const size_t at = static_cast<size_t>(y) * kW + x;
        if (before[at] == after[at]) continue;
        const SDL_Point p{x, y};
        const bool inLine = std::any_of(lines.begin(), lines.end(), [&](const SDL_Rect& r) { return SDL_PointInRect(&p, &r); });
        if (x < kViewW && x >= left && inLine) continue;
        ADD_FAILURE() << c.name << ": drawn at " << x << "," << y
                      << (x >= kViewW ? " under the side panel" : x < left ? " over the layer buttons" : " outside the bar's lines");
        outside++;
      }
    EXPECT_GE(places.title.x, left) << c.name;
    EXPECT_LE(places.title.x + places.title.w, kViewW) << c.name;
    EXPECT_EQ(arrowPixels, c.p3.empty() ? 0 : arrowW * arrowH) << c.name << ": the arrow shows whole, or not at all";
    ASSERT_FALSE(places.rowLines.empty()) << c.name;
    EXPECT_LE(places.title.y + places.title.h, places.rowLines.front().y) << c.name << ": the title meets the row";
    // Its last row where the one line stands: the rows above it rise, the bar below does not move.
    const int rowHeight = sign.get(c.p1.substr(0, 1))->height;
    EXPECT_NEAR(places.title.y + places.title.h - rowHeight, places.rowLines.front().y - (109 - 78), 2) << c.name;
    EXPECT_GT(places.title.h, rowHeight) << c.name << ": the title takes more than one line";
    if (!c.p3.empty()) {
      EXPECT_EQ(arrowTop < places.title.y + rowHeight, c.arrowOnFirstRow) << c.name << ": the arrow's row";
    }
  }
  world.hudButtons.clear();
}

// A wrapped title breaks between words outside brackets: an item's wear, "(0% wear)", stays whole on its line. The
// room narrows a few pixels at a time, so that it runs out at every place along the name, inside the brackets too.
TEST_F(HintBar, AWrappedTitleKeepsItsWearWhole) {
  world.screenMode = 0;
  const std::string name = "PC Quiet for the workstation generation 1 #3 (0% wear)";
  int carried = 0;
  for (int buttonsRight = 12; buttonsRight < kViewW - 200; buttonsRight += 3) {
    SCOPED_TRACE(buttonsRight);
    world.hudButtons.clear();
    addLayerButton(buttonsRight);
    world.mouseHints.clear();
    world.mouseHints.setTitle(name, "", "Garage");
    world.mouseHints.addPickUp(hintLeftButton);
    clear();
    draw();
    const std::string& head = world.hintBar.title1->text;
    const std::string& rest = world.hintBar.titleRest->text;
    if (head == name) continue;  // the name stands whole on its line
    ASSERT_EQ(head + " " + rest, name) << "the name is carried on at one of its spaces";
    EXPECT_EQ(std::count(head.begin(), head.end(), '('), std::count(head.begin(), head.end(), ')')) << "first line: " << head;
    if (rest == "(0% wear)") carried++;
  }
  EXPECT_GT(carried, 0) << "no room that carries the wear whole to the next line";
  world.hudButtons.clear();
}

// The hiring window's hover over its candidates: the title names each and the row offers "Select" throughout, so
// the row is laid out once and drawn from its kept pieces. Names bring letters the sign font has not drawn yet;
// the title, drawn first, puts them on the font's pages, and the kept row still draws as a row laid out afresh.
TEST_F(HintBar, AKeptRowDrawsTheSameWhileTheTitleBringsNewLetters) {
  struct Case {
    const char* name;
    bool newLetters;  // letters the sign font has not drawn before (the first brings the space)
  };
  const Case cases[] = {
      {"Ana Souza", true},
      {"Jo\xC3\xA3o Ara\xC3\xBAjo", true},
      {"I\xC3\xB1" "aki Mu\xC3\xB1oz", true},
      {"Luc\xC3\xAD" "a Pe\xC3\xB1" "a-G\xC3\xB3mez", true},
      {"Ana Souza", false},
  };
  FontAtlas& atlas = *assets.fonts.at("sign")->atlas;
  for (const Case& c : cases) {
    world.mouseHints.clear();
    world.mouseHints.titlePart1 = c.name;
    world.mouseHints.addSelect(hintLeftButton);
    const size_t known = atlas.glyphs.size();
    clear();
    const int count = draw();
    const std::vector<Uint32> kept = picture();
    ASSERT_EQ(atlas.glyphs.size() > known, c.newLetters) << c.name;
    EXPECT_EQ(world.hintBar.row.builds, 1) << c.name << ": the row is kept";

    world.hintBar.row = HintRow();
    clear();
    EXPECT_EQ(draw(), count) << c.name;
    EXPECT_TRUE(picture() == kept) << c.name << ": the kept row differs from the row laid out afresh";
  }
}

}  // namespace
