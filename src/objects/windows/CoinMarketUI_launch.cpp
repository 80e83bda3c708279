// The launch checklist of the company's own coin: the four conditions with their ticks or crosses and the
// "Launch to public" button, settling in the upper part of the free space below the separator.
#include "objects/windows/CoinMarketUI.h"

#include <algorithm>
#include <string>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/ImageManager.h"
#include "core/gfx/UiPalette.h"
#include "objects/coins/Coin.h"
#include "objects/company/GlobalState.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/windows/WindowText.h"

namespace {

constexpr SDL_Color kSeparatorColour = palette::kEdgeBlue;
// The separator stands at least this far below the area's top, and this far below the trading box.
constexpr int kSeparatorMinTop = 145;
constexpr int kSeparatorBelowBox = 30;
// The block's place below the separator: first frame after an opening, then this share of the free height.
constexpr int kFirstFrameOffset = 30;
constexpr double kSettledShare = 0.382;
// Gaps: under the title, between the icon and the text column, the icon's drop, above the button.
constexpr int kTitleGap = 20;
constexpr int kIconGap = 8;
constexpr int kIconDrop = 5;
constexpr int kButtonGap = 15;
// The button is this much larger than its text.
constexpr int kButtonExtraWidth = 30;
constexpr int kButtonExtraHeight = 20;

// The conditions in checklist order: title (and its translator's comment), description (and comment).
struct ChecklistRow {
  const char* title;
  const char* titleComment;  // null: none
  const char* description;
  const char* descriptionComment;
};
const ChecklistRow kChecklistRows[4] = {
    {"Research Mining Software", nullptr, "adapt mining algorithm to mine your crypto currency", nullptr},
    {"Create Seed Network", "initial computer network nodes for new coin", "start mining and get the hash rate to [HASH_RATE]", "ex. 1 TH/s"},
    {"Mine coins for the initial offering", nullptr, "mine 1 million coins", nullptr},
    {"Spread awareness", "public awareness about some crypto coin", "use marketing hype to get the value above [AMOUNT]", nullptr},
};

std::string translated(const char* text, const char* comment) { return comment ? translate(text, comment) : translate(text); }

int drawIcon(Camera* camera, const AtlasImage* image, int x, int y) {
  if (!camera || !image || !image->texture) return 0;
  const SDL_Rect source{image->x, image->y, image->w, image->h};
  const SDL_Rect target{x, y, image->w, image->h};
  return camera->renderCropped(image->texture, &source, &target) ? 1 : 0;
}

}  // namespace

int CoinMarketUI::drawLaunchChecklist(Camera* camera, const SDL_Rect& area, SDL_Point pointer, Coin& coin, int margin) {
  TRACE("CoinMarketUI::drawLaunchChecklist");
  if (!company) return 0;
  int ops = 0;
  const int separatorY = area.y + std::max(exchangeBox.h + kSeparatorBelowBox, kSeparatorMinTop);
  if (camera) ops += camera->renderCroppedBox(SDL_Rect{area.x + 1, separatorY, area.w - 2, 1}, kSeparatorColour.r,
                                              kSeparatorColour.g, kSeparatorColour.b, kSeparatorColour.a);
  const int offset = checklistSpareHeight == 0 ? kFirstFrameOffset : static_cast<int>(kSettledShare * checklistSpareHeight);
  const int middle = area.x + area.w / 2;
  int y = separatorY + offset;

  CachedText* title = wordOf(assets, "twentyone1", translate("PUBLIC LAUNCH CHECKLIST", "List of requirements for coin public launch ICO"));
  ops += drawText(title, middle - widthOf(title) / 2, y);
  y += heightOf(title) + kTitleGap;

  const CoinLaunchChecklist launch = company->canLaunchCoin(coin);
  const bool held[4] = {launch.ownsTechnology, launch.hashRateReached, launch.minedEnough, launch.priceReached};
  CachedText* titles[4] = {};
  CachedText* descriptions[4] = {};
  int textWidth = 0;
  for (int i = 0; i < 4; i++) {
    const ChecklistRow& row = kChecklistRows[i];
    std::string description = translated(row.description, row.descriptionComment);
    replaceAll(description, "[HASH_RATE]", GlobalState::formatHashRateTHs(coin.getInitialHashRateTargetTH()));
    replaceAll(description, "[AMOUNT]", company->getLocalAmountAsString(coin.getInitialPriceTargetUSD()));
    titles[i] = wordOf(assets, "contextMenu", translated(row.title, row.titleComment));
    descriptions[i] = wordOf(assets, "thin16silver", description);
    textWidth = std::max({textWidth, widthOf(titles[i]), widthOf(descriptions[i])});
  }
  AtlasImage* tick = assets ? assets->getAtlasImage("build.png", "zelena-stikla") : nullptr;
  AtlasImage* cross = assets ? assets->getAtlasImage("build.png", "crveni-x") : nullptr;
  const int iconColumn = std::max(tick ? tick->w : 0, cross ? cross->w : 0) + kIconGap;
  const int textX = middle - (textWidth + iconColumn) / 2;
  for (int i = 0; i < 4; i++) {
    ops += drawIcon(camera, held[i] ? tick : cross, textX - iconColumn, y + kIconDrop);
    ops += drawText(titles[i], textX, y);
    y += heightOf(titles[i]) + 1;
    ops += drawText(descriptions[i], textX, y);
    y += heightOf(descriptions[i]) + margin;
  }

  y += kButtonGap;
  CachedText* launchText = wordOf(assets, "twentyone1", translate("Launch to public", "imperative"));
  ButtonDraw3D button(camera, area, pointer.x, pointer.y);
  if (!(launch.ownsTechnology && launch.minedEnough && launch.priceReached && launch.hashRateReached)) button.setRedColor();
  const int buttonWidth = widthOf(launchText) + kButtonExtraWidth;
  const int buttonHeight = heightOf(launchText) + kButtonExtraHeight;
  drawnPlaces["launch"] = SDL_Rect{middle - buttonWidth / 2, y, buttonWidth, buttonHeight};
  ops += button.draw(middle - buttonWidth / 2, y, buttonWidth, buttonHeight, launchText, &hover.launch);
  y += buttonHeight;

  checklistSpareHeight = area.y + area.h - y + offset;
  return ops;
}
