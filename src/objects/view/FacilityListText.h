// The texts of the side panel's facility list: a row's details and the autopilot button's label.
#pragma once

#include <string>

class Facility;
class GlobalState;
struct AutopilotChoices;

// "# employees", then for a facility that is not the jail its power and price line and either "no mining"
// or one line per coin it mines.
std::string facilityRowDetails(const GlobalState& state, const Facility& facility);
// "Idle autopilot", with " (n)" for the n choices that differ from the defaults.
std::string autopilotLabel(const AutopilotChoices& choices);
