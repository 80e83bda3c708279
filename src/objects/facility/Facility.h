// One building of the company: its floor grid, the items on it, its people, work orders, wear schedule and meters.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "core/LifeToken.h"
#include "objects/catalogue/Skill.h"
#include "objects/context/SimContext.h"
#include "objects/facility/HeatUpdater.h"
#include "objects/facility/Job.h"
#include "objects/facility/ManipulatedObject.h"
#include "objects/facility/RouteSearchBudget.h"
#include "objects/facility/TiledGrid.h"
#include "objects/facility/WearOutOrder.h"
#include "objects/items/ItemSelector.h"
#include "objects/items/Items.h"
#include "objects/items/Mining.h"
#include "objects/persons/Person.h"

class ObjectRegistry;
class Storage;

// Milliseconds of real time; the game passes the window library's ticks, tests a clock of their own.
using TickClock = std::function<uint32_t()>;

// What the save-file load counts and shows while facilities load: the items loaded so far and a callback.
struct ItemLoadProgress {
  int64_t itemsLoaded = 0;
  std::function<void(int64_t)> onItem;
};

// What the building is and what it is worth; set when it is generated or bought. Saved.
struct FacilityBuilding {
  int32_t defaultOS = 0;  // OS kind installed automatically on computers placed here; 0 = none
  std::string name = "My bedroom";
  bool isPlayerRenting = false;
  double rentUSD = 0;  // a month
  double valueUSD = 15000;
  int32_t indoorTiles = 0;
  int32_t initialTileType = 3;
  int32_t initialShape = 0;  // 0..10
  int32_t thumbnailSize = 1;
  bool isJail = false;
};

// The electricity tariff and meter. Saved.
struct FacilityMeter {
  double kWhPriceUSD = 0.1;
  double kWpeakMax = 15;  // kept and saved; nothing reads it
  double kWovercharge = 2000;  // kept and saved; nothing reads it
  double overchargeRate = 4;  // kept and saved; nothing reads it
  double kWhThisMonth = 0;
  double kWhLastMonth = 0;
};

// Where the door is: x -1 not looked up yet, -2 looked up and none found. Saved.
struct FacilityDoor {
  int32_t x = -1;
  int32_t y = -1;
};

// What generating a building reads of the company: the time its items are bought at and the region's hardware
// price and real estate factors; the defaults are those of a game without a company.
struct BuildingPrices {
  double now = 0;
  double hardwarePrices = 1;
  double realEstate = 100;
};

// Largest grid side a saved facility may give: the generator's largest building is 68 tiles long,
// and nothing in the game makes a bigger one; beyond this a save is treated as corrupt.
constexpr int kMaxFacilitySide = 256;

class Facility : public TiledGrid {
public:
  // An empty 0 x 0 facility named "My bedroom".
  Facility();
  virtual ~Facility();
  Facility(const Facility&) = delete;
  Facility& operator=(const Facility&) = delete;

  FacilityBuilding building;
  // Game time of the next pending event of this facility (its wake-up time); 0 = none. Saved.
  double mustUpdateOn = 0;
  FacilityMeter meter;
  // Sum of the floor item trees' records (derived: rebuilt from the items), plus the amounts mined (saved).
  Mining mining;
  // Work orders on this facility's items (not saved; registered again from the items' backlogs).
  JobBoard jobs{this};
  // The items on the floor in the order they were added; each owned by the facility.
  Items items;
  // The people working here, in the order they joined; owned.
  std::vector<std::unique_ptr<Person>> people;
  // What the player has selected in this facility (not owned; not saved).
  ItemSelector selection;
  FacilityDoor door;
  WearOutOrder wear;
  // Tiles whose heat must spread again (not saved; emptied by a load).
  HeatUpdater heatUpdater;
  // What the people's route searches may still take in the frame under way, and the line of those waiting for
  // theirs (not saved).
  RouteSearchBudget routeSearches;
  // Dies with the facility: a window that shows it without owning it watches this (never saved).
  LifeToken life;
  // The context of the step running now (set by update for its duration, null between steps; not owned).
  const SimContext* runningStep = nullptr;
  // The company's context for work outside a step (a click, a heat drain, a window's question); set by the
  // company for each facility it holds, empty for a facility without one (not saved).
  std::function<const SimContext&()> companyContext;

  // --- record (Facility.cpp) ----------------------------------------------------------------------
  // Writes every tile, the people and the wear schedule to the log.
  void dump() const;
  // Sizes the grid from a saved "sizeX", "sizeY", "sizeH" and reads the "tiles" list; a size that is not
  // positive or larger than kMaxFacilitySide is refused before anything is allocated (logged, false).
  bool loadGrid(const Storage& node);
  // Writes "sizeX", "sizeY", "sizeH" and the "tiles" list into node.
  void saveGrid(Storage& node) const;
  static bool isSavedGridSizeValid(int sizeX, int sizeY);

  // --- simulation step (Facility_update.cpp) ------------------------------------------------------
  // Simulates from t0 to t1 or to an earlier wake-up time inside the interval; returns the time reached.
  double update(double t0, double t1, const SimContext& context);
  // The company state's calling contract: steps from t until target (each step ends at target or at a
  // wake-up time inside), then writes "Facility <name>, simulated steps: <n>" and a line end to stepLog.
  // Returns the number of steps.
  int simulateUntil(double t, double target, const SimContext& context, std::ostream& stepLog);
  void updateAutoInstall(double t0, double t1);
  void updateWearOut(const SimContext& context);
  void updatePeople(double t0, double t1, const SimContext& context);
  // The context of the running step; between steps an empty one (no company: no alerts, nothing researched).
  const SimContext& stepContext() const;
  // The context of the running step, else the company's, else an empty one.
  const SimContext& currentContext() const;
  // A step runs or a company holds the facility: currentContext() is a company's.
  bool hasCompany() const { return runningStep || companyContext; }
  // The coin market's algorithm lookup of currentContext() (empty without a market).
  CoinAlgorithmLookup coinAlgorithms() const;
  // Removes the item tree's old mining figures, recomputes them into the facility's and refreshes its heat and noise.
  void recomputeHashRate(Item* item, bool requeueTargets);
  // Wages owed to the people paid for work; reset clears their counted time.
  double wagesMonthPassed(bool reset);
  // Checks the floor item tree of one tile at now, collects what broke and reschedules the tile.
  void updateWearOutForTile(GridLocation location, double now, std::map<Item*, std::map<Item*, double>>& worn);
  void alertWornOut(const SimContext& context, const std::map<Item*, std::map<Item*, double>>& worn, double now);

  // --- mining (Facility_mining.cpp) ---------------------------------------------------------------
  // Credits the coins mined and the energy used over [t0, t1].
  void reapMining(double t0, double t1, const SimContext& context);

  // --- jobs and floor (Facility_jobs.cpp) ---------------------------------------------------------
  // Enters the work needed in the item's backlog, moves its jobs to the job's tile and adds a job for
  // every backlog entry of the item's tree that has none.
  void registerJob(const Job& job, double workNeeded);
  // After loading: puts every floor item on its tiles and turns each backlog entry of its tree into a job
  // at the floor item's tile (the board is derived state, rebuilt from the items).
  void rebuildAfterLoad();
  // A preparation job finished: the item on the job's tile mines again.
  void jobComplete(const Job& job);
  // A constructed floor tile is laid into the grid and leaves the facility.
  void mergeTile(Item* floorTile);
  // Marks the rectangle as building of that floor type and recomputes every wall.
  void addBuilding(int x, int y, int width, int depth, int floorType);
  // Puts the item on every tile its footprint covers.
  void setItemTiles(Item* item);
  // Takes the item off the floor list (counters and the facility's mining sum updated), every tile slot
  // and its jobs, and hands it to the caller; null when the item is not on this facility's floor list (it
  // is then only taken off the tiles).
  std::unique_ptr<Item> removeItem(Item* item);
  // --- heat, noise and dust (Facility_heat.cpp) ---------------------------------------------------
  // Recomputes the item's noise over the grid and queues its tiles for heat; drains the queue at once
  // unless deferred or a drain is already running (which then takes the work).
  void spreadHeatNoise(Item* item, bool requeueTargets);
  // Enters a loaded floor item's noise into the tiles (noise is not saved).
  void spreadNoiseAfterLoad(Item* item);
  // Drains the heat queue until budgetMs of ticks have passed (0 or no clock: no limit), then refreshes the
  // heat and wear of the items on every changed tile. True when any tile was processed.
  bool processHeatUpdate(uint32_t budgetMs, const TickClock& ticks);
  // Spreads the heat of the source tile at (x, y).
  void spreadHeat(Tile& tile, int x, int y);
  // Dust level of a tile; 0 outside the grid.
  double getTileDust(int x, int y) const;
  // Gives the tile's floor item tree its dust, then checks its wear.
  void setItemDustOnTile(int x, int y);

  // --- placing and picking up (Facility_place.cpp) --------------------------------------------------
  // The selection becomes the held object (source: the floor); the item stays on the floor until placed.
  void pickUpObject(ManipulatedObject& held);
  // Carries out a placement the world allowed: takes the held object out of where it was and puts the
  // selected object into target.item at target's position, or onto the floor; resets held. The facility
  // owns whatever ends up on its floor list; an item held from elsewhere is handed over by the caller.
  void placeObject(const ItemSelector& source, const PlacementTarget& target, ManipulatedObject& held);
  // Takes sub out of parent; recompute refreshes the parent's hash rate (heat work deferred); an emptied
  // heap other than keep leaves the floor and is deleted. Hands sub's ownership to the caller.
  std::unique_ptr<Item> removeSubitem(Item* parent, Item* sub, const Item* keep, bool recompute);
  // Tiles, light over the footprint and dust of an item just put on the floor.
  void setupItemAfterPlacingOnFloor(Item* item);
  // The first item in slots 0, 1, 2 of the tile whose type has that sub-type.
  Item* findSubTypeOnTile(int x, int y, int subType) const;
  // Some floor item is not moved by construction (anything but floor tiles and doors).
  bool hasPlayerItems() const;
  // Gathers the floor item into a new heap of heapType standing where it stood (the item its only child),
  // keeping the facility's mining sum equal to the sum over its floor items. Returns the heap (owned by
  // the facility), or null when the item is not on this floor.
  Item* gatherIntoHeap(Item* floorItem, Object& heapType);

  // --- save format (Facility_save.cpp) --------------------------------------------------------------
  // A new node owned by the caller.
  std::unique_ptr<Storage> save(const TypeKeys& objectKeys) const;
  // Fills a freshly constructed facility; false (logged) when the grid or its tile list cannot be used, the
  // facility then keeping what loaded with an empty or fresh floor.
  bool load(Storage& node, ObjectRegistry& objectLookup, ItemLoadProgress* progress, const SimContext* company = nullptr);

  // --- building generation, walls, light and value (BuildingGenerator.cpp) --------------------------
  // Generates a building of shape 0..kLastShape and size class (0..2 in the offer list) with a door of
  // doorType; prices give the door's time and price and the regional value factor. A shape
  // out of range is refused (logged, false, nothing changed); false also when no door could be placed.
  bool create(int shape, int sizeClass, const Object* doorType, const BuildingPrices& prices);
  // A 28 x 38 plot with a 4 x 4 building and its door.
  bool createEmptyPlot(const Object* doorType, const BuildingPrices& prices);
  // Places the door on a free stretch of the top or left edge, never at a corner; false (logged) when the
  // building offers no stretch or there is no door type.
  bool addDoor(const Object* doorType, const BuildingPrices& prices);
  // A new item of type standing on the floor (owned by the facility); null without a type.
  Item* setupObject(const Object* type, const BuildingPrices& prices, int orientation, int x, int y, int h);
  // Recomputes the light of the tiles in columns x0..x1-1 and rows y0..y1-1.
  void updateLights(int x0, int y0, int x1, int y1);
  // Recomputes indoorTiles, valueUSD and, when setRent, rentUSD.
  void updateValue(bool setRent, const BuildingPrices& prices);
  // The wall-hung item that would lose its wall if the tile at (x, y) became indoor, or null.
  Item* wouldDestroySupportingWallByPlacingIndoorTile(int x, int y) const;
  // Lights the pressure-plate tiles under a walking person.
  void highlightFloor(const Person& person, bool diagonal, GridLocation tile);
  // The electricity price of a new building: 0.08 to 0.12 USD per kWh.
  static double electricityPriceDraw();
  static constexpr int kLastShape = 10;
  // The floor type the generator chose last (0 = none yet): two buildings in a row never share it.
  static inline int lastGeneratedFloor = 0;

  // --- door, people and work orders (Facility_door.cpp) ---------------------------------------------
  // The stored door tile exists and holds a door.
  bool isDoorCoordinateValid() const;
  // The door tile, looked up in the floor items when the stored one is not valid: x -2 when there is none
  // (not looked up again until a door is placed).
  GridLocation getDoorCoordinate();
  // A door item was placed: when the stored door is gone, the people away come back at it and it is stored.
  void moveDoor(const Item* placed, double now);
  // 0 when the item may be moved, else the skill that is missing (a door needs advanced construction).
  int canManipulateDoor(const Item* item, double now);
  // Appends the person (owned from now on) at the door, or at the far corner without one.
  Person* spawnPerson(std::unique_ptr<Person> person, double now);
  // Takes the person off its jobs and out of people and hands it to the caller; null when not here.
  std::unique_ptr<Person> removePerson(Person* person);
  // The first person with the skill who is present, else the last one with it who is away, else null.
  Person* findPersonWithSkill(int skill, double now) const;
  void getPeopleWithSkill(int skill, std::vector<Person*>& list) const;
  double getResearchBonus() const;
  // The job the person does of that type, else the next one for it (assigned to it); null when none.
  Job* getJobToExecute(int jobType, Person* person);
  void personLeaveJob(Person* person, const Job& job);
  // Leaves the job and completes it (the job must not be used afterwards).
  void personCompletedJob(Person* person, Job* job);
  void resetAnimationForUnusedItem(Item* item);

  // --- wear-out alerts (Facility_wear.cpp) ----------------------------------------------------------
  // The phone alert text of one floor item's worn items (worn: item -> its temperature when it broke).
  std::string getWornOutText(const SimContext& context, const Item* floorItem, const std::map<Item*, double>& worn) const;

  // Appends the person (owned from now on) and sets its facility.
  Person* addPerson(std::unique_ptr<Person> person);


private:
  void refreshChangedTiles();
  // spreadNoiseAfterLoad for every floor item in list order, onto the fresh (empty) noise of a loaded grid.
  void spreadAllNoiseAfterLoad();
  // Scratch of the heat walk, sized to the grid and reused (a tile's weight counts when its stamp is current).
  std::vector<double> walkWeight;
  std::vector<uint32_t> walkStamp;
  uint32_t walkSerial = 0;
  std::vector<GridLocation> walkQueue;
  std::vector<GridLocation> walkOrder;
};

// Switches the target item (and with withChildren its parts) on or off at now; in the shown facility (may be null) the
// mining figures of the tree under top (the target when null) are recomputed, and switching on wakes the people
// waiting for it.
void changeItemPower(Facility* facility, Item* top, Item* target, bool on, bool withChildren, double now);

// Writes one item tree to the log at the time, children indented.
void dumpItem(const Item* item, int indent, double time);
