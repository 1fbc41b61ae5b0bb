// Every scene of the catalogue on the screens players have, from a small phone to an ultrawide
// monitor: each runs headless at the screen's size (--size, and --safe-area for a phone with a
// notch), is dumped at its start and after its first interactions (a battle's PLAY and pause,
// the shop's two pages, the menu's three panels, a furniture piece in hand, the house's START and
// LIGHT..., and the first locations played by the bot), and each dump is held to the layout check
// (e2e/LayoutCheck.h), in each language of the string tables (the Russian words run longer). One
// test a scene, screen and language, so ctest runs them side by side.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/DumpQuery.h"
#include "e2e/LayoutCheck.h"
#include "e2e/Run.h"

namespace e2e {
void PrintTo(const Device& d, std::ostream* os) { *os << d.name << " " << d.width << "x" << d.height; }
}  // namespace e2e

namespace {
using nlohmann::json;

// Screens, each as a device shows it (pixels per CSS pixel: the browser's devicePixelRatio).
const e2e::Device kDevices[] = {
    {"phone_9x16", 720, 1280, 2},              // a small phone, 360 x 640 CSS pixels
    {"phone_9x19_5", 1080, 2340, 2.75f},       // 393 x 851
    {"phone_9x20", 1440, 3200, 3.5f},          // 411 x 914
    {"tablet_3x4", 1536, 2048, 2},             // 768 x 1024
    {"foldable_4x5", 1768, 2208, 2.625f},      // open, near square
    {"laptop_16x9", 1920, 1080, 1},            // a browser on a laptop
    {"ultrawide_21x9", 2560, 1080, 1},         // a wide monitor
    {"notched_9x19_5", 1080, 2340, 2.75f, 130, 0, 94, 0},  // the notch and the home bar cut in
};

// One moment to look at: after the presses before it.
struct Moment {
  const char* what;
  double at;  // real seconds
};

struct Visit {
  const char* scene;
  std::vector<std::string> presses;  // NAME@T
  std::vector<Moment> moments;
  const char* played = nullptr;  // the bot plays it (--autoplay): what the test's name adds
};

const Visit kBattle{nullptr,
                    {"StartButton@2", "PauseButton@4", "ContinueButton@4.6"},
                    {{"start panel", 1.5}, {"playing", 3.8}, {"paused", 4.4}, {"playing on", 5}}};
const Visit kMission{nullptr, {"StartButton@1.5"}, {{"start panel", 1}, {"playing", 2.5}}};

Visit battle(const char* scene) {
  Visit v = kBattle;
  v.scene = scene;
  return v;
}
Visit mission(const char* scene) {
  Visit v = kMission;
  v.scene = scene;
  return v;
}

// The first locations played by the bot: its first carries drain the power (the word on what it
// is), its misses bring the hint to drop ahead, and some four locations in (later on a phone,
// whose bot carries less at a time) the bar runs low (the warning) and then empty (the joystick
// and its caption), looked at every few seconds so every screen's run is caught at both.
Visit played(const char* scene) {
  Visit v{scene, {}, {{"first carries", 6}, {"first waves", 14}}, "played"};
  for (int t = 260; t <= 350; t += 5) v.moments.push_back({"power low, then the joystick", static_cast<double>(t)});
  return v;
}

const std::vector<Visit> kVisits = {
    {"Loading", {}, {{"loading", 0.2}}},
    battle("FirstLocation"),
    battle("SecondLocation"),
    battle("cityDay"),
    battle("cityNight"),
    battle("GraveDay"),
    battle("GraveNight"),
    {"menu",
     {"ToShop@1.2", "SkillsOn@1.8", "SkillsOff@2.4", "WeaponsOn@2.8", "WeaponsOff@3.4", "ClothesOn@3.8", "ClothesOff@4.4",
      "BackToEarth@4.8", "SettingsButton@5.4"},
     {{"stage", 1}, {"my hero", 1.6}, {"skills", 2.2}, {"weapons", 3.2}, {"clothes", 4.2}, {"stage again", 5.2},
      {"settings", 5.8}}},
    {"shop", {"ToolsTab@1.5", "SkinsTab@2.5"}, {{"skins", 1}, {"tools", 2}, {"skins again", 3}}},
    {"diningRoom", {"Furniture3@1.5", "CancelPiece@3"}, {{"room", 1}, {"a piece in hand", 2.5}, {"room again", 3.5}}},
    {"SampleScene", {"StartButton@1.5", "LightButton@3"}, {{"start panel", 1}, {"the map", 2.5}, {"lights", 3.5}}},
    {"tutorial",
     {"Next1@11.5", "Next2@12.5"},
     {{"opening", 3.5}, {"first lesson", 11}, {"second lesson", 12}, {"third lesson", 13}}},
    played("FirstLocation"),
    mission("mission"),
    mission("mission2"),
    mission("mission3"),
    {"first", {}, {{"the run", 1}, {"the hint gone", 7}}},
    {"third",
     {"FollowTab@1.5", "DragTab@2.5", "DrawTab@3.5", "OutlineTab@4.5", "GunTab@5.5"},
     {{"gun", 1}, {"follow", 2}, {"drag", 3}, {"draw", 4}, {"outline", 5}, {"gun again", 6}}},
    {"MenuForDeveloping", {}, {{"the buttons", 1}}},
};

const std::string kLanguages[] = {"en", "ru"};

using Case = std::tuple<Visit, e2e::Device, std::string>;

void PrintTo(const Visit& v, std::ostream* os) { *os << v.scene; }

std::string dumpName(std::size_t i) { return std::to_string(i).append(".json"); }

class Layout : public ::testing::TestWithParam<Case> {};

TEST_P(Layout, HoldsAtEveryMoment) {
  const auto& [visit, device, lang] = GetParam();
  e2e::TempDir dir;
  std::vector<std::string> args{"--headless", "--scene", visit.scene, "--save", dir.file("save.sqlite3"), "--size",
                                std::to_string(device.width) + "x" + std::to_string(device.height), "--lang", lang};
  if (device.safeTop + device.safeRight + device.safeBottom + device.safeLeft > 0) {
    args.push_back("--safe-area");
    args.push_back(std::to_string(device.safeTop) + "," + std::to_string(device.safeRight) + "," +
                   std::to_string(device.safeBottom) + "," + std::to_string(device.safeLeft));
  }
  double last = 0;
  for (std::size_t i = 0; i < visit.moments.size(); ++i) {
    args.push_back("--dump");
    args.push_back(dir.file(dumpName(i)) + "@" + std::to_string(visit.moments[i].at));
    last = std::max(last, visit.moments[i].at);
  }
  if (visit.played) args.push_back("--autoplay");
  for (const std::string& p : visit.presses) {
    args.push_back("--press");
    args.push_back(p);
  }
  args.push_back("--seconds");
  args.push_back(std::to_string(last + 0.05));
  const e2e::Result r = e2e::run(e2e::kGame, args);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err.find("press: no active button"), std::string::npos) << "every press found its button:\n" << r.err;
  for (std::size_t i = 0; i < visit.moments.size(); ++i) {
    const json dump = e2e::readDump(dir.file(dumpName(i)));
    ASSERT_EQ(dump["screen"], (json{device.width, device.height}));
    for (const std::string& f : e2e::layoutFaults(dump, device.pixelRatio))
      ADD_FAILURE() << visit.moments[i].what << " (" << dump["scene"].get<std::string>() << "): " << f;
  }
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name = std::get<0>(info.param).scene;
  if (const char* played = std::get<0>(info.param).played) name.append("_").append(played);
  name.append("_").append(std::get<1>(info.param).name).append("_").append(std::get<2>(info.param));
  return name;
}

INSTANTIATE_TEST_SUITE_P(Screens, Layout, ::testing::Combine(::testing::ValuesIn(kVisits), ::testing::ValuesIn(kDevices), ::testing::ValuesIn(kLanguages)),
                         caseName);

}  // namespace
