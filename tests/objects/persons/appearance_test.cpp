// Changing a person's look: which rows show for whom (the founder, the custom region or a new game: any of the
// three opens every row), a dress hides the bottoms, the wardrobe rule, wrapping variants and random looks.
#include <gtest/gtest.h>

#include <memory>

#include "core/Random.h"
#include "core/anim/Sprite.h"
#include "objects/persons/Appearance.h"
#include "objects/persons/PersonTestSupport.h"

namespace appearance_test {

using persons_test::SmallFacility;

// Checks every row against each access combination and also checks randomizesWholePerson.
TEST(AppearanceRows, AnyOfFounderCustomRegionOrNewGameOpensEveryRowElseNotTheBody) {
  struct Case {
    LookAccess access;
    bool everyRow;
  };
  // Six of the eight combinations of founder, custom region and new game; only all false keeps the
  // body rows closed.
  const Case cases[] = {
      {{false, false, false}, false}, {{true, false, false}, true}, {{false, true, false}, true},
      {{false, false, true}, true},   {{true, true, true}, true},   {{true, false, true}, true},
  };
  for (const Case& c : cases) {
    // The trace reads like "101", for founder, custom region and new game.
    SCOPED_TRACE(std::to_string(c.access.founder) + std::to_string(c.access.customRegion) + std::to_string(c.access.newGame));
    for (int row = 0; row < appearanceRowCount; row++) {
      // Body, skin, hair and eyes are the rows that access can close; every other row is always
      // open.
      const bool body = row == appearanceBody || row == appearanceSkin || row == appearanceHair || row == appearanceEyes;
      // The third argument is true, as for a man, so the dress rule of the next test never hides a
      // row here.
      EXPECT_EQ(canChangeAttribute(c.access, row, true, 1), c.everyRow || !body) << kAppearanceRows[row].label;
    }
    EXPECT_EQ(randomizesWholePerson(c.access), c.everyRow);
  }
  // Rows outside 0 to appearanceRowCount minus 1 are refused even with full access.
  EXPECT_FALSE(canChangeAttribute({true, true, true}, appearanceRowCount, true, 1));
  EXPECT_FALSE(canChangeAttribute({true, true, true}, -1, true, 1));
}

TEST(AppearanceRows, ADressHidesAWomansBottomsOnly) {
  const int dress = 13;
  // The test relies on variant 13 being a dress, so it stops here if that ever changes.
  ASSERT_TRUE(Sprite::isDress(dress));
  // Only a woman (false) in a dress loses the bottoms row; variant 12, a man or the tops row stay
  // open.
  EXPECT_FALSE(canChangeAttribute({true, false, true}, appearanceBottoms, false, dress));
  EXPECT_TRUE(canChangeAttribute({true, false, true}, appearanceBottoms, false, 12));
  EXPECT_TRUE(canChangeAttribute({true, false, true}, appearanceBottoms, true, dress));
  EXPECT_TRUE(canChangeAttribute({true, false, true}, appearanceTops, false, dress));
}

class Look : public SmallFacility {
protected:
  // A woman with a random figure is added to the facility, so the wardrobe check sees her home.
  void SetUp() override {
    SmallFacility::SetUp();
    auto made = std::make_unique<Person>(personEmployee, company());
    made->name = "Ana";
    made->isMale = false;
    auto figure = std::make_unique<Sprite>(nullptr);
    figure->loadRandomHuman(false);
    made->setSprite(std::move(figure));
    person = home->addPerson(std::move(made));
  }
  Person* person = nullptr;
};

TEST_F(Look, GlassesAndSkinWrapAndTheBodyRowFlipsTheSex) {
  Sprite& figure = *person->sprite;
  // Glasses start at 0, none; stepping back wraps to the last variant and stepping forward from it
  // wraps to 0.
  figure.layers[LAYER_GLASSES] = 0;
  ASSERT_TRUE(changeAttribute(*person, appearanceGlasses, -1));
  EXPECT_EQ(figure.layers[LAYER_GLASSES], Sprite::getLayerDef(LAYER_GLASSES, false).variantCount);
  ASSERT_TRUE(changeAttribute(*person, appearanceGlasses, +1));
  EXPECT_EQ(figure.layers[LAYER_GLASSES], 0) << "glasses allow none";
  const int skins = Sprite::getLayerDef(LAYER_SKIN, false).variantCount;
  // Skin has no none: variants run 1 to skins, so +1 from the last gives 1 and -1 from 1 gives the
  // last.
  figure.layers[LAYER_SKIN] = skins;
  ASSERT_TRUE(changeAttribute(*person, appearanceSkin, +1));
  EXPECT_EQ(figure.layers[LAYER_SKIN], 1);
  ASSERT_TRUE(changeAttribute(*person, appearanceSkin, -1));
  EXPECT_EQ(figure.layers[LAYER_SKIN], skins);
  // Hats wrap from 0 to the last variant, like glasses.
  figure.layers[LAYER_HAT] = 0;
  ASSERT_TRUE(changeAttribute(*person, appearanceHat, -1));
  EXPECT_EQ(figure.layers[LAYER_HAT], Sprite::getLayerDef(LAYER_HAT, false).variantCount);
  // The body row changes the sex rather than a layer.
  ASSERT_TRUE(changeAttribute(*person, appearanceBody, +1));
  EXPECT_TRUE(person->isMale);
  // A row past the last is refused and changes nothing.
  EXPECT_FALSE(changeAttribute(*person, appearanceRowCount, 1));
}

TEST_F(Look, OpenedInGameAWardrobeIsRequiredAtANewGameNone) {
  // At a new game (true) no wardrobe is needed; in game one must be placed in her facility.
  EXPECT_EQ(checkLookChange(*person, true), "");
  EXPECT_EQ(checkLookChange(*person, false), "Wardrobe required");
  place("wardrobe", 5, 5);
  EXPECT_EQ(checkLookChange(*person, false), "");
  // This person is never added to a facility, so no wardrobe can be found.
  Person homeless(personEmployee, company());
  EXPECT_EQ(checkLookChange(homeless, false), "Wardrobe required") << "a person with no facility";
}

TEST_F(Look, ARandomLookChangesClothesOnlyOrTheWholePerson) {
  // A fixed seed makes the random looks repeatable.
  gRandom = MersenneTwister(42);
  Sprite& figure = *person->sprite;
  const int skin = figure.layers[LAYER_SKIN];
  const int hair = figure.layers[LAYER_HAIR];
  // Clothes only: skin, hair and sex stay the same over ten tries.
  for (int i = 0; i < 10; i++) {
    ASSERT_TRUE(randomizeLook(*person, false));
    EXPECT_EQ(figure.layers[LAYER_SKIN], skin);
    EXPECT_EQ(figure.layers[LAYER_HAIR], hair);
    EXPECT_FALSE(person->isMale);
  }
  bool male = false;
  bool female = false;
  // Whole person: with this seed, 40 tries give both sexes.
  for (int i = 0; i < 40; i++) {
    ASSERT_TRUE(randomizeLook(*person, true));
    (person->isMale ? male : female) = true;
  }
  EXPECT_TRUE(male && female);
  // A person with no sprite returns false.
  Person bare(personEmployee, company());
  EXPECT_FALSE(randomizeLook(bare, true)) << "no figure, nothing to change";
}

}  // namespace appearance_test
