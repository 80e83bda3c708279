// The catalogue of every object type of a running game, by type key, and the builders of its families.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "objects/catalogue/Object.h"
#include "objects/catalogue/PictureLookup.h"

class AssetManager;

class ObjectRegistry {
public:
  // Type key -> the one Object of that type. Addresses stay put while the key is in the map.
  std::map<std::string, Object> objects;
  // The item loader's last failure text.
  std::string loadError;

  // Clears the map and builds the whole catalogue in its fixed order, pictures from the game's atlases.
  void init(AssetManager& assets);
  // The same with pictures from any lookup (tests, tools).
  void init(const PictureLookup& pictures);
  // The type of the key, or null after logging the miss.
  Object* get(const std::string& key);
  // Create-or-get access for builders and mods: a new key gets a default Object.
  Object& getOrCreate(const std::string& key) { return objects[key]; }
  // Key of the Object at that address; empty when none is.
  std::string find(const Object* object) const;
  Object& createHeapObject(int width);
  // The placeholder heap of that width, created when missing; never null.
  Object& getHeap(int width);

  // Key builders.
  static std::string getCPUkey(int model, int generation);
  static std::string getGPUkey(int series100, int model);
  static std::string getPSUkey(int watts, int rating);
  static std::string getRAMkey(int gigabytes, int ddr);
  static std::string getASICkey(const std::string& coin, int number);
  static std::string getMoboKey(int ddr, int generation, int layout);

  // Family grids: each calls the callback once per entry, in the fixed order.
  static void iterateCPUgen(const std::function<void(int generation)>& callback);
  static void iterateCPU(const std::function<void(int model, int generation)>& callback);
  static void iterateDDR(const std::function<void(int ddr)>& callback);
  static void iterateRAM(const std::function<void(int gigabytes, int ddr)>& callback);
  static void iterateMobo(const std::function<void(int ddr, int generation, int layout)>& callback);
  static void iterateHDD(const std::function<void(int gigabytes, int driveSubtype)>& callback);
  static void iteratePSU(const std::function<void(int watts, int rating)>& callback);
  static void iterateGPU(const std::function<void(int series100, int model, int seriesIndex)>& callback);

  // Generation clock.
  static double getCPUgenStart(int generation);
  static double getCPUstart(int generation, int model);
  static double getDDRstart(int ddr);
  static double getGPUstart(int series100, int model, int seriesIndex);
  static bool canUseDDR(int ddr, int generation);

  static std::string getGPUgfx(int series100, int model, int seriesIndex);
  static int getGPUfans(int series100, int model);
  static void setupCPUhashRates(Object& object, double base);
  static void setupGPUhashRates(Object& object, double base);

  // Builders shared by cases and miners.
  Object& tiltCase(Object& caseObject, const std::string& key);
  void addMotherboardSlot(Object& caseObject, int x, int y);
  void addPSUslot(Object& caseObject, int x, int y);
  void addHDDslot(Object& caseObject, int x, int y, int w, int h);
  void setFanIntake(ObjectSlot& slot);
  void setFanExhaust(ObjectSlot& slot);

  // Family builders, in the order init runs them.
  void initFurniture();
  void initBed();
  void initPictureRed();
  void initPictureBlue();
  void initTiles();
  void initDoor();
  void initDoorGlass();
  void initWardrobe();
  void initNightstand();
  void initSofa();
  void initLamp();
  void initTV();
  void initBookcase();
  void initFreezer();
  void initDesk();
  void initDeskRed();
  void initShelf();
  void initFrame();
  void initRack();
  void initPlant();
  void initPlant2();
  void initPlantOutside();
  void initQuantumFabricator();
  void initQuantumCPU();
  void initQuantumGPU();
  void initSolarPanel012(int index);
  void initAirConditioner();
  void initCaseBlack();
  void initCaseGreen();
  void initCaseBlue();
  void initDefaultCasePC(Object& caseObject, const std::string& key);
  void initAsic(const std::string& coin, const std::string& algorithm, int number, double priceBase,
                double hashBase);
  void initFPGA(int number);
  void initFanRGB();
  void initFan(int subtype, const std::string& key, const std::string& name);
  void initMobo(int ddr, int generation, int layout);
  void buildMotherboard(Object& board, int ddr, int generation, int layout);
  void initHDD(int gigabytes, int driveSubtype);
  void initPSU(int watts, int rating);
  void initRAM(int gigabytes, int ddr);
  void initCPU(int model, int generation);
  void initGPU(int series100, int model, int seriesIndex);
  void initPreinstalledHDD(bool isLinux);

  // The picture of a region on an atlas page ("pack.png", "build.png"), through the lookup given to init.
  ImageRef picture(const std::string& page, const std::string& region) const;

private:
  PictureLookup pictures_;
};
