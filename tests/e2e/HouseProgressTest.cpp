// The skeleton house as a person plays it, through the command line: the kid himself stands at the
// start of the stage reached; no run lowers the record; the LIGHT button takes no press through
// its "WAIT" cover; GRAB SKULL waits for a person's reaction; the title stays on the stage reached
// when the mummy wakes, and a caught kid's WAKE MUMMY goes with him; and a whole stretch played by
// a person's hand (tests/e2e/scripts/HouseSkullByHand.jsonl) takes the skull to the fire.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/Played.h"
#include "e2e/Run.h"
#include "e2e/Saves.h"

namespace {
using e2e::at;
using e2e::Dump;
using e2e::Played;
using e2e::pref;
using e2e::shown;
using nlohmann::json;

const std::string kKid = "Play/PlayerRoot/player";
const std::string kTitle = "HUD/LevelPill/Level";
constexpr double kScreenW = 1080, kScreenH = 1920;  // the headless screen

Played house(const e2e::TempDir& dir, float checknum, const std::vector<std::string>& presses,
             const std::vector<double>& dumpsAt, double seconds, std::vector<std::string> extra = {}) {
  const std::string save = e2e::saveWith(dir, "save", checknum != 0 ? e2e::Floats{{"checknum", checknum}} : e2e::Floats{});
  return e2e::play(dir, save, "SampleScene", presses, dumpsAt, seconds, std::move(extra));
}

float flatDistance(const json& p, float x, float z) { return std::hypot(p[0].get<float>() - x, p[2].get<float>() - z); }
std::string title(const Dump& d) { return at(d, kTitle).value("text", ""); }
// The stage a title names: "Level #4" is 4.
int stageNumber(const std::string& title) { return std::stoi(title.substr(title.find('#') + 1)); }
bool pressable(const Dump& d, const std::string& path) {
  return at(d, path).value("button", json::object()).value("pressable", false);
}

// A tap (down, and up 0.12 s later) at a screen point given in pixels, as a script line pair.
std::string tap(double t, const json& pixels) {
  std::ostringstream s;
  s << R"({"t":)" << t << R"(,"pointer":"down","x":)" << pixels[0].get<double>() / kScreenW
    << R"(,"y":)" << pixels[1].get<double>() / kScreenH << "}\n"
    << R"({"t":)" << t + 0.12 << R"(,"pointer":"up"})" << "\n";
  return s.str();
}

// Where a control of the run sits on the screen (its centre, in pixels), read from a dump just
// after START.
json controlAt(const e2e::TempDir& dir, const std::string& path) {
  const Played p = house(dir, 0, {"StartButton@0.5"}, {0.6}, 0.7);
  return at(p.dumps[0], path)["position"];
}

// ---- the kid's start ----

struct StageStart {
  float checknum;
  float x, z;  // the stage's start
  const char* title;
};
void PrintTo(const StageStart& s, std::ostream* os) { *os << "checknum " << s.checknum; }

class KidStarts : public ::testing::TestWithParam<StageStart> {};

// What carries the kid is put at the start, and so is he: his agent joins the mesh there.
TEST_P(KidStarts, AtTheStartOfTheStageReachedWithinHalfAMetre) {
  const StageStart& s = GetParam();
  e2e::TempDir dir;
  const Played p = house(dir, s.checknum, {"StartButton@0.5"}, {0.52}, 0.6);  // the frame after START
  EXPECT_TRUE(shown(p.dumps[0], kKid));
  EXPECT_LT(flatDistance(at(p.dumps[0], kKid)["position"], s.x, s.z), 0.5f) << at(p.dumps[0], kKid)["position"];
  EXPECT_EQ(title(p.dumps[0]), s.title);
}

INSTANTIATE_TEST_SUITE_P(House, KidStarts,
                         ::testing::Values(StageStart{0, -66, 44.7f, "Level #1"}, StageStart{1, -45, 37.5f, "Level #2"},
                                           StageStart{2, -1, 18.4f, "Level #3"}, StageStart{3, 8.2f, 58.7f, "Level #4"},
                                           StageStart{4, 13.4f, 40.8f, "Level #5"}, StageStart{5, 61, 24.5f, "Level #6"}));

// ---- the record ----

class RecordKept : public ::testing::TestWithParam<float> {};

// From every record, START and a LIGHT press, 20 s of the run: the record and the title only go up.
TEST_P(RecordKept, ARunNeverLowersTheSavedRecordNorItsTitle) {
  const float record = GetParam();
  e2e::TempDir dir;
  const Played p = house(dir, record, {"StartButton@0.5", "LightButton@6"}, {0.6, 20}, 20.1);
  EXPECT_GE(pref(p, "checknum"), record);
  EXPECT_EQ(stageNumber(title(p.dumps[0])), record + 1);
  EXPECT_GE(stageNumber(title(p.dumps[1])), record + 1) << "the title went back to " << title(p.dumps[1]);
}

INSTANTIATE_TEST_SUITE_P(House, RecordKept, ::testing::Values(0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f));

// ---- the LIGHT button's cover ----

struct Veiled {
  const char* name;
  bool byName;     // pressed by name, else tapped where it shows
  double pressAt;  // LIGHT was tapped at 5 s: lit to 8 s, the cover from 8 s to 35 s, stunned to 12 s
  double lookAt;   // when "stopset2" is read: a press that went through stuns to 7 s after it
  float stunned;
};
void PrintTo(const Veiled& v, std::ostream* os) { *os << v.name; }

class LightCover : public ::testing::TestWithParam<Veiled> {};

// In the tomb, where the skeleton takes long to come: the kid stands by the mummy all along.
TEST_P(LightCover, TakesNoPressWhileItShows) {
  const Veiled& v = GetParam();
  e2e::TempDir dir;
  const std::string light = "Play/Controls/LightButton";
  const json point = controlAt(dir, light);
  const std::string script = dir.file("light.jsonl");
  std::string lines = R"({"t":0.5,"press":"StartButton"})" "\n" + tap(5, point);
  lines += v.byName ? R"({"t":)" + std::to_string(v.pressAt) + R"(,"press":"LightButton"})" "\n" : tap(v.pressAt, point);
  e2e::writeFile(script, lines);
  const Played p = house(dir, 5, {}, {v.pressAt - 0.05}, v.lookAt, {"--input", script});
  EXPECT_EQ(pref(p, "stopset"), 0) << "the kid was caught";
  const bool covered = v.pressAt > 8 && v.pressAt < 35;
  EXPECT_EQ(shown(p.dumps[0], light + "/LightVeil"), covered);
  EXPECT_EQ(pressable(p.dumps[0], light), !covered) << "a dump says what a tap would do";
  EXPECT_EQ(pref(p, "stopset2"), v.stunned);
}

INSTANTIATE_TEST_SUITE_P(
    House, LightCover,
    ::testing::Values(Veiled{"a tap through the cover", false, 15, 15.5, 0},
                      Veiled{"a press by name through it", true, 15, 15.5, 0},
                      Veiled{"a tap as the cover comes", false, 8.2, 12.5, 0},
                      Veiled{"a tap while the light shines renews the stun", false, 6.5, 12.5, 1},
                      Veiled{"a tap once the cover is gone", false, 35.5, 36, 1}),
    [](const auto& p) {
      std::string n = p.param.name;
      for (char& c : n) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return n;
    });

// ---- the skull ----

class SkullReaction : public ::testing::TestWithParam<double> {};

// From the third stage the kid comes to the skull about 22 s into the run. GRAB SKULL tapped so
// many seconds after it came up takes the skull: the kid waits by it.
TEST_P(SkullReaction, GrabSkullTappedAPersonsReactionAfterItShowsTakesTheSkull) {
  e2e::TempDir dir;
  const std::string grab = "Play/Controls/GrabSkull";
  std::vector<double> look;
  for (double t = 20; t <= 26; t += 0.2) look.push_back(t);
  const Played seen = house(dir, 2, {"StartButton@0.5"}, look, 26.1);
  double shows = -1;
  json point;
  for (std::size_t i = 0; i < look.size() && shows < 0; ++i)
    if (shown(seen.dumps[i], grab)) shows = look[i], point = at(seen.dumps[i], grab)["position"];
  ASSERT_GT(shows, 0) << "the kid never came to the skull";

  const double tapAt = shows + GetParam();
  const std::string script = dir.file("grab.jsonl");
  e2e::writeFile(script, std::string(R"({"t":0.5,"press":"StartButton"})") + "\n" + tap(tapAt, point));
  const Played p = house(dir, 2, {}, {tapAt - 0.02, tapAt + 0.4}, tapAt + 0.5, {"--input", script});
  EXPECT_TRUE(pressable(p.dumps[0], grab)) << "GRAB SKULL still up " << GetParam() << " s after it came";
  EXPECT_TRUE(shown(p.dumps[1], kKid + "/Figure/ArmLeft/HeldSkull")) << "the skull is in his hand";
  EXPECT_TRUE(shown(p.dumps[1], "Play/Controls/PutSkull"));
}

INSTANTIATE_TEST_SUITE_P(House, SkullReaction, ::testing::Values(0.4, 1.5, 2.8));

// ---- the end of a run ----

// Waking the mummy ends the house: the record goes back for the next run, the title stays.
TEST(HouseEnd, TheTitleStaysOnTheLastStageBehindTheWinPanel) {
  e2e::TempDir dir;
  const Played p = house(dir, 5, {"StartButton@0.5", "MummyButton@11"}, {10.9, 11.5, 14}, 14.1);
  ASSERT_TRUE(shown(p.dumps[0], "Play/Controls/MummyButton"));
  for (const Dump& d : {p.dumps[1], p.dumps[2]}) {
    EXPECT_TRUE(shown(d, "Mummy/Escape/WinCanvas/Panel"));
    EXPECT_EQ(title(d), "Level #6");
  }
  EXPECT_EQ(pref(p, "checknum"), 0) << "the next run starts the house afresh";
}

// Left by the sarcophagus, the kid is caught there at last: the end panel, and no WAKE MUMMY.
TEST(HouseEnd, ACaughtKidsWakeMummyGoesWithHim) {
  e2e::TempDir dir;
  const Played p = house(dir, 5, {"StartButton@0.5"}, {10.9, 100}, 100.1);
  EXPECT_TRUE(shown(p.dumps[0], "Play/Controls/MummyButton")) << "by the sarcophagus";
  EXPECT_EQ(pref(p, "stopset"), 1) << "the skeleton came";
  EXPECT_TRUE(shown(p.dumps[1], "HUD/EndCont"));
  EXPECT_FALSE(shown(p.dumps[1], "Play/Controls/MummyButton"));
  EXPECT_FALSE(pressable(p.dumps[1], "Play/Controls/MummyButton"));
}

// ---- by hand ----

// The kitchen to the gallery at a person's pace: START read a moment, GRAB SKULL tapped 0.65 s
// after it came up, LIGHT as the skeleton closes in. Every tap lands on a button that shows and
// can be pressed, and showed 0.3 s before already; the skull goes to the library's fire and the
// trap it arms ends the ghost, and the kid walks on past the fourth marker.
TEST(HouseByHand, APersonTakesTheSkullToTheFireAndTheGhostIsGone) {
  e2e::TempDir dir;
  const std::string script = std::string(CD_SOURCE_DIR) + "/tests/e2e/scripts/HouseSkullByHand.jsonl";
  std::vector<double> taps;
  std::vector<json> points;
  for (const json& line : e2e::jsonLines(e2e::readFile(script)))
    if (line.value("pointer", "") == "down") {
      taps.push_back(line["t"]);
      points.push_back({line["x"].get<double>() * kScreenW, line["y"].get<double>() * kScreenH});
    }
  ASSERT_GE(taps.size(), 3u);
  std::vector<double> dumpsAt;
  for (double t : taps) dumpsAt.insert(dumpsAt.end(), {t - 0.3, t - 0.01});
  dumpsAt.push_back(50);
  const Played p = house(dir, 2, {}, dumpsAt, 50.1, {"--input", script});
  for (std::size_t i = 0; i < taps.size(); ++i) {
    bool hit = false;
    for (const auto& [path, o] : p.dumps[2 * i + 1]) {
      if (!o.contains("button") || !o["button"].value("pressable", false)) continue;
      const json pos = o["position"];
      // The buttons of the house are at least 290 by 150 pixels: within 60 of the centre is on it.
      if (std::hypot(pos[0].get<double>() - points[i][0].get<double>(), pos[1].get<double>() - points[i][1].get<double>()) < 60) {
        hit = true;
        EXPECT_TRUE(pressable(p.dumps[2 * i], path)) << path << " came up less than 0.3 s before the tap at " << taps[i];
      }
    }
    EXPECT_TRUE(hit) << "the tap at " << taps[i] << " s is on no button that can be pressed";
  }
  const Dump& end = p.dumps.back();
  for (const auto& [path, o] : end) EXPECT_NE(o.value("name", ""), "skull") << "the skull went into the fire";
  EXPECT_TRUE(shown(end, "Hearth/Fire"));
  EXPECT_TRUE(shown(end, "GhostTrap"));
  EXPECT_EQ(end.count("GhostRound/Ghost_1"), 0u) << "the trap ended the ghost";
  EXPECT_EQ(pref(p, "stopset"), 0) << "the kid walks on";
  EXPECT_GE(pref(p, "checknum"), 4);
}

}  // namespace
