// Kinds of catalogue types: ItemType, SubType and Stacking with their mod-file identifiers.
#pragma once

#include <string>

// Main kind of an object type.
enum ItemType : int {
  itNone = 0,
  itInfrastructure = 1,
  itFurniture = 2,
  itConstruction = 3,
  itCaseFrame = 5,
  itMotherboard = 6,
  itCPU = 7,
  itGPU = 8,
  itRAM = 9,
  itHDD = 10,
  itPSU = 11,
  itFAN = 12,
  itUnknown = 13,
  itHeap = 14,
};

// Sub kind; a power supply's efficiency rating is its subtype (0 plain, 16 bronze .. 20 titanium).
enum SubType : int {
  stNone = 0,
  stBed = 1,
  stDoor = 2,
  stDesk = 3,
  stPC = 4,
  stRack = 5,
  stWardrobe = 6,
  stFanProgrammable = 7,
  stFanRed = 8,
  stFanBlue = 9,
  stFanGreen = 10,
  stFanYellow = 11,
  stFanPink = 12,
  stHDD = 13,
  stSSD = 14,
  stM2 = 15,
  stPSUbronze = 16,
  stPSUsilver = 17,
  stPSUgold = 18,
  stPSUplatinum = 19,
  stPSUtitanium = 20,
  stASIC = 21,
  stFPGA = 22,
  stFloorTile = 23,
  stAirConditioner = 24,
  stPicture = 25,
  stPlant = 26,
  stPlantIllegal = 27,
  stSolarPanel = 28,
  stFreezer = 29,
  stBookcase = 30,
  stResearchBuff = 31,
  stRiser = 32,
};

// How a type combines with others on a tile.
enum Stacking : int {
  stackNot = 0,
  stackInside = 1,
  stackOnTop = 2,
  stackHeap = 3,
  stackAll = 4,
  stackShelf = 5,
  stackItOnTop = 6,
  stackItOnWall = 7,
  stackOutdoors = 8,
};

// Exact, case-sensitive identifier ("itFAN" -> 12); anything else gives itUnknown (13).
int str2itemType(const std::string& text);
// Exact identifier ("stFanPink" -> 12); anything else, the empty text too, gives stNone (0).
int str2subType(const std::string& text);
// Exact identifier ("stackShelf" -> 5); -1 for any other text.
int str2stacking(const std::string& text);
