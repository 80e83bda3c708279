// The main menu's mod pages: listing local mods, opening the mods folder, Workshop pages and uploads.
#include "core/menu/Menu_mods.h"

#include "core/CircularLog.h"
#include "core/Paths.h"
#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/WebAddresses.h"
#include "core/Translator.h"
#include "core/menu/Menu.h"
#include "core/mods/ModLoader.h"
#include "core/mods/Workshop.h"
#include "platform/Files.h"
#include "platform/Opener.h"
#include "platform/steam/SteamClient.h"
#include "platform/steam/SteamLocalStore.h"

#include <cctype>

namespace {

uint32_t storeAppId() {
  ISteamUtils* utils = SteamUtils();
  // Uses the running client's app id when one is present, otherwise the fixed id of the local
  // store.
  return utils ? utils->GetAppID() : SteamLocalStore::kAppId;
}

// Opens a community page in the overlay when it is on; false when the browser had to take it.
bool openCommunityPage(const std::string& address) {
  ISteamUtils* utils = SteamUtils();
  ISteamFriends* friends = SteamFriends();
  if (utils && friends && utils->IsOverlayEnabled()) {
    // The overlay path always returns true; the browser path below always returns false.
    friends->ActivateGameOverlayToWebPage(address.c_str(), 0);
    return true;
  }
  openFolder(address);
  return false;
}

}  // namespace

std::string getModUploadValue(ModLoader& loader, const ModInfo& mod) {
  std::string status;
  // The demo mod is never looked up in the loader.
  std::string steamId = mod.dir == "demo" ? std::string() : loader.getSteamItemID(mod.dir);
  if (mod.dir == "demo") status = translate("example mod");
  else if (!steamId.empty() && steamId != "0")
    status = translate("Steam ID:", "workshop status, mod uploaded to steam") + " " + steamId;
  else status = translate("not uploaded to Steam", "workshop status, preparing new mod, not uploaded to steam");
  // For example, "Harbor (Steam ID: 123)".
  return mod.name + " (" + status + ")";
}

void addModdingPages(Menu& menu, ModLoader& loader) {
  TRACE("addModdingPages");
  // Each call gives the parent page, the item id, its text and its value; the back items' id is
  // the page they return to.
  menu.addMenu(MENU_PAGE_MAIN, MENU_PAGE_MODDING, translate("Modding", "game modding"), "");
  menu.addMenu(MENU_PAGE_MODDING, MENU_ACTION_BROWSE_WORKSHOP, translate("Browse mods on Steam", "game modding"), "");
  menu.addMenu(MENU_PAGE_MODDING, MENU_PAGE_MODS_FOLDER, translate("Create or edit your mods", "game modding"), "");
  menu.addMenu(MENU_PAGE_MODDING, MENU_PAGE_MOD_UPLOAD, translate("Upload your mods to Steam", "game modding"), "");
  menu.addMenu(MENU_PAGE_MODDING, MENU_ACTION_WORKSHOP_TERMS, translate("Steam Workshop terms of service", "game modding"),
               "");
  menu.addMenu(MENU_PAGE_MODDING, MENU_PAGE_MAIN, backText(), "")->back = true;
  menu.addMenu(MENU_PAGE_MODS_FOLDER, MENU_PAGE_MODDING, backText(), "")->back = true;
  // The active mod list is loaded before the upload page is filled.
  loader.loadActiveModList(false);
  for (const ModInfo& mod : loader.mods)
    if (mod.workshopId == 0) menu.addMenu(MENU_PAGE_MOD_UPLOAD, MENU_ACTION_UPLOAD_MOD, mod.dir, getModUploadValue(loader, mod));
  // The back item is added last because exitMenu reads a page's last item as its parent.
  menu.addMenu(MENU_PAGE_MOD_UPLOAD, MENU_PAGE_MODDING, backText(), "")->back = true;
}

void openModsFolder(Menu& menu) {
  TRACE("openModsFolder");
  // The per-user folder counts as ready only when its readme.txt exists.
  menu.modsFolderReady = fileExists(getUserDir() + "mods" + "/readme.txt");
  // A ready folder is opened from the user directory; otherwise the program's data copy is opened.
  // Opened means openUrl returned 0.
  menu.modsFolderOpened = openUrl(menu.modsFolderReady ? getUserDir() + "mods" : getDataDir("mods")) == 0;
}

std::string getUploadStatusShown(const std::string& status) {
  // With any language code set, the status is shown unchanged.
  if (!gTranslator.languageCode.empty()) return status;
  // Small capitals read as capitals: words that name a file or a folder keep their own case.
  std::string shown;
  size_t i = 0;
  // Words are split at spaces, newlines and tabs, and each separator is kept. For "Saved to
  // C:/mods/x", the first two words get small capitals and the path stays as it is. An index past
  // the end stops the loop.
  while (i < status.size()) {
    size_t end = status.find_first_of(" \n\t", i);
    if (end == std::string::npos) end = status.size();
    std::string word = status.substr(i, end - i);
    shown += namesFileOrFolder(word) ? word : gTranslator.toSmallCaps(word);
    if (end < status.size()) shown += status[end];
    i = end + 1;
  }
  return shown;
}

bool namesFileOrFolder(const std::string& word) {
  // Any slash or backslash marks a path.
  if (word.find_first_of("/\\") != std::string::npos) return true;
  // A dot followed by a letter or digit, as in "commands.txt" (but not "Uploading...").
  for (size_t i = 0; i + 1 < word.size(); ++i)
    if (word[i] == '.' && std::isalnum(static_cast<unsigned char>(word[i + 1]))) return true;
  return false;
}

bool runModMenuAction(Menu& menu, Workshop& workshop, ModLoader& loader, int id, bool& handled) {
  TRACE("runModMenuAction");
  // handled starts true and is set to false only when the id matches none of the actions.
  handled = true;
  if (id == MENU_ACTION_BROWSE_WORKSHOP) {
    // Browsing ignores whether the overlay or the browser took the page.
    openCommunityPage(communityHost() + "/app/" + std::to_string(storeAppId()) + "/workshop/");
    return true;
  }
  if (id == MENU_ACTION_WORKSHOP_TERMS)
    return openCommunityPage(communityHost() + "/sharedfiles/workshoplegalagreement");
  if (id == MENU_ACTION_UPLOAD_MOD) {
    MenuItem* item = menu.getCurrentMenuItem();
    if (!item) return true;
    item->setShownValue(getUploadStatusShown(translate("Uploading...")));
    // The value is set to "Uploading..." first, then replaced by the text startModUpload returns.
    item->setShownValue(getUploadStatusShown(startModUpload(loader, workshop, item->plainText)));
    return true;
  }
  handled = false;
  return true;
}

void updateWorkshopStatus(Menu& menu, const Workshop& workshop) {
  for (MenuItem* item : menu.getCurrentMenu()) {
    // Back items and items with no entry in workshop.uploads keep their value.
    if (!item || item->back) continue;
    auto entry = workshop.uploads.find(item->plainText);
    if (entry == workshop.uploads.end()) continue;
    // Drawing asks every frame: lay the text out again only when it changed.
    std::string shown = getUploadStatusShown(entry->second.status);
    // The value is also set again when an image is shown in place of text.
    if (item->valueText.text != shown || !item->valueImage.empty()) item->setShownValue(shown);
  }
}

std::string getModsFolderText(bool folderReady, bool folderOpened) {
  std::string text;
  // Three cases: the folder is ready but the browser failed, the folder is ready and opened, or
  // the folder is not ready (the placeholders below become the data and user folder paths).
  if (folderReady && !folderOpened) {
    text = translate("The game could not open the mods directory for you. Open it in your file manager to edit "
                     "files and set up new mods:") +
           "\n\n" + getUserDir() + "mods\n\n" + translate("Open the readme.txt file for details.");
  } else if (folderReady) {
    text = translate("The game has opened a directory where you can edit files to set up new mods. If you run the game in "
                     "full screen, minimize to see it.\n\nOpen the readme.txt file for details.") +
           "\n\n" + getUserDir() + "mods";
  } else {
    text = translate("The game wasn't able to create mod directory please copy the mods directory [SRC] to [DEST] "
                     "manually and open the readme.txt file for details.");
    replaceAll(text, "[SRC]", "\n\n" + getDataDir("mods") + "\n\n");
    replaceAll(text, "[DEST]", "\n\n" + getUserDir() + "mods\n\n");
  }
  // The Windows hint is appended in all three cases.
  return text + "\n\n" +
         translate("If you cannot find the directory, you can type %APPDATA%\\Tessaroq\\Varnhollow into Windows "
                   "Explorer and open it that way. The mods directory should be created inside the Varnhollow "
                   "directory.");
}

std::string getWorkshopAgreementText() {
  return translate("By submitting your mod, you agree to:\n- allow Tessaroq to show it in any materials promoting the "
                   "game\n- allow players to post videos of your mod online (ex. on YouTube)\n- the Steam Workshop "
                   "terms of service (link in parent menu, click Back to access it)");
}
