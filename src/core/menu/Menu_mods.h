// The main menu's mod pages: modding (16), the mods folder (17) and the mod upload page (18) with their actions.
#pragma once

#include <string>

#include "core/menu/MenuIds.h"

class Menu;
class ModInfo;
class ModLoader;
class Workshop;


// Adds, in the menu's building order, the "Modding" item of page 1, page 16, the back item of page 17,
// then lists the local mods (without Workshop subscriptions) on page 18 and its back item.
void addModdingPages(Menu& menu, ModLoader& loader);
// A mod's value on page 18: its name and, in parentheses, example mod / Steam id / not uploaded.
std::string getModUploadValue(ModLoader& loader, const ModInfo& mod);

// Before page 17 opens: notes whether the per-user mods folder is ready and shows it (or the
// program's own copy) in the file browser, noting whether the browser could be started.
void openModsFolder(Menu& menu);
// The actions of the mod pages (19, 20, 21) on the current item. handled is false for any other id.
// The result is false when the program should end (the terms page without the overlay).
bool runModMenuAction(Menu& menu, Workshop& workshop, ModLoader& loader, int id, bool& handled);
// Shows each mod's upload status on the current page (drawing runs it on page 18).
void updateWorkshopStatus(Menu& menu, const Workshop& workshop);

// An upload status as the page shows it: in small capitals without a language, except the words that
// name a file or a folder (a path or a name such as "commands.txt" keeps its case).
std::string getUploadStatusShown(const std::string& status);
bool namesFileOrFolder(const std::string& word);

// Page texts drawn under the items: the mods folder note of page 17 (folderOpened: the file browser was
// started on it) and the agreement of page 18.
std::string getModsFolderText(bool folderReady, bool folderOpened = true);
std::string getWorkshopAgreementText();
