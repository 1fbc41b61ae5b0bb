// Every text a player reads has its entry in each language's table (content/strings): the texts
// of every label in the scenes and prefabs, the texts the scenes show once they run (written by
// code: captions with numbers, the run's labels), and the texts of the game's own tables. The
// tables hold the same keys, and the exploration run's labels read as sentences in English.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/content/Catalogue.h"
#include "engine/content/StringTable.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiRect.h"
#include "game/decor/Areas.h"
#include "game/house/Stages.h"
#include "game/missions/LevelLabel.h"
#include "game/proto/RangeTarget.h"
#include "support/GameWorld.h"

namespace {
using nlohmann::json;

// The label texts a content file writes: TextLabel parts and the overrides of their texts.
void labelTexts(const json& j, std::set<std::string>& out) {
  if (j.is_object()) {
    if (j.value("type", "") == "TextLabel" && j.contains("text") && j["text"].is_string()) out.insert(j["text"]);
    for (const auto& [key, value] : j.items()) {
      if (key.ends_with(":TextLabel") && value.is_object() && value.contains("text") && value["text"].is_string())
        out.insert(value["text"]);
      labelTexts(value, out);
    }
  } else if (j.is_array()) {
    for (const auto& e : j) labelTexts(e, out);
  }
}

struct Tables : ::testing::Test {
  test::GameWorld w;
  eng::StringTable en = eng::readStringTable(w.catalogue, "en");
  eng::StringTable ru = eng::readStringTable(w.catalogue, "ru");

  void expectCovered(const std::string& text, const std::string& where) {
    EXPECT_TRUE(en.covers(text)) << '"' << text << "\" (" << where << ") has no English entry";
    EXPECT_TRUE(ru.covers(text)) << '"' << text << "\" (" << where << ") has no Russian entry";
  }
};

TEST_F(Tables, HoldTheSameKeysInEveryLanguage) {
  EXPECT_EQ(eng::tableLanguages(w.catalogue), (std::vector<std::string>{"en", "ru"}));
  ASSERT_GT(en.size(), 100u);
  std::set<std::string> enKeys, ruKeys;
  for (const auto& [k, v] : en.entries()) enKeys.insert(k);
  for (const auto& [k, v] : ru.entries()) ruKeys.insert(k);
  EXPECT_EQ(enKeys, ruKeys);
}

TEST_F(Tables, CoverEveryLabelOfTheContent) {
  std::set<std::string> texts;
  for (const std::string& name : w.catalogue.sceneNames()) labelTexts(eng::readJsonFile(*w.catalogue.scene(name)), texts);
  for (const std::string& name : w.catalogue.prefabNames())
    labelTexts(eng::readJsonFile(*w.catalogue.prefab(name)), texts);
  ASSERT_GT(texts.size(), 100u);
  for (const std::string& t : texts) expectCovered(t, "a label of the content");
}

TEST_F(Tables, CoverWhatTheScenesShowOnceTheyRun) {
  for (const std::string& name : w.catalogue.sceneNames()) {
    w.open(name);
    w.frames(3);
    w.scene().forEachObject([&](eng::SceneObject& o) {
      if (const auto* label = o.part<eng::TextLabel>()) expectCovered(label->text, name + ": " + o.name());
    });
  }
}

TEST_F(Tables, CoverTheTextsTheGameWrites) {
  for (const auto& a : game::area::kAreas) {
    expectCovered(std::string(a.reached), "the run's label");
    expectCovered(std::string(a.farthest), "the run's label");
  }
  for (const auto& s : game::house::kStages) expectCovered(std::string(s.title), "a house stage");
  expectCovered(game::levelLabel(4), "a mission's level");
  expectCovered(game::RangeTarget::scoreCaption(12), "the range's tally");
  expectCovered(eng::Runtime::kNotSavingNotice, "the save's notice");
  expectCovered(eng::Runtime::kLoadFailedNotice, "the notice of a scene that could not be opened");
}

TEST_F(Tables, ReadTheRunsLabelsAsSentences) {
  EXPECT_EQ(en.shown("Lastly You Reached BedRoom"), "Last run reached: the bedroom");
  EXPECT_EQ(en.shown("The Farest Point is Finish"), "Farthest ever: the finish");
  EXPECT_EQ(en.shown("А теперь коридор)"), "Farthest ever: the bedroom") << "the bedroom's record in English";
  EXPECT_EQ(ru.shown("А теперь коридор)"), "А теперь коридор)");
  for (const auto& a : game::area::kAreas) {
    EXPECT_NE(en.shown(a.reached), a.reached) << a.name;
    EXPECT_NE(en.shown(a.farthest).find("Farthest ever: "), std::string::npos) << a.name;
  }
}

}  // namespace
