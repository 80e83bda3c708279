// One building of the company: its floor grid, the items on it, its people, work orders, wear schedule and meters.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "objects/facility/Job.h"
#include "objects/facility/PersonStandIn.h"
#include "objects/facility/TiledGrid.h"
#include "objects/facility/WearOutOrder.h"
#include "objects/items/ItemSelector.h"
#include "objects/items/Items.h"
#include "objects/items/Mining.h"

class CoinMarket;
class Storage;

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
  double update(double t0, double t1, CoinMarket& market);
  // The company state's calling contract: steps from t until target (each step ends at target or at a
  // wake-up time inside), then writes "Facility <name>, simulated steps: <n>" and a line end to stepLog.
  // Returns the number of steps.
  int simulateUntil(double t, double target, CoinMarket& market, std::ostream& stepLog);
  void updateAutoInstall(double t0, double t1);
  void updateWearOut();
  void updatePeople(double t0, double t1);
  // Removes the item tree's old mining figures, recomputes them into the facility's and refreshes its heat and noise.
  void recomputeHashRate(Item* item, bool requeueTargets);
  // Wages owed to the people paid for work; reset clears their counted time.
  double wagesMonthPassed(bool reset);
  // Checks the floor item tree of one tile at now, collects what broke and reschedules the tile.
  void updateWearOutForTile(GridLocation location, double now, std::map<Item*, std::map<Item*, double>>& worn);
  void alertWornOut(const std::map<Item*, std::map<Item*, double>>& worn, double now);
  // Heat and noise of a changed floor item.
  void spreadHeatNoise(Item* item, bool requeueTargets);

  // --- mining (Facility_mining.cpp) ---------------------------------------------------------------
  // Credits the coins mined and the energy used over [t0, t1].
  void reapMining(double t0, double t1, CoinMarket& market);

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
  // Takes the item off its tiles, its jobs and the floor list, and deletes it.
  void removeItem(Item* item);
  // Appends the person (owned from now on) and sets its facility.
  Person* addPerson(std::unique_ptr<Person> person);
};

// Writes one item tree to the log, children indented.
void dumpItem(const Item* item, int indent);
