// How the furniture's templates are numbered, and how a furnished room is written in the save.
#include <gtest/gtest.h>

#include "game/decor/FurnitureNames.h"
#include "game/decor/FurnitureSave.h"

namespace {
using game::PlacedPiece;

// Leading underscores are skipped, then the text up to the next underscore, or to the end, must be
// the number exactly as it is normally written. So "__3__sofa" gives "3" and matches, while
// "03_sofa" and "+3_sofa" do not, though both would parse as 3.
TEST(FurnitureNames, ATemplateMatchesTheNumberBeforeItsFirstUnderscore) {
  struct Case {
    const char* name;
    int id;
    bool matches;
  } cases[] = {
      {"3_sofa", 3, true},      {"3_sofaMask", 3, true}, {"_3_sofa", 3, true},  // a leading underscore is dropped
      {"__3__sofa", 3, true},   {"3", 3, true},          {"31_lamp", 3, false},
      {"3_sofa", 31, false},    {"03_sofa", 3, false},   {"3sofa", 3, false},
      {"sofa_3", 3, false},     {"___", 3, false},       {"", 0, false},
      {"-2_rug", -2, true},     {"0_x", 0, true},        {"+3_sofa", 3, false},
  };
  for (const Case& c : cases) EXPECT_EQ(game::matchesNumber(c.name, c.id), c.matches) << c.name << " / " << c.id;
}

TEST(FurnitureSave, ARoomReadsBackAsItWasWritten) {
  // Piece 3 stands before piece 1 because the order must survive too: the vectors are compared
  // element by element. Neither 0.01 nor 0.26 is exact in binary, so the text must carry enough
  // digits to restore them.
  const std::vector<PlacedPiece> room{{3, {1.5f, 0.01f, -2}, {0, 45, 0}}, {1, {-0.25f, 0.26f, 3}, {0, 315, 0}}};
  const std::string text = game::encodeFurniture(room);
  EXPECT_NE(text.find("\"piece\":3"), std::string::npos) << text;
  EXPECT_EQ(game::decodeFurniture(text), room);
  EXPECT_EQ(game::decodeFurniture(""), std::vector<PlacedPiece>{}) << "a room never furnished is empty";
  EXPECT_EQ(game::decodeFurniture("[]"), std::vector<PlacedPiece>{});
}

TEST(FurnitureSave, WhatIsNotARoomReadsAsNothing) {
  // One wrong field rejects the whole text, with no partial room returned: an id of 3.5 is not
  // rounded, and a position of two numbers is not filled up. The result holds no value, unlike
  // "[]" above, which is a valid room with nothing in it.
  for (const char* text : {"{", "3", "{\"piece\": 3}", "[1]", "[{\"piece\": \"3\", \"at\": [0,0,0], \"euler\": [0,0,0]}]",
                           "[{\"piece\": 3, \"at\": [0,0], \"euler\": [0,0,0]}]", "[{\"piece\": 3, \"euler\": [0,0,0]}]",
                           "[{\"piece\": 3.5, \"at\": [0,0,0], \"euler\": [0,0,0]}]",
                           "[{\"piece\": 3, \"at\": [0,\"x\",0], \"euler\": [0,0,0]}]"})
    EXPECT_FALSE(game::decodeFurniture(text).has_value()) << text;
}

}  // namespace
