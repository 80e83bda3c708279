// A scenario's regional parameters: the parameter sets, display names, name lists, random names and the contact set-up.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "objects/story/PhoneContact.h"

class AssetManager;
class MersenneTwister;

// Creates a region's starting phone contacts and appends them to the list.
using ContactSetup = std::function<void(ContactList& contacts, AssetManager* assets)>;

enum RegionId : int32_t {
  regionNorthAmerica = 0,
  regionLatinAmerica = 1,
  regionWestEurope = 2,
  regionEastEurope = 3,
  regionMiddleEast = 4,
  regionAsia = 5,
  regionAfrica = 6,
  regionAustralasia = 7,
  regionCustom = 8,
};

class Region {
public:
  Region();

  std::string nameListKey;
  int32_t id = regionCustom;
  int32_t experts = 20;   // job candidates per expert skill
  double wages = 12.0;    // base hourly wage, USD
  double hardwarePrices = 0.6;
  double mediaReach = 1.0;
  double climate = 0.5;
  double government = 0.5;
  double realEstate = 100.0;
  std::vector<std::string> maleFirstNames;
  std::vector<std::string> femaleFirstNames;
  std::vector<std::string> lastNames;
  ContactSetup setupContacts;
  bool namesLoaded = false;  // the name files were read since the last reset, found or not

  // Empties the name lists and installs the set-up that creates nobody; the key, id and numbers stay.
  void reset();
  // The parameter sets; each assigns key, id, experts, the six numbers and the contact set-up.
  void setNorthAmerica(bool story);
  void setLatinAmerica();
  void setWestEurope();
  void setEastEurope();
  void setMiddleEast();
  void setAsia();
  void setAfrica();
  void setAustralia();
  // Rebuilds the parameters of a saved region id; the set-up is installed but not run.
  void load(int32_t savedId);
  // The translated display name of a region id ("Custom region" for 8 and unknown ids).
  static std::string getName(int32_t regionId);
  // Appends the names of "data/names/<key>_1.txt" (men), "_2.txt" (women) and "_3.txt" (surnames).
  void loadNames();
  // A first name, a blank and a surname, sometimes "-" and a second surname; draws from generator.
  // An empty list gives an empty part; the files are read at most once per reset.
  std::string getRandomName(bool isMale, MersenneTwister* generator);
};

// The regions' contact set-ups; only the company state's new game runs them.
void setupNoContacts(ContactList& contacts, AssetManager* assets);
void setupMiddleEastContacts(ContactList& contacts, AssetManager* assets);
void setupAsiaContacts(ContactList& contacts, AssetManager* assets);
void setupAfricaContacts(ContactList& contacts, AssetManager* assets);
void setupAustraliaContacts(ContactList& contacts, AssetManager* assets);
void setupNorthAmericaContacts(ContactList& contacts, AssetManager* assets);
void setupLatinAmericaContacts(ContactList& contacts, AssetManager* assets);
void setupWestEuropeContacts(ContactList& contacts, AssetManager* assets);
void setupEastEuropeContacts(ContactList& contacts, AssetManager* assets);
