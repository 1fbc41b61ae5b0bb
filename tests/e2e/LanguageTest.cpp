// The language of the texts follows the settings: the LANGUAGE button of the settings panel
// switches what every label shows at once, the choice kept in the save opens the next run in it,
// and --lang, given, holds its language whatever the save says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/DumpQuery.h"
#include "e2e/Run.h"
#include "e2e/Saves.h"

namespace {
using nlohmann::json;

// What the menu's PLAY button shows.
std::string playShows(const json& dump) {
  for (const json& o : dump["objects"])
    if (o.value("text", "") == "PLAY") return o.value("shown", "PLAY");
  return "?";
}

TEST(Language, TheSettingsSwitchTheTextsAtOnceAndTheSaveKeepsTheChoice) {
  e2e::TempDir dir;
  const std::string save = dir.file("save.sqlite3");
  // LANGUAGE goes AUTO -> ENGLISH -> РУССКИЙ.
  const auto r = e2e::run(e2e::kGame, {"--headless", "--scene", "menu", "--save", save, "--press", "SettingsButton@0.5",
                                       "--press", "LanguageButton@1", "--press", "LanguageButton@1.5", "--dump",
                                       dir.file("english.json") + "@1.2", "--dump", dir.file("russian.json") + "@1.7",
                                       "--seconds", "1.8"},
                          {"LC_ALL=", "LC_MESSAGES=", "LANG=C.UTF-8"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(playShows(e2e::readDump(dir.file("english.json"))), "PLAY");
  EXPECT_EQ(playShows(e2e::readDump(dir.file("russian.json"))), "ИГРАТЬ") << "at once";

  struct Case {
    std::vector<std::string> args;
    const char* shows;
  } cases[] = {{{}, "ИГРАТЬ"}, {{"--lang", "en"}, "PLAY"}};
  for (const Case& c : cases) {
    std::vector<std::string> args{"--headless", "--scene", "menu", "--save", save, "--seconds", "0.3", "--dump",
                                  dir.file("again.json")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto again = e2e::run(e2e::kGame, args, {"LC_ALL=", "LC_MESSAGES=", "LANG=C.UTF-8"});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(playShows(e2e::readDump(dir.file("again.json"))), c.shows) << (c.args.empty() ? "the saved choice" : "--lang");
  }
}

}  // namespace
