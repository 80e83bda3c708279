// Changing a person's look in the preferences window: which rows may change, the wardrobe rule, one step of a
// row and a random look.
#pragma once

#include <string>

class Person;

// The rows of the look, in their order on screen.
enum AppearanceRow : int {
  appearanceBody = 0,
  appearanceSkin = 1,
  appearanceHair = 2,
  appearanceEyes = 3,
  appearanceGlasses = 4,
  appearanceTops = 5,
  appearanceBottoms = 6,
  appearanceFootwear = 7,
  appearanceHat = 8,
  appearanceRowCount = 9,
};

// One row: its label, the translator's comment, the figure layer it changes and its lowest variant
// (0 where "none" is a variant).
struct AppearanceRowDef {
  const char* label;
  const char* comment;
  int layer;
  int lowest;
};

inline constexpr AppearanceRowDef kAppearanceRows[appearanceRowCount] = {
    {"Body type", "person appearance: male or female base type", 1, 1},
    {"Skin", "person appearance: skin color", 1, 1},
    {"Hair", "person appearance: hair color and style", 5, 1},
    {"Eyes", "person appearance: eye color", 2, 1},
    {"Glasses", "person appearance", 4, 0},
    {"Tops", "person appearance: shirts, blouses, sweaters.", 3, 1},
    {"Bottoms", "person appearance: pants, shorts, skirts.", 7, 1},
    {"Footwear", "person appearance: sneakers, shoes, sandals", 6, 1},
    {"Hat", "person appearance", 8, 0},
};

// Who is being dressed and how the window was opened.
struct LookAccess {
  bool founder = false;       // the person is the company's founder
  bool customRegion = false;  // the custom scenario (region 8)
  bool newGame = false;       // opened with the founder flag at a new game
};

// The access of the person; customRegion: the company plays the custom scenario.
LookAccess lookAccess(const Person& person, bool customRegion, bool newGame);
// The figure layer of a row (1 for a row outside the table).
int appearanceLayer(int row);
// Whether the row is shown and may change: everything for the founder, in the custom region or at a new game
// (any of the three); otherwise not the body, skin, hair or eyes; never a woman's bottoms under a dress.
bool canChangeAttribute(const LookAccess& access, int row, bool male, int shirtVariant);
// Whether "Set random" changes the whole person (else only the clothes).
bool randomizesWholePerson(const LookAccess& access);
// Empty when the look may change now, else "Wardrobe required": opened in game, the person's facility must
// hold a wardrobe.
std::string checkLookChange(const Person& person, bool newGame);
// One step (-1 or +1) of a row, wrapping between the lowest variant and the layer's count for the sex; the body
// row flips the sex and draws a new look. False (nothing changed) for a person without a figure or a bad row.
bool changeAttribute(Person& person, int row, int step);
// A random look: the whole person (sex by a coin toss) or only the clothes. False without a figure.
bool randomizeLook(Person& person, bool wholePerson);
