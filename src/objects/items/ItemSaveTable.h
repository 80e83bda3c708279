// The item's save table: every scalar key of its node with its member and the forms it is written in.
#pragma once

#include "core/SaveTable.h"
#include "objects/items/Item.h"

// The item's scalar keys. The shop writes its catalogue entries in the entry form; a full item (storage,
// cart, facility) adds its state, and an item whose type is unknown keeps its place keys up to date.
inline const SaveField<Item> kItemFields[] = {
    {"name", &Item::name, kItemEntryForm},
    {"pe", &Item::pe, kItemEntryForm},
    {"price", &Item::price, kItemEntryForm},
    {"powered", &Item::powered, kItemFullForm},
    {"posX", &Item::posX, kItemFullForm | kItemPlaceForm},
    {"posY", &Item::posY, kItemFullForm | kItemPlaceForm},
    {"posH", &Item::posH, kItemFullForm | kItemPlaceForm},
    {"ori", &Item::ori, kItemFullForm | kItemPlaceForm},
    {"batch", &Item::batch, kItemFullForm},
    {"overclock", &Item::overclock, kItemFullForm},
    {"wear", &Item::wear, kItemFullForm},
    {"purchaseDate", &Item::purchaseDate, kItemFullForm},
    {"wearStartDate", &Item::wearStartDate, kItemFullForm},
    {"dustFromTile01", &Item::dustFromTile01, kItemFullForm},
    {"heatFromTileC", &Item::heatFromTileC, kItemFullForm},
    {"drawWearOutIcon", &Item::drawWearOutIcon, kItemFullForm},
};
