// The software screen: the computers and components it lists, operating-system detection and install rules, and
// its row of the game screen's window table.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "objects/widgets/Button.h"
#include "objects/widgets/ScrollBar.h"
#include "objects/widgets/Table.h"
#include "objects/widgets/WindowZoom.h"
#include "objects/windows/GameWindow.h"

class AssetManager;
class CachedText;
class Camera;
class GlobalState;
class Item;
struct BacklogEntry;

// The detection state of a computer's operating system.
enum SoftwareOSState : int32_t {
  osStateNoDrive = 0,        // no drive in the computer
  osStateSingleEmpty = 1,    // exactly one drive, without a system
  osStateNoBootSystem = 2,   // several drives; the boot device (or every drive) has no system
  osStateUsable = 3,         // a system on the boot drive, or an ASIC/FPGA that needs none
};

// The operating-system state of a computer that means a usable system is installed.
constexpr int kSoftwareOSUsable = osStateUsable;

// The operating-system kind, the same numbers as the install job types.
enum SoftwareOSKind : int { osKindWin = 2, osKindLinux = 3 };

// RAM a system takes besides its GPUs (GB).
enum SoftwareOSRam : int { osRamWinGB = 2, osRamLinuxGB = 1 };

// Installation minutes by drive kind, manual and unattended.
enum SoftwareInstallMinutes : int {
  installM2Manual = 10,
  installM2Unattended = 3,
  installSSDManual = 20,
  installSSDUnattended = 12,
  installHDDManual = 60,
  installHDDUnattended = 50,
};

// The four install options in their fixed order.
struct SoftwareInstallOption {
  const char* title;   // translated when shown
  const char* system;  // the drive's "os" value
  int kind;            // SoftwareOSKind, also the job type
  int skill;           // the skill that starts it
  bool unattended;
};
extern const SoftwareInstallOption kSoftwareInstallOptions[4];

struct SoftwareInstallTarget;

// A computer on the software screen: its case (or ASIC/FPGA) item, the drive detection found and the
// drive with a pending installation.
class SoftwarePC {
public:
  explicit SoftwarePC(Item* item);
  void init(Item* item);

  // Sets drive and state from the computer's drives. With report given, a single empty drive is stored there
  // as the install target (drive and this computer).
  void detectOS(SoftwareInstallTarget* report = nullptr);
  // "install" while a drive of the tree has an unfinished install job (installingDrive and *entry then name
  // it), else the detected drive's "os" value; empty when nothing runs.
  std::string getActiveOS(BacklogEntry** entry = nullptr);

  Item* item = nullptr;             // not owned
  Item* drive = nullptr;            // not owned; null when none
  Item* installingDrive = nullptr;  // not owned; null when no installation is pending
  int32_t state = osStateNoDrive;
};

// The drive chosen for an installation and its computer; both null when none.
struct SoftwareInstallTarget {
  Item* drive = nullptr;           // not owned
  SoftwarePC* computer = nullptr;  // not owned; one of the screen's computers
  bool isSet() const { return drive != nullptr; }
};

// One row of the component grid: a drive or a part that can mine, and the computer it sits in.
struct SoftwareRow {
  Item* device = nullptr;          // not owned
  SoftwarePC* computer = nullptr;  // not owned; one of the screen's computers
};

// The position of a value cell in the info table.
struct SoftwareCell {
  int32_t column = 0;
  int32_t row = 0;
};

// The six value cells of the info table.
struct SoftwareInfoCells {
  SoftwareCell hashRate;
  SoftwareCell noise;
  SoftwareCell powerUsage;
  SoftwareCell mining;
  SoftwareCell dust;
  SoftwareCell wear;
};

// What the hovered info cell shows.
enum SoftwareInfoKind : int32_t {
  infoNone = 0,
  infoDust = 1,
  infoNoise = 2,
  infoPowerUsage = 3,
  infoHashRate = 4,
  infoMining = 5,
  infoWear = 6,
};

// The screen's button hover flags, in this order.
enum SoftwareButtonFlag : int {
  swSortByPC = 0,
  swSortByType,
  swAddStorage,
  swInstall0,
  swInstall1,
  swInstall2,
  swInstall3,
  swCancelOS,
  swCloseInstall,
  swAbortInstall,
  swGoBackError,
  swGoBackSetAll,
  swSetAll,
  swButtonCount,
};

// Panel size at each open.
enum SoftwarePanelSize : int { kSoftwarePanelWidth = 900, kSoftwarePanelHeight = 550 };

// A row of the game screen's window table (after the shop): while open it takes every pointer event.
class Software : public GameWindow {
public:
  Software();
  ~Software() override;
  Software(const Software&) = delete;
  Software& operator=(const Software&) = delete;

  // Opens (or rebuilds) the screen for a PC, a rack or a desk holding a PC; parent may be null. assets null
  // (headless) plays no sound and loads no images; pointer is where the panel zooms open from.
  void setItem(Item* item, Item* parent, AssetManager* assets, double now, SDL_Point pointer = {0, 0});
  // Empties both lists and the pointer state: the screen is closed.
  void close();
  bool isOpen() const override { return !computers.empty(); }
  // Clears the hovered rows and buttons, the grid flag, the 13 button flags and the info kind.
  void resetMouse();
  void resetSize();
  // Places the panel for a render size of w × h (grows with the components, never shrinks while open).
  void setup(int renderWidth, int renderHeight);
  static void setCell(SoftwareCell& cell, int32_t row, int32_t column);

  Item* getItemOnTile() const { return itemOnTile; }
  Item* getOpenedItem() const { return openedItem; }
  Item* getOpenedParent() const { return openedParent; }
  const std::vector<std::unique_ptr<SoftwarePC>>& getComputers() const { return computers; }
  const std::vector<SoftwareRow>& getRows() const { return components; }

  // The error page's text: the report of a setting applied to every item of a type. The text exists
  // from the first open on; the page shows while it is not empty.
  bool hasErrorText() const { return errorText != nullptr; }
  std::string getErrorString() const;
  void setErrorString(const std::string& text);

  // Sorts the component rows by the current order.
  void sortComponents();
  // Builds the six-cell info table once (fonts from assets when given).
  void buildInfoTable(AssetManager* assets);
  // Stores the hover point, the component and the info kind when the pointer lies in the cell; the label
  // left of a value counts too.
  void hitTestSoftwareCell(int componentIndex, SDL_Point pointer, int column, int row, const SDL_Rect& cell);

  static std::string getSetAllString();
  static double getWindowsPriceUSD();
  static int getInstallTimeMinutes(int driveSubtype, bool unattended);
  static int getOSinstallButtonRequirement(int option);
  static std::string getDiskSubTypeName(int driveSubtype);
  // RAM of the system kind (GB); 0 for any other kind.
  static int getOSRamGB(int kind);
  // Whether installing WinOS on the drive costs the licence (not yet paid for this drive).
  static bool needsWindowsLicense(const Item& drive);

  // --- the window table's row (Software_window.cpp) ---
  // The dimming layer, the zooming panel and its page (Software_draw.cpp); render operations.
  int drawInFront(Camera* view, SDL_Point pointer, float dt, WindowContext& context) override;
  // Every pointer event while the screen is open; always true (Software_pointer.cpp).
  bool onPointer(SDL_Point position, int button, WindowContext& context) override;
  // Escape is the close button.
  bool onEscape(WindowContext& context) override;
  // Scrolls the grid while the pointer is over it.
  bool onWheel(int steps, int pixels, WindowContext& context) override;
  void closeForScreens() override;
  void resetForNewGame() override;

  // --- the pages (Software_draw.cpp, Software_pages.cpp, Software_install.cpp, Software_osChoice.cpp,
  //     Software_panel.cpp, Software_grid.cpp); each returns the render operations ---
  int drawError(Camera* view, SDL_Point pointer, const SDL_Rect& content, WindowContext& context);
  int drawSetAllHint(Camera* view, SDL_Point pointer, const SDL_Rect& content, WindowContext& context);
  int drawOSinstall(Camera* view, SDL_Point pointer, Item* drive, const SDL_Rect& content, BacklogEntry* entry,
                    WindowContext& context);
  int drawOSselection(Camera* view, SDL_Point pointer, float dt, const SDL_Rect& content, WindowContext& context);
  int drawHint(Camera* view, WindowContext& context);
  // The mining panel above the grid: moves the content's top below it.
  int drawMiningInfo(Camera* view, float dt, SDL_Rect& content, WindowContext& context);
  int drawRigs(Camera* view, const SDL_Rect& content, WindowContext& context);

  // --- what the pointer starts (Software_actions.cpp) ---
  // Close button, "Close", Escape: the item's context menu reopens where it stood, then the screen closes.
  void closeScreen(WindowContext& context);
  // The checks of install option 0-3 on the install target: false when one refused (its message is then in the
  // hint bar; with a left click a missing skill also opens the skills window).
  bool checkOSinstall(int option, int button, WindowContext& context);
  // Takes the licence, marks the drive and registers the job; call it only after the checks passed.
  void startOSinstall(int option, WindowContext& context);
  // "Abort install" of a single computer: removes the job and the drive's "os"; the licence stays paid.
  void abortOSinstall(WindowContext& context);
  // The row's drive becomes its computer's default boot device.
  void setDefaultBootDevice(const SoftwareRow& row, WindowContext& context);
  // "Add storage": switches the single PC off, opens the garage's build screen on its drives, closes the screen.
  void openBuildForStorage(WindowContext& context);
  // A sort button: true sorts by computer, false by type; the lists are rebuilt (the panel grows from the pointer).
  void setSort(bool byPC, SDL_Point pointer, WindowContext& context);

  // --- state (public: the drawing fills in the pointer state, the pointer handler reads it) ---
  // While true the rig table shows the "set for all" pointer hint (the first "set for all" menu clears it).
  bool showSetAllHint = true;
  Item* itemOnTile = nullptr;  // not owned
  SoftwareInstallTarget installTarget;
  ScrollBar scrollBar;
  int32_t hoveredRow = -1;
  int32_t hoveredTargetButton = -1;
  int32_t hoveredSecondButton = -1;
  bool buttonHover[swButtonCount] = {};
  int32_t minedColumnX = 0;
  bool setAllHelpShown = false;
  ZoomState zoom;
  SDL_Rect panel{0, 0, kSoftwarePanelWidth, kSoftwarePanelHeight};
  Button closeButton;
  std::unique_ptr<CachedText> installTitle;
  std::unique_ptr<CachedText> installTimeLeft;
  std::unique_ptr<CachedText> installStatus;
  CachedText* setAllHintText = nullptr;   // not owned; from its collection
  CachedText* setAllLabelText = nullptr;  // not owned; from its collection
  int32_t remainingTimeWidth = 0;
  std::unique_ptr<CachedText> title;
  Table infoTable;
  std::vector<std::unique_ptr<SoftwarePC>> computers;
  std::vector<SoftwareRow> components;
  std::map<std::string, double> miningTargetAverages;
  bool sortByPC = true;
  Item* openedItem = nullptr;    // not owned
  Item* openedParent = nullptr;  // not owned
  std::unique_ptr<CachedText> miningPanelTexts[6];
  std::unique_ptr<CachedText> errorText;
  int32_t savedMenuX = 0;
  int32_t savedMenuY = 0;
  SoftwareInfoCells infoCells;
  int32_t hoveredInfoKind = infoNone;
  int32_t hoverPointX = 0;
  int32_t hoverPointY = 0;
  int32_t hoveredInfoComponent = -1;
};

// The description under an install option for the drive (line break separated: RAM, time and drive kind,
// licence).
std::string getOSinstallDescription(const GlobalState& state, const Item* drive, bool unattended, int kind);
// Database and web server targets are translated; a coin ticker is returned unchanged.
std::string localizeMiningTarget(const std::string& target);
// Drops trailing zero digits and then a trailing point: "0.50000000" gives "0.5".
std::string trimTrailingZeros(const std::string& number);
std::string getWearHintText();
