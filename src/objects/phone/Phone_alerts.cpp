// The Alerts app: the company's due alerts, each with a button to what it concerns.
#include "objects/phone/Phone.h"

#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/company/GlobalState.h"
#include "objects/widgets/ButtonDraw3D.h"

namespace {

// The title's distance below the display's top, and the help text's below the list's top.
constexpr int kTitleY = 38;
constexpr int kHelpY = 30;
// The box leaves this much of the display's width to the margins and the scroll bar.
constexpr int kBoxTrim = 24;
// An opened alert's button outline.
constexpr SDL_Color kOpenedOutline{180, 180, 180, 255};
// The fill colour of every alert box.
constexpr SDL_Color kAlertBox{60, 60, 95, 255};

// The label of an alert's button, by its type.
std::string alertButtonLabel(int type) {
  // Reminders lead to the market and finished research to choosing a target. Every other type
  // falls back to "Show". The second translate argument is a note for translators.
  if (type == alertReminder)
    return translate("Go to market", "imperative. make it short. Alternatives: Open Market; Trade; Coin Market");
  if (type == alertResearchComplete) return translate("Set new target", "new research target");
  return translate("Show", "imperative. Show person or item properties");
}

// The severity icon's region.
const char* severityIcon(int severity) {
  // Any severity other than serious or warning, including unknown values, gets the info icon.
  if (severity == severitySerious) return "phone/alertError";
  if (severity == severityWarning) return "phone/alertWarn";
  return "phone/alertInfo";
}

// Returns true only when all four corners of r lie inside the camera's crop rectangle, edges
// included. With no crop set, everything counts as inside.
bool insideCrop(const Camera& camera, const SDL_Rect& r) {
  const SDL_Rect* crop = camera.getCropRect();
  if (!crop) return true;
  const SDL_Point corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}};
  for (const SDL_Point& corner : corners) {
    // For example, with crop {0,0,100,100} and r {90,10,20,10}, the corner x of 110 exceeds 100,
    // so the result is false.
    if (corner.x < crop->x || corner.x > crop->x + crop->w || corner.y < crop->y || corner.y > crop->y + crop->h) return false;
  }
  return true;
}

}  // namespace

// Returns the number of draw operations, summed from each draw call. The title is centred at
// kTitleY, the list view starts below it, and beginList gives the first row's y, which each
// drawAlert call moves down.
int Phone::drawScreenAlerts() {
  TRACE("Phone::drawScreenAlerts");
  // Without company state or a camera nothing is drawn and 0 is returned.
  if (!globalState || !camera) return 0;
  int count = 0;
  CachedText* title = collectionText("contextMenu", translate("Alerts", "Phone application name. Keep it short."));
  const int titleHeight = title ? title->height : 0;
  if (title) count += title->draw(screenRect.x + screenRect.w / 2 - title->width / 2, screenRect.y + kTitleY);
  // If the title text is missing, titleHeight is 0 and the list starts right under kTitleY plus
  // the inset.
  const SDL_Rect view = listView(screenRect.y + kTitleY + titleHeight + inset);
  int y = beginList(view);
  std::vector<Alert>& alerts = globalState->feed.alerts;
  // The help text appears only when the vector is empty. Alerts dated in the future still count as
  // present, so a list holding only future alerts shows neither the help nor any box.
  if (alerts.empty()) {
    const std::string help = translate(
        "This screen shows important alerts regarding your company, equipment, employees, etc.\n\nThe alerts get removed "
        "after a week.\n\nSome alerts have a green button to check the details. These buttons change color after you click "
        "them, so that you know which items you checked.");
    // The wrap width is the display less both margins and 10 px, which matches the 5 px indent on
    // each side.
    if (CachedText* text = collectionText("thin16silver", help, screenRect.w - 2 * margin - 10))
      count += text->draw(screenRect.x + margin + 5, view.y + kHelpY);
  }
  for (size_t i = 0; i < alerts.size(); i++) {
    // Alerts dated after the current game time are skipped. i stays the position in the full
    // vector, so hover slots and hoveredAlert index the vector and not the drawn rows.
    if (alerts[i].datum > globalState->datum) continue;
    count += drawAlert(alerts[i], y, static_cast<int>(i));
  }
  count += endList(view, y, 5);
  return count;
}

// Draws one alert as a filled box: age and date on top, then title and text, then the severity
// icon with the action button beside it. Moves y past the box and returns the draw count.
int Phone::drawAlert(Alert& alert, int& y, int index) {
  TRACE("Phone::drawAlert");
  // The alert is marked seen before the null checks, so it is marked even when nothing gets drawn.
  // A higher status, such as opened, is never lowered here.
  if (alert.status < alertSeen) alert.status = alertSeen;
  if (!globalState || !camera) return 0;
  // The wrap width leaves kBoxTrim for the margins and the scroll bar, so text fits inside the
  // box.
  const int wrap = screenRect.w - 2 * margin - kBoxTrim;
  CachedText* title = collectionText("contextMenu", alert.title, wrap);
  CachedText* text = collectionText("thin16silver", alert.text, wrap);
  CachedText* date = collectionText("thin12silver", GameTime(alert.datum).asDateString());
  CachedText* label = collectionText("contextMenu", alertButtonLabel(alert.type));
  CachedText* measure = collectionText("contextMenu", translate("Focus", "Find person or item on screen"));
  // The age text is owned by the phone and reset every frame, because the elapsed time changes as
  // the game runs.
  CachedText* age = ownedText(ageText, "thin", kOffWhite);
  // If any text is missing, nothing is drawn and y is not advanced, so the next alert takes this
  // alert's place.
  if (!title || !text || !date || !label || !measure || !age) return 0;
  age->setText(sayTime(static_cast<int>(globalState->datum - alert.datum)));
  int count = 0;
  // The "Focus" text only sets the height of the button row. For example, with inset 4, age 14,
  // title 20, text 40 and measure 20, the height is 14 + 32 + 20 + 40 + 20 = 126.
  const int height = age->height + 8 * inset + title->height + text->height + measure->height;
  const SDL_Rect box{screenRect.x + 5, y, screenRect.w - kBoxTrim, height};
  camera->renderCroppedBox(box, kAlertBox.r, kAlertBox.g, kAlertBox.b, 255);
  count++;
  count += age->draw(box.x + margin, y + inset);
  count += date->draw(box.x + box.w - margin - date->width, y + inset);
  // The title goes below the date line, so the date's height, not the age's, sets this offset.
  const int titleY = y + inset + date->height + inset;
  count += title->draw(box.x + margin, titleY);
  const int textY = titleY + title->height + inset;
  count += text->draw(box.x + margin, textY);
  const int iconY = textY + text->height + 2 * inset;
  count += drawImageAt(assets->getAtlasImage("pack.png", severityIcon(alert.severity)), box.x + margin, iconY);
  // The button is right-aligned: x = right − 3·margin − labelWidth and width = labelWidth +
  // 2·margin, so its right edge falls one margin inside the box.
  const SDL_Rect button{box.x + box.w - 3 * margin - label->width, iconY, label->width + 2 * margin,
                        label->height + 2 * inset};
  const SDL_Point mouse{mouseX, mouseY};
  const SDL_Rect* crop = camera->getCropRect();
  // The pointer counts as over the button only when it is also inside the crop, so a button
  // scrolled out of the view does not react.
  const bool over = SDL_PointInRect(&mouse, &button) && (!crop || SDL_PointInRect(&mouse, crop));
  // An opened alert that is not hovered gets only a grey outline with its label. Otherwise a 3D
  // button is drawn: blue when an opened alert is hovered, green while the alert is not yet
  // opened.
  if (alert.status == alertOpened && !over) {
    // The outline goes straight to the SDL renderer and bypasses the camera's cropped drawing, so
    // it is drawn only when the whole button lies inside the crop.
    if (insideCrop(*camera, button)) {
      if (camera->renderer) {
        SDL_SetRenderDrawColor(camera->renderer, kOpenedOutline.r, kOpenedOutline.g, kOpenedOutline.b, 255);
        SDL_RenderDrawRect(camera->renderer, &button);
      }
      count++;
      count += label->draw(button.x + button.w / 2 - label->width / 2, button.y + button.h / 2 - label->height / 2);
    }
  } else {
    ButtonDraw3D painter(camera, *(crop ? crop : &screenRect), mouseX, mouseY);
    if (alert.status == alertOpened)
      painter.setBlueColor();
    else
      painter.setGreenColor();
    // The hover vector grows to index + 1, so every alert position up to this one has a slot.
    if (alertButtonHovers.size() <= static_cast<size_t>(index)) alertButtonHovers.resize(static_cast<size_t>(index) + 1, false);
    bool& hoverFlag = alertButtonHovers[static_cast<size_t>(index)];
    // The flag is cleared before each draw, and the painter sets it again while the pointer is
    // over the button.
    hoverFlag = false;
    count += painter.draw(button.x, button.y, button.w, button.h, label, &hoverFlag);
    if (over) hoveredAlert = index;
  }
  // y moves down by the box height plus one inset between boxes.
  y += inset + height;
  return count;
}
