// The windows' shared helpers: the dimming layer behind a window in front and the close button's click.
#include "objects/windows/GameWindow.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/widgets/MouseActionHints.h"
#include "objects/widgets/ScrollBar.h"
#include "objects/widgets/WorldOverlays.h"

// Without a camera nothing is drawn, yet 1 is still returned for the World's count.
int dimBehindWindow(Camera* camera, AssetManager* assets, int alpha) {
  TRACE("dimBehindWindow");
  return camera ? drawBlackscreen(*camera, assets, alpha) : 1;
}

// The hint is offered on every hovered event, the hover pass (button 0) included, and true is
// returned so it counts as taken; only a left click plays the sound, unless closeSoundOwn, and
// then calls close.
bool takeCloseButton(bool hovered, int button, MouseActionHints& hints, AssetManager* assets, int sound,
                     const std::function<void()>& close) {
  TRACE("takeCloseButton");
  if (!hovered) return false;
  hints.addClose(hintLeftButton, false);
  if (button != hintLeftClick) return true;
  if (assets && sound != closeSoundOwn) assets->playSoundWindowClose(sound == closeSoundWithClick);
  close();
  return true;
}

bool offerScrollBar(ScrollBar& bar, int button, MouseActionHints& hints) {
  TRACE("offerScrollBar");
  // The wheel and click and drag are both offered under the same translated verb.
  if (!bar.isMouseInside()) return true;
  const std::string browse = translate("Browse", "use the mouse to scroll through a list of items.");
  hints.setVerb(hintMiddleButton, browse);
  hints.addScrollWheel(hintMiddleButton);
  hints.setVerb(hintLeftButton, browse);
  hints.addClickAndDrag(hintLeftButton);
  if (button == hintLeftClick) bar.click();
  return true;
}

bool offerSlider(ScrollBar& bar, int button, MouseActionHints& hints) {
  TRACE("offerSlider");
  if (!bar.isMouseInside()) return true;
  // Unlike the scroll bar, the slider offers no wheel.
  hints.setVerb(hintLeftButton, translate("Change value"));
  hints.addClickAndDrag(hintLeftButton);
  if (button == hintLeftClick) bar.click();
  return true;
}

