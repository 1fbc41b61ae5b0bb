// Saves a person edited with the sqlite3 tool, as the README invites: the game goes on from what
// the edit means. A float stored as an INTEGER or as numeric text is that number (wave 8 opens the
// second location); a row that is truly bad is skipped with a warning naming its key while the
// rest of the save is kept and nothing is moved aside; a wave past the campaign's last opens
// the menu at start-up and, in the grave night, the campaign-complete panel once.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/Run.h"
#include "e2e/Saves.h"

namespace {
using nlohmann::json;

struct Edit {
  const char* name;
  const char* sql;
  const char* scene;     // where the run starts
  const char* opens;     // the scene the run ends in
  float wave;            // "wave" at the end
  const char* warnsOf;   // a warning naming this key; none when null
};

const Edit kEdits[] = {
    {"wave as an INTEGER", "UPDATE prefs SET value=8 WHERE key='wave'", "Loading", "SecondLocation", 8, nullptr},
    {"wave as numeric text", "UPDATE prefs SET value='12' WHERE key='wave'", "Loading", "cityDay", 12, nullptr},
    {"a new wave row typed by hand", "DELETE FROM prefs WHERE key='wave'; INSERT INTO prefs VALUES('wave','float',16)",
     "Loading", "cityNight", 16, nullptr},
    {"wave as words", "UPDATE prefs SET value='a lot' WHERE key='wave'", "Loading", "FirstLocation", 1, "wave"},
    {"a row of no known type", "PRAGMA ignore_check_constraints=ON; UPDATE prefs SET type='number' WHERE key='wave'",
     "Loading", "FirstLocation", 1, "wave"},
    {"past the last wave at start-up", "UPDATE prefs SET value=28 WHERE key='wave'", "Loading", "menu", 28, nullptr},
    {"past the last wave in the grave night", "UPDATE prefs SET value=31 WHERE key='wave'", "GraveNight", "GraveNight",
     24, nullptr},
};

class EditedSave : public ::testing::TestWithParam<Edit> {};

TEST_P(EditedSave, PlaysOnFromWhatTheEditMeans) {
  const Edit& e = GetParam();
  e2e::TempDir dir;
  const std::string save = e2e::saveWith(dir, "save", {{"wave", 3}, {"money", 50}});
  ASSERT_EQ(e2e::editSave(save, e.sql), "");
  const auto r = e2e::run(e2e::kGame, {"--headless", "--save", save, "--scene", e.scene, "--seconds", "6", "--log",
                                       dir.file("log.jsonl"), "--dump", dir.file("end.json"), "--report"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const json report = e2e::lastJsonLine(r.out);
  EXPECT_EQ(report["scene"], e.opens);
  EXPECT_EQ(report["prefs"]["wave"], (json{{"float", e.wave}}));
  EXPECT_EQ(report["prefs"]["money"], (json{{"float", 50}})) << "the rest of the save is kept";
  EXPECT_EQ(report["errors"], 0);

  std::vector<std::string> warnings, loaded;
  for (const json& line : e2e::jsonLines(e2e::readFile(dir.file("log.jsonl")))) {
    if (line.value("event", "") == "warning") warnings.push_back(line["message"]);
    if (line.value("event", "") == "scene-loaded") loaded.push_back(line["scene"]);
  }
  if (e.warnsOf) {
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(std::string("'") + e.warnsOf + "'"), std::string::npos) << warnings[0];
  } else {
    EXPECT_TRUE(warnings.empty()) << warnings.front();
  }
  for (const auto& f : std::filesystem::directory_iterator(dir.path))
    EXPECT_EQ(f.path().filename().string().find(".corrupt-"), std::string::npos) << "moved aside: " << f.path();
  if (std::string(e.opens) == "GraveNight") {
    EXPECT_EQ(loaded, (std::vector<std::string>{"GraveNight"})) << "it never hands over to itself";
    bool panel = false;
    const json dump = json::parse(e2e::readFile(dir.file("end.json")));
    for (const json& o : dump["objects"]) panel = panel || (o["path"] == "CampaignComplete" && o["activeInHierarchy"]);
    EXPECT_TRUE(panel) << "the campaign-complete panel shows";
  }
}

// The panel of a save past the last wave opens before PLAY, and the battle freezes a second
// later: PLAY ON must still go on from there (its fade waited for game time that never came).
TEST(EditedSave, PlayOnFromTheCampaignCompletePanelOfAnEditedSaveOpensTheGraveNightAgain) {
  for (const char* at : {"0.5", "3"}) {
    SCOPED_TRACE(std::string("PLAY ON at ") + at);
    e2e::TempDir dir;
    const std::string save = e2e::saveWith(dir, "save", {{"wave", 28}, {"money", 50}});
    const auto r = e2e::run(e2e::kGame, {"--headless", "--save", save, "--scene", "GraveNight", "--press",
                                         std::string("PlayOnButton@") + at, "--press", "StartButton@9", "--seconds",
                                         "26", "--log", dir.file("log.jsonl"), "--dump", dir.file("end.json"), "--report"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::string> loaded;
    for (const json& line : e2e::jsonLines(e2e::readFile(dir.file("log.jsonl"))))
      if (line.value("event", "") == "scene-loaded") loaded.push_back(line["scene"]);
    EXPECT_EQ(loaded, (std::vector<std::string>{"GraveNight", "GraveNight"}));
    const json report = e2e::lastJsonLine(r.out);
    EXPECT_EQ(report["prefs"]["wave"], (json{{"float", 24}}));
    EXPECT_EQ(report["timeScale"], 1) << "PLAY started the battle";
    std::map<std::string, bool> active;
    const json dump = json::parse(e2e::readFile(dir.file("end.json")));
    for (const json& o : dump["objects"])
      active[o["path"]] = o["activeInHierarchy"];
    EXPECT_FALSE(active["CampaignComplete"]);
    EXPECT_FALSE(active["LoadingCanvas/LoadingPanel"]) << "the loading panel went with the old scene";
    EXPECT_TRUE(active["Waves/wave24"]) << "wave 24 is out";
  }
}

std::string caseName(const ::testing::TestParamInfo<Edit>& row) {
  std::string n;
  for (const char* c = row.param.name; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(Sqlite3, EditedSave, ::testing::ValuesIn(kEdits), caseName);

}  // namespace
