// Publishing a local mod on the Steam Workshop: item creation, "steam.txt", uploads and per-mod status texts.
#pragma once

#include "platform/steam/SteamClient.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

class ModLoader;

// The upload state of one mod folder, shown on the mods page of the main menu.
class WorkshopUpload {
public:
  uint64_t itemId = 0;
  bool busy = false;
  std::string status;
};

class Workshop {
public:
  Workshop();
  ~Workshop();
  Workshop(const Workshop&) = delete;
  Workshop& operator=(const Workshop&) = delete;

  void createNewItem(const std::string& folder);
  void updateItem(const std::string& folder, uint64_t itemId);
  void update(const std::string& folder, uint64_t itemId);
  void OnCreateItem(const CreateItemResult_t& result, bool ioFailure);
  void OnUpdateItem(const SubmitItemUpdateResult_t& result, bool ioFailure);
  bool saveWorkshopItemToSteamTxt(const std::string& folder, uint64_t itemId);
  std::string getFullPath(const std::string& folder) const;
  static std::string error2string(int code);
  void setItemStatus(WorkshopUpload& entry, const std::string& text);

  SteamCallResult<CreateItemResult_t> createResult;
  SteamCallResult<SubmitItemUpdateResult_t> updateResult;
  std::map<std::string, WorkshopUpload> uploads;

  // The mod loader whose local mods are uploaded (the running asset manager's).
  ModLoader* modLoader = nullptr;
  // Seconds since 1970 of the wall clock, for the "Update complete" time; replaceable in tests.
  std::function<double()> wallClock;

private:
  // The folder whose creation request is in flight; empty when none.
  std::string creatingFolder;
  // The folder whose upload is in flight; empty when none.
  std::string updatingFolder;
};

// Shows a Workshop item's page: in the Steam overlay when it is on, else in the system browser.
void openWorkshopItemPage(uint64_t itemId);

// The upload action of the mods page for one local mod folder: refuses the example mod, loads the mod,
// fills its tags and starts the creation or the update. Returns the text to show beside the mod
// (the Workshop keeps the status from then on).
std::string startModUpload(ModLoader& loader, Workshop& workshop, const std::string& folder);
