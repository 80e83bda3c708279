// What the software screen's drawing shares between its files: colours, the page choice and the status line.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include "core/gfx/UiPalette.h"

class Coin;
class Facility;
class GlobalState;
class Item;
class Person;
class Software;

// The page the content area shows; chosen every frame from the screen's state, first match wins.
enum SoftwarePage : int {
  softwarePageError,
  softwarePageSetAllHelp,
  softwarePageInstall,
  softwarePageAddStorage,
  softwarePageOSChoice,
  softwarePageGrid,
};

SoftwarePage chooseSoftwarePage(const Software& screen);
// The single PC's status line for its active system ("WinOS", "LinuxOS", "install" or empty) and detection state.
std::string softwareStatusLine(const std::string& activeOS, int state);
// "Go back": the error page's and the "Set all" help's button.
std::string softwareGoBackText();

// The note under the install options and on the install page.
std::string softwareDurationNote();
// Width of the install bar's green fill inside a frame of barWidth: at least 1 pixel once any work is done.
int softwareProgressWidth(int barWidth, double spent, double needed);
// Whole seconds of an install still to do; 0 when done or when the figures are not numbers.
int64_t softwareSecondsLeft(double needed, double spent);
// What an install without a blocking item waits for: its mode ("osInstall"), the assigned person, the work done.
std::string softwareInstallStatus(const Item& drive, Person* assigned, double spent, double gameSpeed);

// The example box text of the "Set all" help: people, power and its price, the facility's mining.
std::string softwareFacilitySummary(const GlobalState& state, const Facility& facility);
// The tooltip of an info cell kind for a component mining the coin (null: none); wornOutIdle shows the wear text
// instead of the hash rate one.
std::string softwareHintText(int kind, const Coin* coin, double now, bool wornOutIdle);

// The garage's colours: panel, title bar, content area.
constexpr SDL_Color kSoftwarePanelColour = palette::kLightBlue;
constexpr SDL_Color kSoftwareTitleBarColour = palette::kMediumBlue;
constexpr SDL_Color kSoftwareContentColour = palette::kDarkBlue;
constexpr SDL_Color kSoftwareTooltipFill{61, 61, 31, 255};
constexpr SDL_Color kSoftwareTooltipOutline{121, 121, 121, 255};
