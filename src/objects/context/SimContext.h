// What the simulation below the company reads and asks of it during a step; built by the company, owns nothing.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "objects/context/Alert.h"

class CoinMarket;
class Facility;
class Item;
class MersenneTwister;
class Person;

// What the facility, its people and its items ask of the company, in the shape of the company's event
// hooks. An empty hook does nothing (a test or a tool without a company), and a query hook that is
// empty answers as a company with nothing would.
struct SimHooks {
  // Files a dated alert (the worn-out hardware alert).
  std::function<void(const Alert& alert)> alert;
  // The employee alerts: hospitalised, exhausted, and research finished (a skill, not a technology).
  std::function<void(Facility* facility, Person* person)> personHospitalized;
  std::function<void(Facility* facility, Person* person)> personTired;
  std::function<void(Facility* facility, Person* person, int skill)> researchComplete;
  // A temperature in the player's unit, as alerts print it.
  std::function<std::string(double celsius, int decimals)> temperatureText;
  // The company's hash rate on a coin over all its facilities, TH/s.
  std::function<double(const std::string& coin)> companyHashRate;
  // Employees having the skill, over all facilities.
  std::function<int(int skill)> expertCount;
  // The virus samples the company's freezers can hold, as a share of the samples research needs.
  std::function<double()> sampleStorage;
  // Research progress of a technology as a share of its learning time, 0 to 1.
  std::function<double(int tech)> techProgress;

  // The company's money in the player's currency: a USD amount converted (empty: the USD amount), the cash
  // at hand (empty: none), and a payment (negative) or an income.
  std::function<double(double usd)> localAmount;
  std::function<double()> localCash;
  std::function<void(double local)> addMoney;
  // Completes the scenario goal when it is one of the active challenges.
  std::function<void(int goal)> completeGoal;
  // An item leaves the game: the company's alerts stop pointing at it or its parts.
  std::function<void(const Item* item)> forgetItem;
};

// One step's view of the company. The references stay valid for the step only: the company builds a
// new context for every update, and no object below it keeps one.
struct SimContext {
  // The company's game time at the frame's start (seconds since 1970-01-01).
  double now = 0;
  // The company's one random engine; null in a context without a company.
  MersenneTwister* random = nullptr;
  // The game's coin market; null when none.
  CoinMarket* coins = nullptr;
  SimHooks hooks;

  // The climate of the company's region, 0 to 1 (a tile's ambient temperature is 40 x climate + 2 degrees
  // Celsius); a context without a company has the default region's.
  double climate = 0.5;
  // The company's technologies: technology id -> research progress in game seconds. Shared by all its
  // people; null in a context without a company.
  std::map<int, double>* technologies = nullptr;
};
