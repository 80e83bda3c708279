// Workshop upload: creating an item, recording its id in "steam.txt", uploading and the Steam answers.
#include "core/mods/Workshop.h"

#include "core/CircularLog.h"
#include "core/GameTime.h"
#include "core/Paths.h"
#include "core/Trace.h"
#include "core/WebAddresses.h"
#include "core/Translator.h"
#include "core/mods/ModLoader.h"
#include "platform/Files.h"
#include "platform/Opener.h"

#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// Context text passed to translate with the creation and update messages.
const char* const kCommentCreate = "creating Steam workshop item failed";

// Gives 0 when the utilities interface is missing.
AppId_t appId() {
  ISteamUtils* utils = SteamUtils();
  return utils ? utils->GetAppID() : 0;
}

}  // namespace

// wallClock gives seconds since the epoch as a double; OnUpdateItem turns it into the completion
// time shown in the status.
Workshop::Workshop() : wallClock([] { return static_cast<double>(std::time(nullptr)); }) {}

// Both pending calls are cancelled here, because their callbacks capture this.
Workshop::~Workshop() {
  TRACE("Workshop::~Workshop");
  createResult.cancel();
  updateResult.cancel();
}

// There is no trailing separator: callers append "/steam.txt" or "/preview.png".
std::string Workshop::getFullPath(const std::string& folder) const { return getUserDir() + "mods/" + folder; }

// Clearing busy marks the status as final and lets a new request for the folder start.
void Workshop::setItemStatus(WorkshopUpload& entry, const std::string& text) {
  entry.status = text;
  entry.busy = false;
}

void Workshop::createNewItem(const std::string& folder) {
  TRACE("Workshop::createNewItem");
  gAppLog << "* * * WORKSHOP: Creating new item for " << folder;
  gAppLog.commitLine();
  // operator[] creates the entry on the folder's first upload, so the status set below can be
  // found by folder.
  WorkshopUpload& entry = uploads[folder];
  // One creation at a time for all mods: a second request would drop the first one's answer.
  if (entry.busy || createResult.isActive()) {
    entry.status = translate("Already working. Please wait...");
    return;
  }
  // Checked before steam.txt is touched, so a mod without a preview leaves its steam.txt as it
  // was.
  if (!fileExists(getFullPath(folder) + "/preview.png")) {
    setItemStatus(entry, translate("ERROR: Missing preview.png image. Please create one."));
    return;
  }
  // An item created earlier whose id could not be written is not created twice: write it now.
  if (entry.itemId != 0) {
    if (!saveWorkshopItemToSteamTxt(folder, entry.itemId)) {
      setItemStatus(entry, translate("ERROR: Cannot create steam.txt file. See game log for details."));
      return;
    }
    entry.status = translate("Updating item...");
    update(folder, entry.itemId);
    return;
  }
  // Writing 0 first refuses a folder that cannot take steam.txt before any item exists; when read
  // back, 0 means no id and leads to creation again.
  if (!saveWorkshopItemToSteamTxt(folder, 0)) {
    setItemStatus(entry, translate("ERROR: Cannot create steam.txt file. See game log for details."));
    return;
  }
  entry.status = translate("Creating item...");
  entry.busy = true;
  ISteamUGC* ugc = SteamUGC();
  // Without the UGC interface the call stays invalid and the error below is shown.
  SteamAPICall_t call = ugc ? ugc->CreateItem(appId(), 0) : kSteamAPICallInvalid;
  if (call == kSteamAPICallInvalid) {
    setItemStatus(entry, translate("ERROR: Invalid Steam API handle. Please try again."));
    return;
  }
  // The answer carries no folder, so the folder being created is kept here for OnCreateItem.
  creatingFolder = folder;
  createResult.set(call, [this](const CreateItemResult_t& result, bool ioFailure) { OnCreateItem(result, ioFailure); });
}

void Workshop::OnCreateItem(const CreateItemResult_t& result, bool ioFailure) {
  TRACE("Workshop::OnCreateItem");
  // Copied and cleared first, so creatingFolder is empty again whichever way this returns.
  std::string folder = creatingFolder;
  creatingFolder.clear();
  auto found = uploads.find(folder);
  // An answer with no recorded folder, or for a folder with no entry, is ignored.
  if (folder.empty() || found == uploads.end()) return;
  WorkshopUpload& entry = found->second;
  if (ioFailure) {
    setItemStatus(entry, translate("Steam I/O error", kCommentCreate));
    return;
  }
  if (result.result != kSteamResultOK) {
    setItemStatus(entry, translate("Create failed:", kCommentCreate) + error2string(result.result));
    return;
  }
  // Stored before the zero check; a nonzero id stays in the entry, so a later createNewItem takes
  // its retry path instead of creating again.
  entry.itemId = result.publishedFileId;
  gAppLog << "* * * WORKSHOP: created item #" << entry.itemId;
  gAppLog.commitLine();
  if (entry.itemId == 0) {
    setItemStatus(entry, translate("Error: no item ID. Check log for details.", kCommentCreate));
    return;
  }
  entry.status = translate("Item created. Uploading data...");
  // Without the id on disk the next upload would create a second item: stop here, keeping the id
  // in memory so that a retry writes it and uploads to the same item.
  if (!saveWorkshopItemToSteamTxt(folder, entry.itemId)) {
    setItemStatus(entry, translate("ERROR: Cannot create steam.txt file. See game log for details."));
  } else {
    update(folder, entry.itemId);
  }
  // The agreement page is opened whether or not steam.txt could be saved.
  if (result.userNeedsToAcceptWorkshopLegalAgreement) openWorkshopItemPage(entry.itemId);
}

void Workshop::updateItem(const std::string& folder, uint64_t itemId) {
  TRACE("Workshop::updateItem");
  gAppLog << "* * * WORKSHOP: Updating item " << folder;
  gAppLog.commitLine();
  WorkshopUpload& entry = uploads[folder];
  // Refused while this folder is busy or any update is in flight, since only one update answer is
  // awaited at a time.
  if (entry.busy || updateResult.isActive()) {
    entry.status = translate("Already working. Please wait...");
    return;
  }
  entry.status = translate("Updating item...");
  update(folder, itemId);
}

void Workshop::update(const std::string& folder, uint64_t itemId) {
  TRACE("Workshop::update");
  gAppLog << "* * * WORKSHOP update " << itemId << " " << folder;
  gAppLog.commitLine();
  WorkshopUpload& entry = uploads[folder];
  // Also reached from createNewItem and OnCreateItem, which do not check updateResult themselves.
  if (updateResult.isActive() && updatingFolder != folder) {
    // Another mod's upload is in flight; its answer must not be dropped. The id is on disk already.
    entry.itemId = itemId;
    setItemStatus(entry, translate("Already working. Please wait..."));
    return;
  }
  // busy stays true only if the submission below is sent; every failure path clears it through
  // setItemStatus.
  entry.busy = true;
  entry.itemId = itemId;
  // startModUpload sets modLoader before calling in; without modLoader the mod cannot be found.
  ModInfo* mod = modLoader ? modLoader->findLocalMod(folder) : nullptr;
  if (!mod) {
    setItemStatus(entry, translate("ERROR: Cannot load mod data"));
    return;
  }
  std::string preview = mod->path + "preview.png";
  gAppLog.log("NAME = " + mod->name);
  gAppLog.log("DESC = " + mod->description);
  gAppLog.log("PREV = " + preview);
  gAppLog.log("PATH = " + mod->path);
  // Both must be non-empty, because they become the item's title and description.
  if (mod->name.empty() || mod->description.empty()) {
    setItemStatus(entry, translate("ERROR: Name or description missing in commands.txt"));
    return;
  }
  if (!fileExists(preview)) {
    setItemStatus(entry, translate("ERROR: Missing preview.png image. Please create one."));
    return;
  }
  ISteamUGC* ugc = SteamUGC();
  // Without the interface the handle is invalid and no setter runs; the submit below then fails
  // with the invalid-handle status.
  UGCUpdateHandle_t handle = ugc ? ugc->StartItemUpdate(appId(), itemId) : kUGCUpdateHandleInvalid;
  if (ugc) {
    ugc->SetItemTitle(handle, mod->name.c_str());
    ugc->SetItemDescription(handle, mod->description.c_str());
    ugc->SetItemPreview(handle, preview.c_str());
    ugc->SetItemContent(handle, mod->path.c_str());
  }
  gAppLog << "* * * WORKSHOP updateHandle = " << handle;
  gAppLog.commitLine();
  // Tags are copied into a vector, the form SetItemTags takes here; with no tags, the item's tags
  // are not set.
  if (!mod->tags.empty()) {
    std::vector<std::string> tags;
    for (const std::string& tag : mod->tags) {
      gAppLog.log("TAGS = " + tag);
      tags.push_back(tag);
    }
    if (ugc) ugc->SetItemTags(handle, tags);
  }
  SteamAPICall_t call = ugc ? ugc->SubmitItemUpdate(handle, nullptr) : kSteamAPICallInvalid;
  if (call == kSteamAPICallInvalid) {
    setItemStatus(entry, translate("ERROR: Invalid Steam API handle. Please try again."));
    return;
  }
  // Like creatingFolder, this marks the folder whose answer is awaited, so update can refuse other
  // folders meanwhile.
  updatingFolder = folder;
  updateResult.set(call,
                   [this](const SubmitItemUpdateResult_t& result, bool ioFailure) { OnUpdateItem(result, ioFailure); });
}

void Workshop::OnUpdateItem(const SubmitItemUpdateResult_t& result, bool ioFailure) {
  TRACE("Workshop::OnUpdateItem");
  gAppLog << "* * * WORKSHOP OnUpdateItem " << result.publishedFileId;
  gAppLog.commitLine();
  // The entry is found by item id, not by folder; if two folders hold the same id, the first in
  // map order gets the answer.
  updatingFolder.clear();
  WorkshopUpload* entry = nullptr;
  for (auto& [folder, upload] : uploads) {
    if (upload.itemId == result.publishedFileId) {
      entry = &upload;
      break;
    }
  }
  // An id that no entry holds is ignored.
  if (!entry) return;
  if (ioFailure) {
    setItemStatus(*entry, translate("Steam I/O error", kCommentCreate));
    return;
  }
  if (result.result == kSteamResultOK) {
    entry->busy = false;
    // Success ends with busy false and the completion time from wallClock.
    entry->status = translate("Update complete") + " " + GameTime(wallClock()).asString();
    if (!result.skippedEntries.empty()) {
      // Links are never followed: what they lead to may be private, or the link may loop.
      const size_t shown = 3;
      std::string names;
      // At most three names are listed: five skipped entries a to e show as "a, b, c (+2)".
      for (size_t i = 0; i < result.skippedEntries.size() && i < shown; ++i)
        names += (i ? ", " : "") + result.skippedEntries[i];
      if (result.skippedEntries.size() > shown)
        names += " (+" + std::to_string(result.skippedEntries.size() - shown) + ")";
      entry->status += "\n" + translate("Not uploaded (links and special files):") + " " + names;
      gAppLog << "* * * WORKSHOP skipped " << result.skippedEntries.size() << " links or special files: " << names;
      gAppLog.commitLine();
    }
    // As after creation, the item page is opened when the agreement still has to be accepted.
    if (result.userNeedsToAcceptWorkshopLegalAgreement) openWorkshopItemPage(entry->itemId);
    return;
  }
  setItemStatus(*entry, translate("Update failed:", kCommentCreate) + error2string(result.result));
}

bool Workshop::saveWorkshopItemToSteamTxt(const std::string& folder, uint64_t itemId) {
  TRACE("Workshop::saveWorkshopItemToSteamTxt");
  std::string path = getFullPath(folder) + "/steam.txt";
  gAppLog << "Saving item Steam ID to " << path;
  gAppLog.commitLine();
  FILE* file = fopenUtf8(path, "w");
  if (!file) {
    gAppLog.log("...SAVE FAILED.");
    return false;
  }
  // fprintf returns the count of characters written, so a negative or zero count marks failure; an
  // id of 0 is written as "0".
  bool written = std::fprintf(file, "%llu", static_cast<unsigned long long>(itemId)) > 0;
  // A full disk shows only when the file is closed.
  if (std::fclose(file) != 0) written = false;
  if (!written) gAppLog.log("...SAVE FAILED.");
  return written;
}

// Codes not listed here give "OK".
std::string Workshop::error2string(int code) {
  switch (code) {
    case 8: return translate("Invalid data.");
    case 9: return translate("Uploaded file could not be found.");
    case 14: return translate("Item with that name already exists.");
    case 15: return translate("Cannot save title and description. Access denied.");
    case 16: return translate("Operation timed out. Please try again.");
    case 17: return translate("Cannot upload due to VAC or Game ban.");
    case 20: return translate("Workshop server problem. Please try again.");
    case 21: return translate("Not logged into Steam");
    case 24: return translate("User restricted or banned. Contact Steam support.");
    case 25: return translate("User Steam Cloud quota exceeded.");
    case 29: return translate("File already uploaded. Please refresh.");
    case 44: return translate("Temporary lock because recent password or email change.");
    default: return "OK";
  }
}

void openWorkshopItemPage(uint64_t itemId) {
  TRACE("openWorkshopItemPage");
  gAppLog.log("* * * WORKSHOP: user needs to accept agreement");
  std::string id = std::to_string(itemId);
  ISteamUtils* utils = SteamUtils();
  ISteamFriends* friends = SteamFriends();
  // The overlay is used only when both interfaces exist and the overlay is enabled; otherwise the
  // page opens through openFolder on the community host.
  if (utils && friends && utils->IsOverlayEnabled()) {
    friends->ActivateGameOverlayToWebPage(("steam://url/CommunityFilePage/" + id).c_str(), 0);
    return;
  }
  openFolder(communityHost() + "/sharedfiles/filedetails/?id=" + id);
}
