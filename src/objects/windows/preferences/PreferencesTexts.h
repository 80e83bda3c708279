// The preferences window's fixed texts (owned by their collections, pinned while kept here).
#pragma once

#include "objects/persons/Appearance.h"
#include "objects/windows/preferences/PreferencesUI.h"

struct PreferencesUI::Texts {
  CachedText* companyHeading = nullptr;
  CachedText* nameHeading = nullptr;
  CachedText* appearance = nullptr;
  CachedText* currency = nullptr;
  CachedText* area = nullptr;
  CachedText* temperature = nullptr;
  CachedText* rate = nullptr;
  CachedText* setRandom = nullptr;
  CachedText* done = nullptr;
  CachedText* rows[appearanceRowCount] = {};
};
