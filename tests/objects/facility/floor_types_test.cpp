// Floor type vocabulary: names, dust factors, descriptions, full shop descriptions, pictures and prices.
#include <gtest/gtest.h>

#include "objects/facility/Tile.h"

// Floors 1 to 15 are checked for name, dust factor, picture key and price. Floors 10 and 13 and
// the out-of-range numbers 0, 16 and -3 all give the same fallback row: a bracketed name text
// ending in the number, dust 100, picture "A1" and price 5.
TEST(FloorTypes, NamesDustAndPicturesByNumber) {
  struct Case {
    int n;
    const char* name;
    int dust;
    const char* gfx;
    double price;
  };
  const Case cases[] = {
      {1, "Concrete", 100, "B1", 5},          {2, "Standard carpet", 70, "K3", 9},
      {3, "Ceramic tiles", 30, "A1", 20},     {4, "Antistatic carpet", 10, "E2", 75},
      {5, "Wooden floor", 50, "O5", 15},      {6, "Pressure plate", 12, "H1", 90},
      {7, "White marble", 20, "V1", 200},     {8, "Dark marble", 20, "V2", 200},
      {9, "Raise floor", 100, "D1", 5},       {10, "[missing floor name:10]", 100, "A1", 5},
      {11, "Pavement", 100, "S4", 5},         {12, "Brick pavement", 100, "C4", 7},
      {13, "[missing floor name:13]", 100, "A1", 5}, {14, "Pressure plate", 12, "G1", 90},
      {15, "Sand", 100, "D2", 5},             {0, "[missing floor name:0]", 100, "A1", 5},
      {16, "[missing floor name:16]", 100, "A1", 5}, {-3, "[missing floor name:-3]", 100, "A1", 5},
  };
  // The floor number is streamed into every failure message, so a failing row names its floor.
  for (const Case& c : cases) {
    EXPECT_EQ(Tile::getTileName(c.n), c.name) << c.n;
    EXPECT_EQ(Tile::getTileDustFactor(c.n), c.dust) << c.n;
    EXPECT_EQ(Tile::getTileGfx(c.n), c.gfx) << c.n;
    EXPECT_EQ(Tile::getTilePrice(c.n), c.price) << c.n;
  }
  // The string is the table's dust percentage followed by " dust factor"; floor 2 has dust 70, so
  // it reads "70% dust factor".
  EXPECT_EQ(Tile::getDustFactorAsString(2), "70% dust factor");
  // The object ID is "floortile" followed by the floor number.
  EXPECT_EQ(Tile::getTileObjectID(4), "floortile4");
}

// Unnamed floors (10, 13, 16) get a bracketed fallback text with their number. Named floors 3 and
// 15 have an empty description instead of the fallback. The two pressure plates, 6 and 14, share
// one description text.
TEST(FloorTypes, DescriptionsAndMissingForms) {
  EXPECT_EQ(Tile::getDescription(10), "[missing floor descr:10]");
  EXPECT_EQ(Tile::getDescription(13), "[missing floor descr:13]");
  EXPECT_EQ(Tile::getDescription(16), "[missing floor descr:16]");
  EXPECT_EQ(Tile::getDescription(3), "");
  EXPECT_EQ(Tile::getDescription(15), "");
  EXPECT_EQ(Tile::getDescription(14), Tile::getDescription(6));
}

// Indoor floors (1, 2, 3) open with "Flooring.", while pavements and the outdoor plate (11, 12,
// 14) start at the dust factor. The raised floor marker 9 has no dust factor part. Floor 3's empty
// description leaves two spaces between the sentences around it.
TEST(FloorTypes, FullDescriptionsReadAsTheShopShowsThem) {
  struct Case {
    int n;
    const char* text;
  };
  const Case cases[] = {
      {2, "Flooring. 70% dust factor. Spent when the construction is complete. Cheap, but dusty. Indoors only."},
      {3, "Flooring. 30% dust factor. Spent when the construction is complete.  Indoors only."},
      {9, "Raised floor marker. Spent when the construction is complete. Marks the tile for floor cooling setup work. "
          "Doesn't change the floor type or design. Indoors only."},
      {11, "100% dust factor. Spent when the construction is complete. Can also be used indoors to demolish foundation."},
      {1, "Flooring. 100% dust factor. Spent when the construction is complete. Can also be used outdoors to set up "
          "foundation."},
      {12, "100% dust factor. Spent when the construction is complete. Can also be used indoors to demolish "
           "foundation."},
      {14, "12% dust factor. Spent when the construction is complete. Lights up under load. Outdoors only."},
  };
  // Each full text must match character for character, spaces included.
  for (const Case& c : cases) EXPECT_EQ(Tile::getFullDescription(c.n), c.text) << c.n;
}
