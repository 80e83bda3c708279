// The reference company: a late game (ten large buildings, 1,200 mining PCs, fifty employees, every coin) built from a fixed seed.
#pragma once

#include <cstdint>
#include <string>

class Facility;
class ModLoader;
class World;

namespace reference_company {

constexpr uint32_t kSeed = 24024;
constexpr int kFacilities = 10;
constexpr int kRacksPerFacility = 10;
constexpr int kPCsPerRack = 12;
constexpr int kEmployees = 50;
// The generator's largest building: shape 5 of size class 2 at its widest draws.
constexpr int kBuildingShape = 5;
constexpr int kBuildingSizeClass = 2;
constexpr int kBuildingWidth = 46;
constexpr int kBuildingDepth = 66;
// The save slot the company is written to by the save command.
constexpr int kSlot = 1;
// The mod coin's ticker and its mod folder's name.
constexpr const char* kModCoinTicker = "RFC";
constexpr const char* kModFolder = "referencecoin";

// Writes the mod that adds the reference company's coin into the user's mod folder and makes it the one
// active mod. A loaded reference save needs it there, as a player's save needs its mods.
bool installCoinMod(std::string* error = nullptr);

// Builds the company into the world, which init() has prepared and which reaches a mod loader (its assets'
// or modLoaderForTests). Installs the coin mod, starts a free-play game in saveSlot kSlot on 1 October 2022
// and furnishes it through the game's own calls. The same seed gives the same company, byte for byte.
// False (with the reason) when a step fails.
bool build(World& world, std::string* error = nullptr);

// Makes a freshly constructed world reach the loader as its mod loader, runs init() and builds the company
// into it (build above). The loader must outlive the world's use of it.
bool prepareAndBuild(World& world, ModLoader& loader, std::string* error = nullptr);

// The phone never stops the clock while the company runs unattended: every event kind is muted and pops
// nothing, the month's bills are paid from cash by the company's own call, and the game runs at the speed
// of the HUD's speed button (0 pause to 4 fastest).
void runUnattended(World& world, int speedButton);

// The facility with the most tiles (the first of equals); null without facilities.
Facility* largestFacility(World& world);

}  // namespace reference_company
