// The software screen's lists: opening for a PC, rack or desk, closing, component order, panel size and pointer state.
#include "objects/software/Software.h"

#include <algorithm>

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/UiPalette.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/items/Item.h"

namespace {

const SDL_Color kMiningPanelColour = palette::kGold;
const SDL_Color kErrorColour = palette::kLightText;

// A text in the named font; headless (no assets or no such font) it keeps its string without glyphs.
std::unique_ptr<CachedText> makeText(AssetManager* assets, const std::string& font, SDL_Color colour) {
  Font* f = assets ? assets->getFont(font) : nullptr;
  return std::make_unique<CachedText>(assets ? assets->camera : nullptr, f, colour, "");
}

// The row height the panel grows by per component.
constexpr int kPanelRowPitch = 73;
// Space the panel leaves above and below itself.
constexpr int kPanelMargin = 140;

}  // namespace

// Starts with no hover state and the fixed 900×550 panel, the size every open returns to.
Software::Software() {
  TRACE("Software::Software");
  resetMouse();
  resetSize();
}

Software::~Software() = default;

void Software::resetMouse() {
  TRACE("Software::resetMouse");
  hoveredRow = -1;
  hoveredTargetButton = -1;
  hoveredSecondButton = -1;
  std::fill(std::begin(buttonHover), std::end(buttonHover), false);
  hoveredInfoKind = infoNone;
}

void Software::resetSize() {
  TRACE("Software::resetSize");
  panel.w = kSoftwarePanelWidth;
  panel.h = kSoftwarePanelHeight;
}

// Takes row before column, the reverse of the struct's field order; buildInfoTable's calls follow
// this order.
void Software::setCell(SoftwareCell& cell, int32_t row, int32_t column) {
  cell.column = column;
  cell.row = row;
}

// Caps the height at the render height less the margin, then grows it by one row pitch per
// component within that cap. With a 720-high render and 9 components, most is 580 and wanted is
// 657, so 550 grows to 580, and y is (720 − 120) / 2 − 290 = 10.
void Software::setup(int renderWidth, int renderHeight) {
  TRACE("Software::setup");
  const int most = renderHeight - kPanelMargin;
  if (panel.h > most) panel.h = most;
  const int wanted = kPanelRowPitch * static_cast<int>(components.size());
  if (panel.h < wanted) panel.h = std::min(wanted, most);
  panel.x = renderWidth / 2 - panel.w / 2;
  panel.y = (renderHeight - 120) / 2 - panel.h / 2;
}

std::string Software::getErrorString() const { return errorText ? errorText->text : std::string(); }

void Software::setErrorString(const std::string& text) {
  TRACE("Software::setErrorString");
  if (errorText) errorText->setText(text);
}

// isOpen reads computers, so clearing them is what closes the screen; the install target points
// into them and is reset with them.
void Software::close() {
  TRACE("Software::close");
  computers.clear();
  components.clear();
  installTarget = SoftwareInstallTarget();
  // The items may go away while the screen is closed: it keeps no pointer to them.
  itemOnTile = nullptr;
  openedItem = nullptr;
  openedParent = nullptr;
  resetMouse();
}

void Software::setItem(Item* item, Item* parent, AssetManager* assets, double now, SDL_Point pointer) {
  TRACE("Software::setItem");
  if (!item) return;
  openedItem = item;
  openedParent = parent;
  const Object* t = item->type();
  // A desk is shown through the case frame it holds, with the desk as parent; a desk without one,
  // or whose case frame is the desk itself, returns here with openedItem and openedParent already
  // stored and the lists untouched.
  if (t && t->subtype == stDesk) {
    Item* pc = item->hasComponent(itCaseFrame, now);
    if (!pc || pc == item) return;
    parent = item;
    item = pc;
    t = item->type();
  }
  // The tile's item is the outermost one: the given parent, the desk, or the item itself.
  itemOnTile = parent ? parent : item;

  // Each open starts at the fixed size, zooms from the pointer and scrolls back to the top.
  resetSize();
  zoom.zoomProgress = 0;
  zoom.zoomOrigin = pointer;
  zoom.zoomOpening = true;
  scrollBar.resetPosition();
  if (assets) {
    assets->playSoundWindowOpen();
    closeButton.loadCloseButton(assets);
  }

  // The title is kept between opens; without the bold collection it is a glyphless white text.
  if (!title) {
    CachedTextCollection* bold = assets ? assets->getCachedTexts("twentyone0", false) : nullptr;
    title = bold ? bold->newText() : std::make_unique<CachedText>(nullptr, nullptr, SDL_Color{255, 255, 255, 255}, "");
    title->pinned = true;
  }
  title->setText(item->name);

  // The error and mining-panel texts are built together on the first open only, which is what
  // hasErrorText reports.
  if (!errorText) {
    for (auto& text : miningPanelTexts) text = makeText(assets, "thin16", kMiningPanelColour);
    errorText = makeText(assets, "thin16", kErrorColour);
  }
  // An empty error text keeps the error page from showing on the new open.
  errorText->setText("");
  setAllHelpShown = false;

  computers.clear();
  // A rack lists only the powered case frames among its direct contents; with none, computers
  // stays empty and the screen is not open.
  if (t && t->subtype == stRack) {
    for (Item* child : item->contents) {
      const Object* ct = child->type();
      if (ct && ct->type == itCaseFrame && child->getPowered() != 0) computers.push_back(std::make_unique<SoftwarePC>(child));
    }
  } else {
    computers.push_back(std::make_unique<SoftwarePC>(item));
  }

  components.clear();
  installTarget = SoftwareInstallTarget();
  // Only a non-rack item, which always gives one computer, may report an install target.
  const bool single = !(t && t->subtype == stRack);
  for (const auto& computer : computers) {
    SoftwarePC* record = computer.get();
    computer->item->recursiveIterate([this, record](Item& part) {
      const Object* pt = part.type();
      // Every part in the computer's tree that is a drive or can mine becomes a row tied to its
      // computer.
      if (pt && (pt->type == itHDD || pt->canMine())) components.push_back(SoftwareRow{&part, record});
      return true;
    });
    computer->detectOS(single ? &installTarget : nullptr);
  }
  sortComponents();
  // The info table is built on the first open only, when it has no cells.
  if (infoTable.cells.empty()) buildInfoTable(assets);
}

void Software::sortComponents() {
  TRACE("Software::sortComponents");
  std::vector<const SoftwarePC*> order;
  for (const auto& computer : computers) order.push_back(computer.get());
  // A computer's rank is its index in computers; one not found ranks after all of them.
  auto rank = [&order](const SoftwarePC* pc) {
    return static_cast<size_t>(std::find(order.begin(), order.end(), pc) - order.begin());
  };
  auto isDrive = [](const SoftwareRow& r) { return r.device->type() && r.device->type()->type == itHDD; };
  // Stable sorting keeps the tree order between rows that compare equal.
  if (sortByPC) {
    std::stable_sort(components.begin(), components.end(), [&](const SoftwareRow& a, const SoftwareRow& b) {
      const size_t ra = rank(a.computer), rb = rank(b.computer);
      if (ra != rb) return ra < rb;
      // Within a computer, drives come before mining parts.
      return isDrive(a) && !isDrive(b);
    });
    return;
  }
  // By type: drives first, then item type up, sub type down, then one object's parts together by computer.
  std::stable_sort(components.begin(), components.end(), [&](const SoftwareRow& a, const SoftwareRow& b) {
    const bool da = isDrive(a), db = isDrive(b);
    if (da != db) return da;
    const Object* ta = a.device->type();
    const Object* tb = b.device->type();
    // A row without a type sorts as type 0, subtype 0.
    const int ia = ta ? ta->type : 0, ib = tb ? tb->type : 0;
    if (ia != ib) return ia < ib;
    const int sa = ta ? ta->subtype : 0, sb = tb ? tb->subtype : 0;
    if (sa != sb) return sa > sb;
    // Comparing the object pointers keeps rows of one type object together.
    if (ta != tb) return std::less<const Object*>()(ta, tb);
    return rank(a.computer) < rank(b.computer);
  });
}

// Two rows of three label and value pairs: labels land in columns 0, 2 and 4, values in 1, 3 and
// 5, which the setCell calls below must match. The value cells start with sample strings.
void Software::buildInfoTable(AssetManager* assets) {
  TRACE("Software::buildInfoTable");
  const SDL_Color labelColour = palette::kLightText;
  const SDL_Color valueColour = palette::kGold;
  Font* chat = assets ? assets->getFont("chat") : nullptr;
  Font* thin = assets ? assets->getFont("thin16") : nullptr;
  Camera* camera = assets ? assets->camera : nullptr;
  auto label = [&](const std::string& word) { infoTable.addCell(new CachedText(camera, chat, labelColour, word + ":")); };
  auto value = [&](const char* placeholder) { infoTable.addCell(new CachedText(camera, thin, valueColour, placeholder)); };
  infoTable.addRow();
  label(translate("Dust"));
  value("0%");
  label(translate("Noise"));
  value("20 db");
  label(translate("Mining", "mining target, ex. Mining: Bitcoin"));
  value("MMM");
  infoTable.addRow();
  label(translate("Power usage", "Current rate of electricity usage"));
  value("230 Wh");
  label(translate("Wear", "hardware gets worn out"));
  value("0.00%");
  label(translate("Hash rate", "For hash rate, you can use word: Speed"));
  value("2.700 MH/s");
  infoTable.compute();
  setCell(infoCells.dust, 0, 1);
  setCell(infoCells.noise, 0, 3);
  setCell(infoCells.mining, 0, 5);
  setCell(infoCells.powerUsage, 1, 1);
  setCell(infoCells.wear, 1, 3);
  setCell(infoCells.hashRate, 1, 5);
}

std::string Software::getSetAllString() { return translate("Set all", "set mining target for all hardware. Make it short."); }
