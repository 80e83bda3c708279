// The skills and research window: a list of skills and technologies and the card of the chosen one (what it
// is, requires and enables, the company's progress), confirmed as a hiring filter, a research target or a notice.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/gfx/UiPalette.h"
#include "objects/company/SkillChoice.h"
#include "objects/widgets/ScrollBar.h"
#include "objects/windows/FramedWindow.h"

class ButtonDraw3D;
class CachedText;
class HRUI;
class Person;
struct AtlasImage;

// The one management window that opens over another (the hiring window). The World asks it before its window
// table, through the same interface: it is drawn after the window in front, takes every pointer event and
// Escape while it is open, and the wheel over its list. Its mode is its visibility (0 hidden).
//
// The person whose research target is chosen is kept by serial and looked up in the company every frame and
// every pointer event: a person who has gone meanwhile closes nothing and is simply no longer there (the
// research-for-one confirmation then does nothing).
class SkillUI : public FramedWindow {
public:
  static constexpr int kPanelWidth = 780;
  static constexpr int kPanelHeight = 555;
  static constexpr int kListWidth = 200;
  static constexpr SDL_Color kPanelFill{118, 78, 37, 255};
  static constexpr SDL_Color kListFill = palette::kDarkBlue;
  static constexpr SDL_Color kCardFill{60, 40, 20, 255};
  static constexpr SDL_Color kTrackFill = palette::kBarTrack;
  static constexpr SDL_Color kBarFill = palette::kBarFill;

  SkillUI();
  ~SkillUI() override;

  void init(GlobalState* state, AssetManager* manager);
  // Opens in the mode (a SkillUIMode) with the required id (0 none) and the person (null none); a missing-
  // requirement notice does nothing once the player switched it off. Plays the window-open sound.
  void show(GlobalState* state, AssetManager* manager, SDL_Point origin, int newMode, int requiredId, Person* person);
  bool close() override;
  void resetMouse();
  // The person the window holds, if still with the company.
  Person* person() const;

  // --- a front row of the World's window table (SkillUI.cpp, SkillUI_pointer.cpp) ---
  bool isOpen() const override { return mode != skillModeHidden; }
  bool drawnOverFront() const override { return true; }
  int drawInFront(Camera* view, SDL_Point pointer, float dt, WindowContext& context) override;
  bool onPointer(SDL_Point position, int button, WindowContext& context) override;
  // Takes the wheel while open (nothing under it scrolls or zooms); its list scrolls under the pointer.
  bool onWheel(int steps, int pixels, WindowContext& context) override;
  // (A new game only closes the window: the notice switch lasts as long as the World.)
  // Stores the frame's camera, pointer and time and places the panel.
  void prepare(Camera* view, SDL_Point pointer, float seconds) override;
  // The list with its scroll bar and the chosen entry's card; its render operations.
  int draw() override;

  // The hiring window the filter and the research results go to (not owned; set by the World).
  HRUI* hiring = nullptr;

  int mode = skillModeHidden;
  int requiredId = 0;
  int selectedId = 0;
  bool missingNoticeEnabled = true;
  SDL_Rect listRect{0, 0, kListWidth, 0};
  int listContentHeight = 0;
  ScrollBar listScroll;
  // Layout constants.
  int rowInset = 12;
  int buttonInset = 8;
  int spacing = 10;

  // Pointer state of this frame, filled by the drawing.
  bool confirmHovered = false;
  bool listHovered = false;
  int hoveredListId = 0;
  int hoveredCardId = 0;
  // Where the last drawing put the list's rows on screen (by skill or technology id) and the confirm button
  // (empty when not drawn): the places a player's pointer can reach now.
  std::map<int, SDL_Rect> drawnRows;
  SDL_Rect drawnConfirm{0, 0, 0, 0};
  // What the last drawn card showed (for tests): the confirm button, the progress fill in pixels (-1 none).
  bool confirmDrawn = false;
  bool confirmRed = false;
  int progressFillDrawn = -1;

private:
  uint64_t personSerial = 0;
  Person* personNow = nullptr;
  CachedText* title = nullptr;
  std::unique_ptr<CachedText> progressText;
  bool fontAsked = false;
  AtlasImage* learnedIcon = nullptr;
  AtlasImage* notStartedIcon = nullptr;
  AtlasImage* startedIcon = nullptr;

  void refresh();
  // SkillUI_draw.cpp
  int drawList(bool measureOnly);
  int drawSkillCard();
  int drawIntroductionResearch(const SDL_Rect& card);
  int drawIntroductionScouting(const SDL_Rect& card);
  int drawConfirmButton(const SDL_Rect& area, int tier);
  AtlasImage* getSkillKnownIcon(int id) const;
  bool drawSkillKnownIcon(int id, const CachedText* name, int x, int y, int& ops);
  // SkillUI_pointer.cpp
  void confirm(int button, WindowContext& context);
  void confirmResearchForAll(WindowContext& context);
};
