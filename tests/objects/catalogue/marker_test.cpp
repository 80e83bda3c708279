// Label writing: mark names of characters, advancing over blanks and missing glyphs, centring.
#include <gtest/gtest.h>

#include "CatalogueTestSupport.h"
#include "objects/catalogue/Marker.h"

using namespace catalogue_test;

TEST(Marker, CharactersNameTheirMarks) {
  struct Case {
    const char* character;
    const char* mark;
  };
  const Case cases[] = {{".", "dot"}, {"\"", "quote"}, {"+", "plus"}, {":", "colon"}, {"e", "Esmall"},
                        {"E", "E"},   {"7", "7"},      {"G", "G"}};
  for (const Case& c : cases) EXPECT_EQ(Marker::char2mark(c.character), c.mark);
}

TEST(Marker, AddWritesLeftToRightAndSkipsBlanksAndMissingGlyphs) {
  std::vector<Marking> marks;
  PictureLookup pictures = sizedPictures(5, 7, {"mark/9-X"});
  Marker marker(pictures, marks, 3, 10, 20, 30);
  marker.spacing = 2;
  MarkEnd end = marker.add("mark/9", "A B", 100, 50);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].offsetX, 100);
  EXPECT_EQ(marks[0].gfx.region, "mark/9-A");
  EXPECT_EQ(marks[0].gfx.page, "build.png");
  EXPECT_EQ(marks[1].offsetX, 100 + 5 + 2 + 2);  // glyph, spacing, blank's spacing only
  EXPECT_EQ(marks[1].offsetY, 50);
  EXPECT_EQ(marks[1].layers, 3);
  EXPECT_EQ((std::array<int, 3>{marks[1].r, marks[1].g, marks[1].b}), (std::array<int, 3>{10, 20, 30}));
  EXPECT_EQ(end.x, 100 + 3 * 2 + 2 * 5);
  EXPECT_EQ(end.bottom, 57);

  marks.clear();
  end = marker.add("mark/9", "AXA", 0, 0);  // no picture for X: no marking, only spacing
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[1].offsetX, 5 + 2 + 2);
  EXPECT_EQ(end.x, 5 + 2 + 2 + 5 + 2);

  marks.clear();
  end = marker.add("mark/9", "", 4, 9);
  EXPECT_EQ(end.x, 4);
  EXPECT_EQ(end.bottom, 9);
}

TEST(Marker, CenterPutsSpacingBetweenCharactersOnly) {
  std::vector<Marking> marks;
  PictureLookup pictures = sizedPictures(6, 8);
  Marker marker(pictures, marks, 7, 0, 0, 0);
  marker.spacing = 1;
  // width = 3 x 6 + 2 x 1 = 20; start at 50 - 10.
  MarkEnd end = marker.center("mark/10", "GPU", 50, 0);
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(marks[0].offsetX, 40);
  EXPECT_EQ(marks[1].offsetX, 47);
  EXPECT_EQ(marks[2].offsetX, 54);
  EXPECT_EQ(end.x, 60);
  marks.clear();
  marker.center("mark/10", "1 2", 11, 0);  // width 6 + 1 + 1 + 6 = 14, odd start halves down
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].offsetX, 4);
  EXPECT_EQ(marks[1].offsetX, 4 + 6 + 1 + 1);
}

TEST(Marker, NothingIsWrittenWithoutAnAtlas) {
  std::vector<Marking> marks;
  PictureLookup pictures = namesOnlyPictures();
  Marker marker(pictures, marks, 7, 0, 0, 0);
  MarkEnd end = marker.add("mark/7", "GPU:", 0, 0);
  EXPECT_TRUE(marks.empty());
  EXPECT_EQ(end.x, 4);
}

// A marker keeps its own copy of the lookup: one built from a temporary lookup still finds its pictures.
TEST(Marker, OutlivesATemporaryLookup) {
  std::vector<Marking> marks;
  Marker marker(sizedPictures(4, 6, {}), marks, 1, 0, 0, 0);
  MarkEnd end = marker.add("mark/9", "AB", 0, 0);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[1].offsetX, 4 + 1);
  EXPECT_EQ(end.bottom, 6);
}
