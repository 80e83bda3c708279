// The employee info panel's rows: labels in gold, the values the person drawing fills, and the warning text.
#include "objects/view/PersonInfoPanel.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/UiPalette.h"

namespace {

constexpr SDL_Color kLabelColour = palette::kGold;
constexpr SDL_Color kValueColour = palette::kLightText;

}  // namespace

PersonInfoPanel::~PersonInfoPanel() = default;

void PersonInfoPanel::init(AssetManager* newAssets) {
  TRACE("PersonInfoPanel::init");
  // The warning only exists after a first build, so the first call skips this; later calls empty
  // it and read the warning colour again.
  if (warning) {
    warning->setText("");
    if (assets) warning->color = assets->getWarningTextColor();
  }
  // Builds only once: a later call keeps the first asset manager, and a null one builds nothing,
  // leaving assets null so a later call can still build.
  if (assets || !newAssets) return;
  assets = newAssets;
  Camera* camera = assets->camera;
  Font* chat = assets->getFont("chat");
  Font* thin = assets->getFont("thin");
  Font* thin16 = assets->getFont("thin16");
  warning = std::make_unique<CachedText>(camera, chat, assets->getWarningTextColor(), "");
  name = new CachedText(camera, thin16, kValueColour, "");
  task = new CachedText(camera, thin, kValueColour, "");
  target = new CachedText(camera, thin, kValueColour, "");
  progress = new CachedText(camera, thin, kValueColour, "");
  sleep = new CachedText(camera, thin, kValueColour, "");
  // Labels get their translated words once and are kept in no field; only the value texts are
  // rewritten later.
  auto label = [&](const char* english, const char* comment) {
    return new CachedText(camera, thin, kLabelColour, translate(english, comment));
  };
  // Each addCell goes into the row most recently added, so every addRow must come before its
  // cells; the rows run name, task, target, progress, sleep.
  addRow();
  addCell(name);
  setCell(0, 0, 2);
  addRow();
  addCell(label("Current task:", "Employee info"));
  addCell(task);
  addRow();
  addCell(label("Target:", "Employee info. Current target object when walking"));
  addCell(target);
  addRow();
  addCell(label("Progress:", "Employee info. Current job progress, ex: 10%"));
  addCell(progress);
  addRow();
  addCell(label("Sleep cycle:", "Employee info. Keep it short. You can use SLEEP or SLEEPING if too long."));
  addCell(sleep);
}
