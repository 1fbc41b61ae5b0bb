// The settings panel, pressed by its button names from the menu and from a battle's pause panel:
// each press changes what the save keeps and what the panel says, a second press turns a switch
// back, LANGUAGE goes round the languages offered, BACK closes the panel; and the vibrations a
// battle asks for (a hit, the castle struck) stop once the player turned vibration off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/Played.h"
#include "e2e/Run.h"
#include "e2e/Saves.h"

namespace {
using nlohmann::json;

struct Place {
  const char* name;
  const char* scene;
  std::vector<std::string> before;  // presses that open the settings, the last at 1.5 s
  std::string panel;                // the settings' path in the scene
};
void PrintTo(const Place& p, std::ostream* os) { *os << p.name; }

const Place kPlaces[] = {
    {"menu", "menu", {"SettingsButton@1.5"}, "Views/earthstage/StageCanvas/Settings/Panel"},
    {"pause", "FirstLocation", {"StartButton@0.5", "PauseButton@1.0", "SettingsButton@1.5"}, "HUD/Settings/Panel"},
};

std::string text(const e2e::Dump& d, const std::string& path) { return e2e::at(d, path).value("text", ""); }

class Settings : public ::testing::TestWithParam<Place> {};

TEST_P(Settings, EachPressIsKeptAndShown) {
  const Place& p = GetParam();
  e2e::TempDir dir;
  const std::string save = e2e::saveWith(dir, "save", {});
  std::vector<std::string> presses = p.before;
  // Sound off; vibration off and on again; the language round: English, Russian, the device's, English.
  presses.insert(presses.end(), {"SoundToggle@2.0", "VibrationToggle@2.2", "VibrationToggle@2.4", "LanguageButton@2.6",
                                 "LanguageButton@2.8", "LanguageButton@3.0", "LanguageButton@3.2", "SettingsClose@3.6"});
  const e2e::Played r = e2e::play(dir, save, p.scene, presses, {1.4, 1.8, 2.9, 3.5, 3.9}, 4);
  const std::string panel = p.panel;
  EXPECT_FALSE(e2e::shown(r.dumps[0], panel)) << "closed until SETTINGS";
  EXPECT_TRUE(e2e::shown(r.dumps[1], panel));
  EXPECT_EQ(text(r.dumps[1], panel + "/SoundToggle/Text"), "SOUND: ON");
  EXPECT_EQ(text(r.dumps[1], panel + "/VibrationToggle/Text"), "VIBRATION: ON");
  EXPECT_EQ(text(r.dumps[1], panel + "/LanguageButton/Text"), "LANGUAGE: AUTO");
  EXPECT_EQ(text(r.dumps[2], panel + "/SoundToggle/Text"), "SOUND: OFF");
  EXPECT_EQ(text(r.dumps[2], panel + "/VibrationToggle/Text"), "VIBRATION: ON");
  EXPECT_EQ(text(r.dumps[2], panel + "/LanguageButton/Text"), "LANGUAGE: РУССКИЙ");
  EXPECT_EQ(text(r.dumps[3], panel + "/LanguageButton/Text"), "LANGUAGE: ENGLISH");
  EXPECT_FALSE(e2e::shown(r.dumps[4], panel)) << "BACK closes it";
  EXPECT_EQ(e2e::pref(r, "soundOff"), 1);
  EXPECT_EQ(e2e::pref(r, "vibrationOff"), 0);
  EXPECT_EQ(r.report["prefs"]["language"], (json{{"string", "en"}}));

  // The next run shows what was kept.
  const e2e::Played again = e2e::play(dir, save, p.scene, p.before, {1.8}, 2);
  EXPECT_EQ(text(again.dumps[0], panel + "/SoundToggle/Text"), "SOUND: OFF");
  EXPECT_EQ(text(again.dumps[0], panel + "/LanguageButton/Text"), "LANGUAGE: ENGLISH");
}

INSTANTIATE_TEST_SUITE_P(FromMenuAndPause, Settings, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<Place>& place) { return std::string(place.param.name); });

// A save naming a language the game does not offer shows (and keeps to) the device's.
TEST(SettingsLanguage, AnUnknownSavedLanguageIsTheDevicesOwn) {
  e2e::TempDir dir;
  const std::string save = e2e::saveWith(dir, "save", {});
  ASSERT_EQ(e2e::editSave(save, "insert into prefs values ('language', 'string', 'xx')"), "");
  const e2e::Played r = e2e::play(dir, save, "menu", {"SettingsButton@0.5", "LanguageButton@1.0"}, {0.8}, 1.2);
  EXPECT_EQ(text(r.dumps[0], "Views/earthstage/StageCanvas/Settings/Panel/LanguageButton/Text"), "LANGUAGE: AUTO");
  EXPECT_EQ(r.report["prefs"]["language"], (json{{"string", "en"}})) << "the next after the device's";
}

// The first walker of a battle hit by a barrel (tests/e2e/GrabAndDropTest.cpp's throw) and a
// battle left to the zombies until they strike the castle: each asks for vibrations, with the
// length of its kind; none once vibration is off.
std::vector<int> vibrations(const std::string& log) {
  std::vector<int> out;
  for (const json& line : e2e::jsonLines(log))
    if (line.value("event", "") == "vibrate") out.push_back(line["ms"].get<int>());
  return out;
}

TEST(Vibration, AHitAndABlowOnTheCastleVibrateUnlessTurnedOff) {
  const std::string hit = R"({"t":1.0,"press":"StartButton"}
{"t":3.0,"pointer":"down","x":0.823,"y":0.428}
{"t":3.1,"pointer":"move","x":0.64,"y":0.447}
{"t":3.2,"pointer":"move","x":0.46,"y":0.465}
{"t":3.3,"pointer":"move","x":0.280,"y":0.483}
{"t":3.7,"pointer":"up"}
)";
  for (float off : {0.0f, 1.0f}) {
    SCOPED_TRACE(off);
    e2e::TempDir dir;
    const std::string save = e2e::saveWith(dir, "save", {{"vibrationOff", off}});
    e2e::writeFile(dir.file("hit.jsonl"), hit);
    auto r = e2e::run(e2e::kGame, {"--headless", "--scene", "FirstLocation", "--save", save, "--input", dir.file("hit.jsonl"),
                                   "--seconds", "9", "--log", dir.file("hit.log")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<int> fromHit = vibrations(e2e::readFile(dir.file("hit.log")));
    // Nobody throws: the walkers reach the castle and strike it.
    r = e2e::run(e2e::kGame, {"--headless", "--scene", "FirstLocation", "--save", save, "--press", "StartButton@1",
                              "--seconds", "40", "--log", dir.file("struck.log")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<int> fromBlows = vibrations(e2e::readFile(dir.file("struck.log")));
    if (off == 1) {
      EXPECT_TRUE(fromHit.empty());
      EXPECT_TRUE(fromBlows.empty());
    } else {
      EXPECT_EQ(fromHit, std::vector<int>{25}) << "one hit, one short vibration";
      ASSERT_FALSE(fromBlows.empty()) << "the castle was struck";
      EXPECT_EQ(fromBlows.front(), 60);
    }
  }
}

}  // namespace
