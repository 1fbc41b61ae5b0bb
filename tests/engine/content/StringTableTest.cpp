// The texts a player reads come from a table by key: a key shows its entry, a key followed by a
// number shows the entry and the number, a text without a letter shows as it is, and anything else
// shows as it is and is what the table is missing. Dumps show the key and, where it differs, what
// shows.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentError.h"
#include "engine/content/SceneDump.h"
#include "engine/content/StringTable.h"
#include "engine/core/Scene.h"
#include "support/TestWorld.h"

namespace {
using nlohmann::json;

eng::StringTable table() {
  return eng::StringTable::fromJson(json{{"PLAY", "ИГРАТЬ"},
                                         {"Level #", "Уровень "},
                                         {"HITS", "ПОПАДАНИЯ"},
                                         {"HITS AND MISSES", "ПОПАДАНИЯ И ПРОМАХИ"},
                                         {"Lastly You Reached TVRoom", "Последний забег: гостиная"}},
                                    "ru.json", "ru");
}

struct Case {
  const char* text;
  const char* shown;
  bool covered;
};

TEST(StringTable, ShowsEachTextByItsKey) {
  const eng::StringTable t = table();
  const Case cases[] = {
      {"PLAY", "ИГРАТЬ", true},
      {"Lastly You Reached TVRoom", "Последний забег: гостиная", true},
      {"Level #3", "Уровень 3", true},           // a key and a number
      {"Level #27", "Уровень 27", true},
      {"HITS 0", "ПОПАДАНИЯ 0", true},
      {"HITS AND MISSES 4/5", "ПОПАДАНИЯ И ПРОМАХИ 4/5", true},  // the longest key wins
      {"$ 12", "$ 12", true},                   // no letter: as it is
      {"1 / 7", "1 / 7", true},
      {"", "", true},
      {"PLAYER", "PLAYER", false},              // a key and more letters is no key
      {"Level #3 of 7 waves", "Level #3 of 7 waves", false},
      {"play", "play", false},                  // keys are case-sensitive
      {"Quit", "Quit", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(t.shown(c.text), c.shown) << c.text;
    EXPECT_EQ(t.covers(c.text), c.covered) << c.text;
  }
  EXPECT_EQ(t.language(), "ru");
  EXPECT_EQ(eng::StringTable().shown("PLAY"), "PLAY") << "the empty table shows texts as they are";
}

TEST(StringTable, RefusesAFileThatIsNotTextsByKey) {
  EXPECT_THROW(eng::StringTable::fromJson(json::array({"PLAY"}), "en.json", "en"), eng::ContentError);
  try {
    eng::StringTable::fromJson(json{{"PLAY", "PLAY"}, {"MENU", 3}}, "en.json", "en");
    FAIL() << "a number for a text";
  } catch (const eng::ContentError& e) {
    EXPECT_EQ(e.file(), "en.json");
    EXPECT_EQ(e.jsonPath(), "/MENU");
  }
}

TEST(StringTable, TheDumpShowsTheKeyAndWhatShows) {
  test::TestWorld w;
  w.runtime->strings() = table();
  w.loadText(R"({"objects": [{"name": "Hud", "parts": [{"type": "Canvas"}], "children": [
    {"name": "Play", "parts": [{"type": "UiRect"}, {"type": "TextLabel", "text": "PLAY"}]},
    {"name": "Money", "parts": [{"type": "UiRect"}, {"type": "TextLabel", "text": "$ 5"}]}]}]})");
  w.frame();
  const auto dump = eng::dumpScene(w.scene(), &w.catalogue);
  for (const auto& o : dump["objects"]) {
    if (o["name"] == "Play") {
      EXPECT_EQ(o["text"], "PLAY");
      EXPECT_EQ(o["shown"], "ИГРАТЬ");
    }
    if (o["name"] == "Money") {
      EXPECT_EQ(o["text"], "$ 5");
      EXPECT_FALSE(o.contains("shown")) << "what shows as it is says so once";
    }
  }
}

}  // namespace
