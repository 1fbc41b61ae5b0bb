// How the furniture's templates are numbered, and how a furnished room is written in the save.
#include <gtest/gtest.h>

#include "game/decor/FurnitureNames.h"
#include "game/decor/FurnitureSave.h"

#include <nlohmann/json.hpp>

namespace {
using game::PlacedPiece;

// The number is compared as it is written: after the leading underscores are dropped, what stands
// before the next underscore, or the whole name if there is none, must be the id's plain decimal
// form. So "03" and "+3" do not match 3, "31" is not taken for 3, and "-2" matches -2.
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

// The pieces a room's text reads as, in order.
std::vector<PlacedPiece> piecesOf(const std::string& text) {
  // Entries that hold no piece are passed over without a word, so a test that cares about bad
  // entries must look at the SavedRoom itself.
  std::vector<PlacedPiece> out;
  for (const game::SavedEntry& e : game::readSavedRoom(text).entries)
    if (e.piece) out.push_back(*e.piece);
  return out;
}

TEST(FurnitureSave, ARoomReadsBackAsItWasWritten) {
  const std::vector<PlacedPiece> room{{3, {1.5f, 0.01f, -2}, {0, 45, 0}}, {1, {-0.25f, 0.26f, 3}, {0, 315, 0}}};
  const std::string text = game::encodeFurniture(room);
  // Pins the key and the compact spacing of the written text, which a round trip alone would not
  // notice if writer and reader changed together.
  EXPECT_NE(text.find("\"piece\":3"), std::string::npos) << text;
  EXPECT_EQ(piecesOf(text), room);
  EXPECT_TRUE(game::readSavedRoom("").entries.empty()) << "a room never furnished is empty";
  EXPECT_TRUE(game::readSavedRoom("[]").entries.empty());
  EXPECT_TRUE(game::readSavedRoom(text).problem.empty());
}

// Each entry is judged on its own: the pieces among bad ones read, the bad ones say why, and
// every entry keeps its text as it was saved.
TEST(FurnitureSave, EachEntryIsReadOnItsOwnAndKeepsItsText) {
  // A whole number written as 3.0 is accepted and an unknown key is no obstacle. 4294967297 is
  // 2^32 + 1, which would become 1 if it were cut to 32 bits, so it must be refused, not wrapped
  // into another piece's number.
  struct Case {
    const char* entry;
    bool piece;
    const char* problem;
  } cases[] = {
      {R"({"piece":3,"at":[0,0,0],"euler":[0,0,0]})", true, ""},
      {R"({"piece":3.0,"at":[0,0,0],"euler":[0,0,0]})", true, ""},
      {R"({"at":[0,0,0],"euler":[0,0,0],"piece":3,"colour":"blue"})", true, ""},
      {R"({"piece":"3","at":[0,0,0],"euler":[0,0,0]})", false, "\"piece\" is not a whole number"},
      {R"({"piece":3.5,"at":[0,0,0],"euler":[0,0,0]})", false, "\"piece\" is not a whole number"},
      {R"({"piece":4294967297,"at":[0,0,0],"euler":[0,0,0]})", false, "\"piece\" is not a whole number"},
      {R"({"piece":3,"at":[0,0],"euler":[0,0,0]})", false, "\"at\" is not three numbers"},
      {R"({"piece":3,"at":[0,"x",0],"euler":[0,0,0]})", false, "\"at\" is not three numbers"},
      {R"({"piece":3,"at":[0,0,0]})", false, "\"euler\" is not three numbers"},
      {R"(1)", false, "not a piece"},
      {R"("sofa")", false, "not a piece"},
  };
  // Stands on both sides of the entry under test, to show that a bad one spoils neither what comes
  // before it nor what comes after.
  const std::string good = R"({"piece":1,"at":[1,0,1],"euler":[0,90,0]})";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    std::string text = "[" + good;  // built in steps: GCC 12 warns wrongly of a chain of + on texts
    text += ",";
    text += c.entry;
    text += "," + good + "]";
    const game::SavedRoom room = game::readSavedRoom(text);
    EXPECT_TRUE(room.problem.empty());
    ASSERT_EQ(room.entries.size(), 3u);
    EXPECT_TRUE(room.entries[0].piece && room.entries[2].piece) << "the good ones around it read";
    EXPECT_EQ(room.entries[1].piece.has_value(), c.piece);
    EXPECT_NE(room.entries[1].problem.find(c.problem), std::string::npos) << room.entries[1].problem;
    // Both sides are parsed before they are compared, so spacing and key order do not matter, but
    // a key the reader does not know, such as "colour", must still be there.
    EXPECT_EQ(nlohmann::json::parse(room.entries[1].text), nlohmann::json::parse(c.entry));
  }
}

TEST(FurnitureSave, ATextThatIsNoListIsOneEntryKeptAsAString) {
  // In turn: broken JSON, a valid number, a valid object and plain words. Valid JSON is no help
  // unless it is a list.
  for (const char* text : {"{", "3", "{\"piece\": 3}", "my room"}) {
    SCOPED_TRACE(text);
    const game::SavedRoom room = game::readSavedRoom(text);
    EXPECT_EQ(room.problem, "is not a list of pieces");
    ASSERT_EQ(room.entries.size(), 1u);
    EXPECT_FALSE(room.entries[0].piece);
    // The entry's text is itself a JSON string, so the save 3 is kept as "3" in quotes and parses
    // back to the very characters that were saved.
    EXPECT_EQ(nlohmann::json::parse(room.entries[0].text), text);
    std::string list = "[";
    list += nlohmann::json(text).dump();
    list += "]";
    // Written out again, the old text becomes the one element of a proper list: my room turns into
    // ["my room"], and nothing of it is lost.
    EXPECT_EQ(game::roomText({room.entries[0].text}), list);
  }
}

}  // namespace
