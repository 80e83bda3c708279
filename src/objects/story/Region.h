// The running scenario's regional parameters; the smallest shape the company state needs, until the story is built.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AssetManager;
class MersenneTwister;
class PhoneContact;

using ContactList = std::vector<std::unique_ptr<PhoneContact>>;
// Creates a region's starting phone contacts and appends them to the list.
using ContactSetup = std::function<void(ContactList& contacts, AssetManager* assets)>;

class Region {
public:
  Region();

  std::string nameListKey;
  int32_t id = 8;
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

  // Empties the name lists and installs the contact set-up that creates nobody; the numbers stay.
  void reset();
  // Appends the names of "data/names/<key>_1.txt" (men), "_2.txt" (women) and "_3.txt" (surnames).
  void loadNames();
  // A first name, a blank and a surname, sometimes a second surname after "-"; draws from generator.
  // Empty lists give empty parts.
  std::string getRandomName(bool isMale, MersenneTwister* generator);
};
