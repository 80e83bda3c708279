// The software screen's component grid (Software::drawRigs, World::drawSoftwareRigs before): one row per drive or
// mining part with its values, buttons and activity bar.
#include <algorithm>
#include <cmath>

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/UiPalette.h"
#include "objects/catalogue/Object.h"
#include "objects/catalogue/Skill.h"
#include "objects/company/GlobalState.h"
#include "objects/items/Item.h"
#include "objects/software/Software.h"
#include "objects/software/SoftwareGrid.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/widgets/RectDraw.h"

namespace {

constexpr SDL_Color kRowColour = palette::kMediumBlue;
constexpr SDL_Color kRowHoverColour = palette::kLightBlue;
constexpr SDL_Color kPictureSquareColour = palette::kComponentPurple;
constexpr SDL_Color kProgressFrameColour = palette::kBarFrame;
constexpr SDL_Color kProgressFillColour{51, 212, 82, 255};
constexpr SDL_Color kActivityFrameColour{200, 200, 200, 255};
constexpr SDL_Color kActivityFillColour{43, 103, 65, 255};

// Layout of a row, in pixels.
enum GridLayout : int {
  kGridMargin = 5,          // rows start this far inside the content
  kGridRightRoom = 30,      // the scroll bar's room right of the rows
  kPictureSize = 68,
  kTextLeft = 73,           // name and table start right of the picture
  kButtonPadding = 30,      // a button is its text plus this
  kButtonGap = 35,          // from the row's right end, and between the two buttons
  kProgressWidth = 120,
  kActivityLeft = 70,       // the activity bar starts this far left of the target button
  kActivityWidth = 50,
  kActivityHeight = 12,
  kHashCellExtra = 55,      // room for the activity bar right of a running hash rate
  kValueColumnExtra = 20,
  kScrollBarLeft = 20,
  kReminderOffset = 30,
};

// The info table's cell of each value, as the screen built it.
void setInfoValues(Software& screen, const SoftwareGridRow& row) {
  // Writes each of the row's values into the info table cell that infoCells points at. A cell
  // whose row or column is out of range, or that is null, is skipped, and setText is called only
  // when the text differs.
  const SoftwareInfoCells& c = screen.infoCells;
  auto put = [&screen](const SoftwareCell& cell, const std::string& text) {
    if (cell.row < 0 || cell.row >= static_cast<int>(screen.infoTable.cells.size())) return;
    auto& cells = screen.infoTable.cells[cell.row];
    if (cell.column < 0 || cell.column >= static_cast<int>(cells.size()) || !cells[cell.column]) return;
    if (cells[cell.column]->text != text) cells[cell.column]->setText(text);
  };
  put(c.hashRate, row.hashRate);
  put(c.mining, row.mining);
  put(c.dust, row.dust);
  put(c.powerUsage, row.powerUsage);
  put(c.noise, row.noise);
  put(c.wear, row.wear);
}

// Lays the table out for the row: more room for a running hash rate, then each value column a little wider.
void layoutInfoTable(Software& screen, bool running) {
  // Inside compute, only the hash-rate cell is widened, and only for a running component. After
  // compute, the dust, noise and mining columns are widened by a fixed amount each, provided their
  // column index exists.
  const SoftwareCell hash = screen.infoCells.hashRate;
  screen.infoTable.compute([hash, running](int cell, int row, int& width) {
    if (running && cell == hash.column && row == hash.row) width += kHashCellExtra;
  });
  for (const SoftwareCell& value : {screen.infoCells.dust, screen.infoCells.noise, screen.infoCells.mining}) {
    if (value.column >= 0 && value.column < static_cast<int>(screen.infoTable.columnWidths.size()))
      screen.infoTable.columnWidths[value.column] += kValueColumnExtra;
  }
}

}  // namespace

// Records the hover point, the component index and the info kind for the first value whose cell is
// in the hit row and in the hit column or the next one. Nothing changes when the pointer is
// outside the cell. For example, with dust in column 1 of row 0, a hit in row 0 at column 0 or
// column 1 gives infoDust.
void Software::hitTestSoftwareCell(int componentIndex, SDL_Point pointer, int column, int row, const SDL_Rect& cell) {
  TRACE("Software::hitTestSoftwareCell");
  if (!SDL_PointInRect(&pointer, &cell)) return;
  const struct {
    const SoftwareCell& cell;
    SoftwareInfoKind kind;
  } kinds[] = {
      {infoCells.dust, infoDust},      {infoCells.noise, infoNoise},   {infoCells.powerUsage, infoPowerUsage},
      {infoCells.hashRate, infoHashRate}, {infoCells.mining, infoMining}, {infoCells.wear, infoWear},
  };
  for (const auto& k : kinds) {
    // The label left of a value counts as the value.
    if (k.cell.row != row || (k.cell.column != column && k.cell.column != column + 1)) continue;
    hoverPointX = pointer.x;
    hoverPointY = pointer.y;
    hoveredInfoComponent = componentIndex;
    hoveredInfoKind = k.kind;
    return;
  }
}

// Draws one row per entry from softwareGridRows and returns the draw count. Along the way it sets
// hoveredRow, hoveredSecondButton, hoveredTargetButton and the info hover fields, which
// drawInFront reads to show hints; it may also widen the panel for the next frame.
int Software::drawRigs(Camera* view, const SDL_Rect& content, WindowContext& context) {
  TRACE("Software::drawRigs");
  if (!view) return 0;
  Camera& camera = *view;
  Software& screen = *this;
  int count = 0;

  screen.scrollBar.resetMouse();
  Uint32 mouseButtons = 0;
  const SDL_Point mouse = camera.getMousePosition(&mouseButtons);
  // Dragging ends as soon as the left button is no longer held.
  if (!Camera::isMouseDownLeft(mouseButtons)) screen.scrollBar.dragging = false;

  CachedTextCollection* body = context.assets ? context.assets->getCachedTexts("thin16silver", false) : nullptr;
  CachedTextCollection* bold = context.assets ? context.assets->getCachedTexts("twentyone0", false) : nullptr;
  // Without both text collections nothing is drawn; this return comes before the crop rect is set.
  if (!body || !bold) return 0;

  AtlasImage* itemBack = context.assets->getAtlasImage("pack.png", "ItemBack");
  // Cropping to the content clips rows that are scrolled partly out of view. The crop is lifted
  // again after the loop.
  camera.setCropRect(&content);
  const float zoom = camera.zoom;

  CachedText* setTarget = bold->get(translate("SET TARGET", "imperative. select which coin to mine. 2-lines to save on button width"));
  CachedText* overclock = bold->get(translate("OVERCLOCK", "imperative. select which coin to mine"));
  CachedText* installOS = bold->get(translate("INSTALL OS", "imperative. install operating system"));
  CachedText* installing = bold->get(translate("Installing..."));
  // The second button is sized to the wider of its two labels, so overclock and install buttons
  // line up across rows.
  const int secondW = std::max(overclock->width, installOS->width);
  const bool overclockSkill = context.company.companyHasSkill(skillOverclockBasic);
  const bool fpgaSkill = context.company.companyHasSkill(skillOverclockingFPGA);

  const double now = context.company.datum;
  const std::vector<SoftwareGridRow> rows = softwareGridRows(context.company, screen, now, overclockSkill, fpgaSkill);
  const int h = softwareRowHeight(context.assets->fontScale);
  const int pitch = h + kSoftwareRowGap;
  const int scroll = screen.scrollBar.pos();
  int widen = 0;
  bool overSetForAllButton = false;

  for (size_t n = 0; n < rows.size(); n++) {
    const SoftwareGridRow& row = rows[n];
    const SoftwareRow& component = screen.components[row.component];
    Item& item = *component.device;
    // Row n's top is content.y + n × pitch − scroll + 5. For example, with h 68, gap g and scroll
    // 0, row 2 starts at content.y + 141 + 2g.
    const SDL_Rect r{content.x + kGridMargin, content.y + pitch * static_cast<int>(n) - scroll + kGridMargin,
                     content.w - kGridRightRoom, h};
    // A row wholly outside the content is skipped but still takes its pitch, so the rows below
    // keep their places.
    if (!SDL_HasIntersection(&r, &content)) continue;
    // The pointer must also be inside the content, so hovering over a clipped part of a row does
    // not count.
    const bool hovered = SDL_PointInRect(&mouse, &r) && SDL_PointInRect(&mouse, &content);
    if (hovered) screen.hoveredRow = row.component;
    count += fillRect(camera, r, hovered ? kRowHoverColour : kRowColour);

    // The picture: a square behind a PC part, the item background otherwise, then the item fitted into it.
    const SDL_Rect square{r.x, r.y, kPictureSize, kPictureSize};
    int background = 0;
    if (item.isComponent()) {
      background = fillRect(camera, square, kPictureSquareColour);
    } else if (itemBack && itemBack->texture) {
      const SDL_Rect src{itemBack->x, itemBack->y, itemBack->w, itemBack->h};
      background = camera.renderCropped(itemBack->texture, &src, &square) ? 1 : 0;
    }
    count += background;
    if (background) {
      // The camera zoom is switched to the type's shop image zoom only for the picture and
      // restored right after; it is also restored after the loop.
      camera.zoom = static_cast<float>(item.type()->shopImageZoom);
      count += context.host.drawItemPicture(&camera, &item, square);
      camera.zoom = zoom;
    }

    CachedText* name = body->get(row.name);
    count += name->draw(r.x + kTextLeft, r.y);
    const int x = r.x + kTextLeft;
    const int y = r.y + name->height;

    int tableHeight = 0;
    int lastRowHeight = 0;
    if (row.installing) {
      count += installing->draw(x + 10, y + 5);
      const SDL_Rect frame{x + 20 + installing->width, y + 7, kProgressWidth, installing->height};
      count += fillRect(camera, frame, kProgressFrameColour);
      // The fill is at least 1 px wide. For example, progress 0.5 gives 118 × 0.5 = 59 px inside
      // the 120 px frame.
      const int fill = std::max(1, static_cast<int>((kProgressWidth - 2) * row.progress));
      count += fillRect(camera, SDL_Rect{frame.x + 1, frame.y + 1, fill, frame.h - 2}, kProgressFillColour);
    } else {
      setInfoValues(screen, row);
      layoutInfoTable(screen, row.rateTHs > 0);
      const int componentIndex = row.component;
      // The table's per-cell callback hit-tests each drawn cell against the mouse, which feeds the
      // hover hint.
      count += screen.infoTable.draw(x, y, [&screen, componentIndex, mouse](int cell, int tableRow, int cx, int cy, int cw, int ch) {
        screen.hitTestSoftwareCell(componentIndex, mouse, cell, tableRow, SDL_Rect{cx, cy, cw, ch});
      });
      tableHeight = screen.infoTable.getHeight();
      lastRowHeight = screen.infoTable.rowHeights.empty() ? 0 : screen.infoTable.rowHeights.back();
    }

    if (row.buttons) {
      // Buttons fill the row below the name, less 3 px.
      const int buttonH = h - name->height - 3;
      // The second button's left edge is the row's right end minus secondW minus 35. Its width is
      // secondW + 30, so it ends 5 px before the row's right end.
      const SDL_Rect second{r.x + r.w - secondW - kButtonGap, y, secondW + kButtonPadding, buttonH};
      ButtonDraw3D secondButton(&camera, content, mouse.x, mouse.y);
      // INSTALL OS is always blue; OVERCLOCK is green when usable and red otherwise.
      if (row.secondButton == secondButtonInstallOS)
        secondButton.setBlueColor();
      else if (row.secondUsable)
        secondButton.setGreenColor();
      else
        secondButton.setRedColor();
      bool secondHovered = false;
      count += secondButton.draw(second.x, second.y, second.w, second.h,
                                 row.secondButton == secondButtonInstallOS ? installOS : overclock, &secondHovered);
      if (secondHovered && SDL_PointInRect(&mouse, &content)) {
        screen.hoveredSecondButton = row.component;
        if (row.secondButton == secondButtonOverclock) overSetForAllButton = true;
      }

      // The target button sits left of the second button. With width setTarget + 30 and offset
      // setTarget + 35, it leaves a 5 px gap between the two buttons.
      const SDL_Rect target{second.x - setTarget->width - kButtonGap, y, setTarget->width + kButtonPadding, buttonH};
      // During an install no target button is drawn, but its rectangle still fixes where the
      // activity bar would go.
      if (!row.installing) {
        ButtonDraw3D targetButton(&camera, content, mouse.x, mouse.y);
        if (row.targetUsable)
          targetButton.setGreenColor();
        else
          targetButton.setRedColor();
        bool targetHovered = false;
        count += targetButton.draw(target.x, target.y, target.w, target.h, setTarget, &targetHovered);
        if (targetHovered && SDL_PointInRect(&mouse, &content)) {
          screen.hoveredTargetButton = row.component;
          overSetForAllButton = true;
        }
      }

      if (row.rateTHs > 0) {
        // The 12 px bar is centred on the middle of the table's last row, hence the offset of −6.
        const SDL_Rect bar{target.x - kActivityLeft, r.y + name->height + tableHeight - lastRowHeight / 2 - 6, kActivityWidth,
                           kActivityHeight};
        count += outlineRect(camera, bar, kActivityFrameColour);
        // miningTargetAverages still holds the previous frame's averages here; it is refreshed
        // only after the loop.
        const int fill = softwareActivityWidth(row.rateTHs, row.target, screen.miningTargetAverages, context.realTime);
        if (fill > 0) count += fillRect(camera, SDL_Rect{bar.x, bar.y, fill, bar.h}, kActivityFillColour);
      }
      // Records how far the table runs past the target button. For example, a table ending at x
      // 610 with the target at 580 gives widen 30.
      if (!row.installing && target.x < x + screen.infoTable.getWidth())
        widen = std::max(widen, x + screen.infoTable.getWidth() - target.x);
    }

    CachedText* label = body->get(row.rightLabel);
    count += label->draw(r.x + r.w - label->width - 5, r.y);
  }

  // The scrolled length is every row's pitch plus 5 px, drawn 20 px in from the content's right
  // edge.
  count += drawScrollBar(camera, content.x + content.w - kScrollBarLeft, content.y + 4,
                         pitch * static_cast<int>(rows.size()) + 5, content.h, screen.scrollBar, mouse.x, mouse.y);
  screen.miningTargetAverages = softwareTargetAverages(rows);
  camera.zoom = zoom;
  camera.setCropRect(nullptr);
  // The panel grows by the largest overlap found, never beyond the render width, so the next
  // frame's rows leave room for the table.
  if (widen > 0) screen.panel.w = std::min(screen.panel.w + widen, camera.renderWidth);

  // The mouse reminder appears only while the set-all hint is enabled and the pointer is over a
  // target button or an overclock button.
  if (screen.showSetAllHint && overSetForAllButton) {
    AtlasImage* reminder = context.assets->getAtlasImage("build.png", "mouse-inf");
    count += drawAtlasImage(camera, reminder, mouse.x + kReminderOffset, mouse.y + kReminderOffset);
  }
  return count;
}
