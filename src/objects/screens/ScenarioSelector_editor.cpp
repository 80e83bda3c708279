// Drawing the custom scenario editor: year and capital fields, the regional sliders, founder skill rows and the start button.
#include "objects/screens/ScenarioSelector.h"

#include <algorithm>

#include "core/GameTime.h"
#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/UiPalette.h"
#include "objects/widgets/ButtonDraw3D.h"

namespace {

// The font colour of the year and capital value texts made by showValue.
const SDL_Color kValueColor = palette::kLightText;

// The editor's sizes in pixels.
enum EditorLayout : int {
  kMargin = 20,
  // The track width; the knob moves over kSliderWidth − S of it.
  kSliderWidth = 200,
  kGrooveHeight = 6,
  kButtonGap = 3,
  kRowGap = 13,
};

// One founder-skill row: base id and its level buttons (id, caption).
struct SkillRow {
  // A row's levels are baseId, baseId + 1 and baseId + 2.
  int baseId;
  bool userLevel;  // the first level reads "user" (WinOS and Linux)
};

// These are nine three-level rows; ids 35 and 36 are left for the two-level FPGA row.
const SkillRow kSkillRows[] = {{11, false}, {14, false}, {17, true}, {20, true}, {23, false},
                               {26, false}, {29, false}, {32, false}, {37, false}};
// The FPGA row's base equals its programming level, so the family name and the first button share
// id 35.
enum FpgaRow : int { kFpgaBase = 35, kFpgaProgramming = 35, kFpgaOverclocking = 36 };

// Returns null when there are no assets, the text is empty or the "contextMenu" collection is
// missing; callers guard each draw with a null check and measure through widthOf and heightOf.
CachedText* menuText(AssetManager* assets, const std::string& text) {
  if (!assets || text.empty()) return nullptr;
  CachedTextCollection* texts = assets->getCachedTexts("contextMenu", false);
  return texts ? texts->get(text) : nullptr;
}

// A null text measures 0, so a missing caption shrinks the layout instead of being dereferenced.
int widthOf(const CachedText* text) { return text ? text->width : 0; }
int heightOf(const CachedText* text) { return text ? text->height : 0; }

// Sets the value text when it changed; made on first use in the silver collection's font.
void showValue(std::unique_ptr<CachedText>& text, Camera* camera, AssetManager* assets, const std::string& value) {
  if (!text) {
    CachedTextCollection* silver = assets ? assets->getCachedTexts("thin16silver", false) : nullptr;
    // Without the silver font the text stays null and later measures as zero.
    if (!silver || !silver->font) return;
    text = std::make_unique<CachedText>(camera, silver->font, kValueColor, "");
  }
  // setText runs only when the shown value differs.
  if (text->text != value) text->setText(value);
}

}  // namespace

// Each frame resets the hover flags, centres editorRect and draws the zoom box. Only once the zoom
// is finished does it lay out the fields, the "Regional settings" header, the sliders, the skill
// rows and the start button, in that order. It returns the number of draw operations.
int ScenarioSelector::drawCustomization(Camera* camera, float dt, SDL_Point mouse, bool leftHeld) {
  TRACE("ScenarioSelector::drawCustomization");
  // The painters below set these flags again, so only what is under the pointer in this frame
  // stays hovered.
  yearHovered = capitalHovered = startHovered = false;
  hoveredSkill = 0;
  int W = camera->renderWidth, H = camera->renderHeight;
  // Centring uses the current size, which this function can enlarge (height below, width in
  // drawSkillRows), so a grown box is recentred on the next frame; for example W=1280 and w=500
  // give x=390.
  editorRect.x = W / 2 - editorRect.w / 2;
  editorRect.y = H / 2 - editorRect.h / 2;
  // The zoom animation changes only this copy, so layout keeps using the full editorRect.
  SDL_Rect shown = editorRect;
  updateZoomAnimation(editorZoom, shown, dt);
  camera->renderCroppedBox(shown, palette::kLightBlue.r, palette::kLightBlue.g, palette::kLightBlue.b, 255);
  int ops = 1;
  // While the box is still opening only the box is drawn, and the count stays at 1.
  if (editorZoom.zoomProgress < 1) return ops;

  int columnWidth = 0, fieldBottom = 0;
  ops += drawEditorFields(camera, mouse, columnWidth, fieldBottom);
  CachedText* regional = menuText(assets, translate("Regional settings"));
  if (regional) ops += regional->draw(editorRect.x + kMargin, fieldBottom + kMargin);
  // The sliders start 25 px below the fields plus the header's height, which is just under the
  // header drawn at fieldBottom + 20.
  ops += drawSliders(camera, mouse, leftHeld, fieldBottom + 25 + heightOf(regional), columnWidth);
  int rowsBottom = 0;
  // By now columnWidth is the larger of the field and slider column widths, and the skill rows are
  // placed to its right.
  ops += drawSkillRows(camera, mouse, columnWidth, rowsBottom);
  // rowsBottom is a screen y, so editorRect.y is subtracted; with y=100 and rowsBottom=600 the
  // height becomes at least 520. The height never shrinks here.
  editorRect.h = std::max(editorRect.h, rowsBottom + kMargin - editorRect.y);

  CachedText* start = menuText(assets, translate("Start a new game"));
  ButtonDraw3D painter(camera, SDL_Rect{0, 0, W, H}, mouse.x, mouse.y);
  int startH = heightOf(start);
  // The button sits 60 px above the box's bottom edge plus its own caption height, padded by 40.
  // With startH=20, y=100 and h=520 it spans y 540 to 600, 20 px inside the edge.
  SDL_Rect startRect{editorRect.x + kMargin, editorRect.y + editorRect.h - startH - 60, widthOf(start) + 40, startH + 40};
  ops += painter.draw(startRect.x, startRect.y, startRect.w, startRect.h, start, &startHovered);
  // The hit area lets refreshHover find the start button when a click comes between draws.
  hitAreas.push_back({HitArea::start, 0, startRect, 0});
  return ops;
}

// Without a custom scenario button nothing is drawn and columnWidth and fieldBottom keep the
// caller's values.
int ScenarioSelector::drawEditorFields(Camera* camera, SDL_Point mouse, int& columnWidth, int& fieldBottom) {
  ScenarioButton* custom = getCustomScenarioButton();
  if (!custom) return 0;
  int ops = 0;
  int px = editorRect.x, py = editorRect.y;
  // The value texts are read from the custom button every frame, so a value accepted in the entry
  // shows on the next draw.
  showValue(yearText, camera, assets, toString(GameTime(custom->startTime).year()));
  showValue(capitalText, camera, assets, capitalLabel(custom->startMoneyUSD));
  CachedText* yearLabel = menuText(assets, translate("Starting year", "Year for scenario start"));
  CachedText* capitalLabelText =
      menuText(assets, translate("Starting capital", "scenario parameter. keep it short! You can just use Capital"));
  // Each column is as wide as its label or its value plus 20, whichever is larger; a 90 px label
  // with a 40 px value gives 90.
  int Y = std::max(widthOf(yearLabel), widthOf(yearText.get()) + 20);
  int C = std::max(widthOf(capitalLabelText), widthOf(capitalText.get()) + 20);
  if (yearLabel) ops += yearLabel->draw(px + kMargin, py + kMargin);
  // px + 40 + Y is the same x as the capital field (kMargin + Y + 20), so label and field line up.
  if (capitalLabelText) ops += capitalLabelText->draw(px + 40 + Y, py + kMargin);
  int fieldY = py + 23 + heightOf(yearLabel), fieldH = heightOf(yearText.get()) + 10;
  ButtonDraw3D painter(camera, SDL_Rect{0, 0, camera->renderWidth, camera->renderHeight}, mouse.x, mouse.y);
  painter.setBlueColor();
  ops += painter.draw(px + kMargin, fieldY, Y, fieldH, yearText.get(), &yearHovered);
  ops += painter.draw(px + kMargin + Y + 20, fieldY, C, fieldH, capitalText.get(), &capitalHovered);
  // The hit rectangles repeat the painted ones, so refreshHover matches what the player sees.
  hitAreas.push_back({HitArea::year, 0, SDL_Rect{px + kMargin, fieldY, Y, fieldH}, 0});
  hitAreas.push_back({HitArea::capital, 0, SDL_Rect{px + kMargin + Y + 20, fieldY, C, fieldH}, 0});
  // 60 covers the 20 px left margin, the 20 px gap between the fields and 20 px on the right.
  columnWidth = Y + C + 60;
  fieldBottom = fieldY + fieldH;
  return ops;
}

// First measures the widest label, low text and high text over the rows from rowWages up, so all
// sliders share one x.
int ScenarioSelector::drawSliders(Camera* camera, SDL_Point mouse, bool leftHeld, int top, int& columnWidth) {
  int ops = 0;
  int A = 0, B = 0, D = 0;
  for (int r = rowWages; r < kScenarioRows; r++) {
    A = std::max(A, widthOf(rowLabels[r]));
    B = std::max(B, widthOf(rowLowTexts[r]));
    D = std::max(D, widthOf(rowHighTexts[r]));
  }
  // S is both the slider height and the knob's square size; it is taken from the capital row's
  // label and kept at least 1.
  int S = std::max(heightOf(rowLabels[rowCapital]), 1);
  // The 280 covers the 200 px track plus the margins and gaps around the texts.
  columnWidth = std::max(columnWidth, A + B + D + 280);
  // Row 0 stands for none; onEditorAction tests hoveredRow against 0.
  hoveredRow = 0;
  hoveredValue = 0;
  int px = editorRect.x, y = top;
  ButtonDraw3D knob(camera, SDL_Rect{0, 0, camera->renderWidth, camera->renderHeight}, mouse.x, mouse.y);
  for (int r = rowWages; r < kScenarioRows; r++) {
    if (rowLabels[r]) ops += rowLabels[r]->draw(px + kMargin, y);
    // The low text is right-aligned so that it ends at px + 40 + A + B, 10 px before the track.
    if (rowLowTexts[r]) ops += rowLowTexts[r]->draw(px + 40 + A + B - rowLowTexts[r]->width, y);
    int sx = px + 50 + A + B;
    camera->renderCroppedBox(SDL_Rect{sx, y, kSliderWidth, S}, palette::kMediumBlue.r, palette::kMediumBlue.g, palette::kMediumBlue.b, 255);
    // The groove is inset by half a knob at each end and centred vertically: 6 px high, starting 3
    // px above the middle.
    camera->renderCroppedBox(SDL_Rect{sx + S / 2, y + S / 2 - 3, kSliderWidth - S, kGrooveHeight}, palette::kBarFrame.r, palette::kBarFrame.g,
                             palette::kBarFrame.b, 255);
    ops += 2;
    // The knob's x is sx + (200 − S) × value, so 0 is the left end and 1 the right end; S=20 and
    // value 0.5 give sx + 90.
    ops += knob.draw(static_cast<int>(sx + (kSliderWidth - S) * rowValues[r]), y, S, S, nullptr, nullptr);
    if (rowHighTexts[r]) ops += rowHighTexts[r]->draw(sx + 210, y);
    // The knob size goes with the hit area so that refreshHover can work out the same value.
    hitAreas.push_back({HitArea::slider, r, SDL_Rect{sx, y, kSliderWidth, S}, S});
    if (mouse.x >= sx && mouse.x < sx + kSliderWidth && mouse.y >= y && mouse.y < y + S) {
      hoveredRow = r;
      // The knob's centre follows the pointer: with S=20 and the pointer at sx + 100, (100 − 10) /
      // 180 = 0.5, passed through normalizeValue with bounds 0 and 1.
      hoveredValue = normalizeValue(0, 1, static_cast<double>(mouse.x - sx - S / 2) / (kSliderWidth - S));
      // Holding the left button drags the value on every frame the pointer is over the track.
      if (leftHeld) rowValues[r] = hoveredValue;
    }
    y += heightOf(rowLabels[r]) + 3;
  }
  return ops;
}

// Lays out the skill column at editorRect.x + columnWidth, with family names right-aligned within
// the widest name N and the buttons to their right. It widens editorRect and reports the bottom of
// the last row.
int ScenarioSelector::drawSkillRows(Camera* camera, SDL_Point mouse, int columnWidth, int& rowsBottom) {
  int ops = 0;
  int X = editorRect.x + columnWidth;
  int N = 0;
  // The FPGA family name is measured as well, because its row shares the same name column.
  for (const SkillRow& row : kSkillRows) N = std::max(N, widthOf(menuText(assets, skillBaseName(row.baseId))));
  N = std::max(N, widthOf(menuText(assets, skillBaseName(kFpgaBase))));
  CachedText* user = menuText(assets, translate("user", "user level of knowledge for Linux and WinOS"));
  CachedText* basic = menuText(assets, translate("basic", "skill level"));
  // L gives every first-level button the same width, whether it reads "user" or "basic"; U sets
  // the height of all level buttons.
  int L = std::max(widthOf(user), widthOf(basic)), U = heightOf(user);
  CachedText* header = menuText(assets, translate("Starting founder skills"));
  if (header) ops += header->draw(X + N + 10, editorRect.y + kMargin);
  int y = editorRect.y + 23 + heightOf(header);
  CachedText* clear = menuText(assets, "x");
  SDL_Rect screen{0, 0, camera->renderWidth, camera->renderHeight};

  // One row: the family name, the clear button and the level buttons (id, caption, width).
  struct Level {
    int id;
    CachedText* caption;
    int width;
  };
  // Draws one row: the name, then the "x" clear button, green and clickable when the row can be
  // cleared and violet and pressed otherwise, then the level buttons. Selected levels are violet,
  // pressed and get no hit area.
  auto drawRow = [&](int baseId, bool clearable, const std::vector<Level>& levels) {
    CachedText* name = menuText(assets, skillBaseName(baseId));
    if (name) ops += name->draw(X + N - name->width, y + 5);
    ButtonDraw3D painter(camera, screen, mouse.x, mouse.y);
    int bx = X + N + 10, bw = widthOf(clear) + 20, bh = heightOf(clear) + 10;
    bool over = false;
    if (clearable) {
      painter.setGreenColor();
      painter.pressed = false;
    } else {
      painter.setVioletColor();
      painter.pressed = true;
    }
    ops += painter.draw(bx, y, bw, bh, clear, &over);
    // A negative hoveredSkill means "clear this row"; clickSkill reads the sign, so hovering the
    // clear button of row 17 gives −17.
    if (over) hoveredSkill = -baseId;
    if (clearable) hitAreas.push_back({HitArea::skill, -baseId, SDL_Rect{bx, y, bw, bh}, 0});
    int lx = bx + bw + kButtonGap, bottom = y + bh;
    for (const Level& level : levels) {
      bool selected = founderSkills.count(level.id) != 0;
      ButtonDraw3D levelPainter(camera, screen, mouse.x, mouse.y);
      if (selected) {
        levelPainter.setVioletColor();
        levelPainter.pressed = true;
      }
      bool levelOver = false;
      ops += levelPainter.draw(lx, y, level.width, U + 10, level.caption, &levelOver);
      // A selected level sets no hover and has no hit area, so it cannot be clicked again.
      if (levelOver && !selected) hoveredSkill = level.id;
      if (!selected) hitAreas.push_back({HitArea::skill, level.id, SDL_Rect{lx, y, level.width, U + 10}, 0});
      int right = lx + level.width;
      // The box widens so that the last button ends 20 px inside its right edge.
      if (right + kMargin > editorRect.x + editorRect.w) editorRect.w = right + kMargin - editorRect.x;
      lx = right + kButtonGap;
      bottom = std::max(bottom, y + U + 10);
    }
    // Each row overwrites rowsBottom, so after all rows it holds the bottom of the last one.
    rowsBottom = bottom;
    // The next row's y advances by the name's height plus kRowGap, not by the button height.
    y += heightOf(name) + kRowGap;
  };

  CachedText* advanced = menuText(assets, translate("advanced", "skill level"));
  CachedText* expert = menuText(assets, translate("expert", "skill level"));
  for (const SkillRow& row : kSkillRows) {
    // The three levels use consecutive ids from the base; row 17 gives 17 ("user"), 18 (advanced)
    // and 19 (expert).
    std::vector<Level> levels = {{row.baseId, row.userLevel ? user : basic, L + 20},
                                 {row.baseId + 1, advanced, widthOf(advanced) + 20},
                                 {row.baseId + 2, expert, widthOf(expert) + 20}};
    // A row can be cleared only when its base id is in founderSkills.
    drawRow(row.baseId, founderSkills.count(row.baseId) != 0, levels);
  }
  CachedText* programming = menuText(assets, translate("programming"));
  CachedText* overclocking = menuText(assets, translate("overclocking"));
  // The FPGA row has only two levels and can be cleared when either of them is selected.
  bool fpgaClearable = founderSkills.count(kFpgaProgramming) != 0 || founderSkills.count(kFpgaOverclocking) != 0;
  drawRow(kFpgaBase, fpgaClearable,
          {{kFpgaProgramming, programming, widthOf(programming) + 20}, {kFpgaOverclocking, overclocking, widthOf(overclocking) + 20}});
  return ops;
}
