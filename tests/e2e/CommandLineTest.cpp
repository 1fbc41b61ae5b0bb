// The command line of the engine: report, determinism, presses, scripted input, exit statuses.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "e2e/Run.h"

namespace {
using e2e::kTestHost;
using nlohmann::json;

using e2e::lastJsonLine;

// The README's example: the engine's sandbox scene through the test host.
TEST(CommandLine, TheTestHostRunsTheEngineSandboxHeadless) {
  e2e::TempDir dir;
  auto r = e2e::run(kTestHost, {"--headless", "--scene", "Sandbox", "--save", dir.file("s.sqlite3"), "--seconds", "2",
                                "--report"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  json rep = lastJsonLine(r.out);
  EXPECT_EQ(rep["scene"], "Sandbox");
  // 120 frames in 2 s means the headless run steps 60 frames for each second asked for.
  EXPECT_EQ(rep["frames"], 120);
  EXPECT_EQ(rep["errors"], 0);
  // The report's keys come in their documented order.
  std::string out = r.out;
  // The order is checked in the raw text because nlohmann::json keeps an object's keys sorted, so
  // the parsed report no longer shows how they were written.
  EXPECT_LT(out.find("\"scene\""), out.find("\"frames\""));
  EXPECT_LT(out.find("\"prefs\""), out.find("\"objects\""));
}

// The engine's test scenes are the test host's: the game lists and opens only its own.
TEST(CommandLine, OnlyTheTestHostKnowsTheTestScenes) {
  // The names come from the folder itself, Sandbox.json giving Sandbox, so a scene file added
  // there is checked below without touching this test.
  std::set<std::string> testScenes;
  for (const auto& e : std::filesystem::directory_iterator(std::string(CD_SOURCE_DIR) + "/tests/scenes"))
    testScenes.insert(e.path().stem().string());
  // Stops here if the folder was read wrongly: with an empty set the loop over testScenes would
  // pass without checking a thing.
  ASSERT_TRUE(testScenes.count("Sandbox"));
  // Runs --list-scenes and takes each line of its output as one whole scene name. It uses EXPECT
  // rather than ASSERT because a fatal assertion returns without a value, which a lambda returning
  // a set does not allow.
  auto listed = [](const std::string& binary) {
    auto r = e2e::run(binary, {"--list-scenes"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::set<std::string> names;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) names.insert(line);
    return names;
  };
  const auto game = listed(e2e::kGame);
  const auto host = listed(kTestHost);
  EXPECT_TRUE(game.count("Loading") && game.count("FirstLocation"));
  for (const std::string& name : testScenes) {
    EXPECT_FALSE(game.count(name)) << name;
    EXPECT_TRUE(host.count(name)) << name;
  }
  // Together with the loop above this makes the host's list a superset: the game's own scenes plus
  // the test scenes.
  for (const std::string& name : game) EXPECT_TRUE(host.count(name)) << name;
  e2e::TempDir dir;
  // Being left out of the list is not enough; asking for the scene by name must be refused too, as
  // a bad argument (status 2).
  auto r = e2e::run(e2e::kGame, {"--headless", "--scene", "Sandbox", "--save", dir.file("s.sqlite3"), "--seconds", "1"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("no scene named \"Sandbox\""), std::string::npos) << r.err;
}

TEST(CommandLine, HeadlessRunPrintsTheReport) {
  e2e::TempDir dir;
  auto r = e2e::run(kTestHost, {"--headless", "--scene", "EngineSmoke", "--save", dir.file("s.sqlite3"), "--seconds", "2",
                                "--report"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  json rep = lastJsonLine(r.out);
  EXPECT_EQ(rep["scene"], "EngineSmoke");
  EXPECT_EQ(rep["frames"], 120);
  // Both clocks must come to 2 s within rounding, and they agree with each other because the time
  // scale stays 1.
  EXPECT_DOUBLE_EQ(rep["realTime"].get<double>(), 2.0);
  EXPECT_DOUBLE_EQ(rep["gameTime"].get<double>(), 2.0);
  EXPECT_EQ(rep["timeScale"], 1);
  EXPECT_EQ(rep["prefs"]["ticks"]["float"], 7);  // every 0.25 s from the first frame: 7 fit in 2 s
  EXPECT_EQ(rep["errors"], 0);
  EXPECT_GE(rep["objects"].get<int>(), 4);
}

}  // namespace

namespace {

// Arguments for a headless EngineSmoke run whose save and log are named after the tag. Different
// tags keep two runs apart; the same tag in the same folder goes on from the earlier save, which
// TheSaveOutlivesTheRun relies on. The extra options go last, after --report, which takes no
// value.
std::vector<std::string> smokeRun(const e2e::TempDir& dir, const std::string& tag, std::vector<std::string> extra) {
  std::vector<std::string> args{"--headless", "--scene", "EngineSmoke", "--save", dir.file(tag + ".sqlite3"),
                                "--log", dir.file(tag + ".log"), "--report"};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

TEST(CommandLine, TwoIdenticalRunsGiveIdenticalLogsAndReports) {
  e2e::TempDir dir;
  // Seed, length and press are the same for both runs, but each has its own save; on a shared one
  // the second run would start from the first one's presses and report 2.
  auto a = e2e::run(kTestHost, smokeRun(dir, "a", {"--seconds", "3", "--seed", "42", "--press", "CountButton@1"}));
  auto b = e2e::run(kTestHost, smokeRun(dir, "b", {"--seconds", "3", "--seed", "42", "--press", "CountButton@1"}));
  ASSERT_EQ(a.exitCode, 0) << a.err;
  ASSERT_EQ(b.exitCode, 0) << b.err;
  // The runs differ in their file names, so equal output also means the report must not contain
  // the save's or the log's path.
  EXPECT_EQ(a.out, b.out);
  std::string logA = e2e::readFile(dir.file("a.log"));
  EXPECT_EQ(logA, e2e::readFile(dir.file("b.log")));
  // Two empty logs would be equal as well, so this makes sure the comparison was about something.
  EXPECT_NE(logA.find("\"text\":\"tick "), std::string::npos);
  EXPECT_EQ(lastJsonLine(a.out)["prefs"]["presses"]["float"], 1);
  // Another seed draws other numbers.
  auto c = e2e::run(kTestHost, smokeRun(dir, "c", {"--seconds", "3", "--seed", "43", "--press", "CountButton@1"}));
  EXPECT_NE(e2e::readFile(dir.file("c.log")), logA);
}

TEST(CommandLine, ARecordedRunReplaysToTheSameResult) {
  e2e::TempDir dir;
  // A tap on the button (centre of the screen), a press that starts off it and slides onto it
  // (which presses nothing), and a press by name.
  e2e::writeFile(dir.file("in.jsonl"),
                 "{\"t\":0.5,\"pointer\":\"down\",\"x\":0.5,\"y\":0.5}\n"
                 "{\"t\":0.6,\"pointer\":\"up\"}\n"
                 "{\"t\":0.7,\"pointer\":\"down\",\"x\":0.1,\"y\":0.1}\n"
                 "{\"t\":0.8,\"pointer\":\"move\",\"x\":0.5,\"y\":0.52}\n"
                 "{\"t\":0.9,\"pointer\":\"up\"}\n"
                 "{\"t\":1.2,\"press\":\"CountButton\"}\n");
  // The run reads one script and records another at the same time, so the press by name and the
  // pointer events all pass through the recorder.
  auto first = e2e::run(kTestHost, smokeRun(dir, "first", {"--seconds", "2", "--input", dir.file("in.jsonl"),
                                                           "--record", dir.file("rec.jsonl")}));
  ASSERT_EQ(first.exitCode, 0) << first.err;
  // The tap from 0.5 to 0.6 s counts one and the press by name at 1.2 s another; the slide
  // released at 0.9 s adds nothing, hence 2 and not 3.
  EXPECT_EQ(lastJsonLine(first.out)["prefs"]["presses"]["float"], 2);
  // The recording is played here, not the script it came from, on a save of its own so the count
  // starts from nothing again. The length is given anew and must match the first run's for the
  // reports to be equal.
  auto replay = e2e::run(kTestHost, smokeRun(dir, "replay", {"--seconds", "2", "--input", dir.file("rec.jsonl")}));
  ASSERT_EQ(replay.exitCode, 0) << replay.err;
  EXPECT_EQ(replay.out, first.out);
  EXPECT_EQ(e2e::readFile(dir.file("replay.log")), e2e::readFile(dir.file("first.log")));
}

TEST(CommandLine, AMalformedInputScriptStopsTheRunWithItsLineNumber) {
  // The numeric cases sit just past different limits. 1e400 does not fit a double, so the line is
  // not accepted as JSON at all; 1e308 does fit, yet is refused as a time; 1e39 fits a double but
  // not a float; and 4294967296 is 2^32, one more than an unsigned 32-bit id can hold.
  struct Case {
    const char* script;
    // A piece of the expected message, looked for anywhere in the error output; the wording around
    // it is free to change.
    const char* says;
  } cases[] = {
      {"{\"t\":1,\"press\":\"A\"}\n{\"t\":2,\"pointer\":\"sideways\"}\n", "line 2"},
      {"\n{\"t\":1,\"press\":\"A\"}\nnot json\n", "line 3"},
      {"{\"press\":\"A\"}\n", "line 1"},
      {"{\"t\":1,\"touches\":[{\"id\":0,\"phase\":\"wobbling\",\"x\":0,\"y\":0}]}\n", "line 1"},
      // Two events, foreign keys, numbers past their types.
      {"{\"t\":1,\"press\":\"A\",\"pointer\":\"up\"}\n", "line 1: one event a line"},
      {"{\"t\":1,\"pointer\":\"down\",\"x\":0.5,\"y\":0.5,\"key\":\"R\",\"state\":\"down\"}\n", "one event a line"},
      {"{\"t\":1,\"press\":\"A\",\"colour\":\"red\"}\n", "line 1: \"colour\""},
      {"{\"t\":1,\"pointer\":\"up\",\"x\":0.5}\n", "line 1: \"x\""},
      {"{\"t\":1,\"touches\":[{\"id\":0,\"phase\":\"moved\",\"x\":0,\"y\":0,\"pressure\":1}]}\n", "\"pressure\""},
      {"{\"t\":1e400,\"press\":\"A\"}\n", "line 1: not JSON"},
      {"{\"t\":1e308,\"press\":\"A\"}\n", "line 1: \"t\""},
      {"{\"t\":1,\"pointer\":\"down\",\"x\":1e39,\"y\":0}\n", "line 1: \"x\""},
      {"{\"t\":1,\"touches\":[{\"id\":4294967296,\"phase\":\"moved\",\"x\":0,\"y\":0}]}\n", "line 1: each touch needs an \"id\""},
      // A key no keyboard has, a button the game reads nowhere: nothing would ever happen.
      {"{\"t\":1,\"key\":\"Frobnicate\",\"state\":\"down\"}\n", "line 1: \"key\" must name a key"},
      {"{\"t\":1,\"mouse\":\"middle\",\"state\":\"down\",\"x\":0.5,\"y\":0.5}\n", "line 1: \"mouse\" must be left or right"},
  };
  for (const Case& c : cases) {
    e2e::TempDir dir;
    e2e::writeFile(dir.file("bad.jsonl"), c.script);
    auto r = e2e::run(kTestHost, smokeRun(dir, "bad", {"--seconds", "1", "--input", dir.file("bad.jsonl")}));
    EXPECT_EQ(r.exitCode, 2) << c.script;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());  // the run never started
  }
}

TEST(CommandLine, AKeyIsReadByItsNameInAnyCaseAndRecordedAsTheWindowNamesIt) {
  e2e::TempDir dir;
  // Neither key is let go in the script, and the recording must not add a release: two events in,
  // two lines out.
  e2e::writeFile(dir.file("in.jsonl"), "{\"t\":0.5,\"key\":\"left alt\",\"state\":\"down\"}\n{\"t\":0.6,\"key\":\"r\",\"state\":\"down\"}\n");
  auto r = e2e::run(kTestHost, smokeRun(dir, "keys", {"--seconds", "1", "--input", dir.file("in.jsonl"), "--record",
                                                      dir.file("rec.jsonl")}));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto lines = e2e::jsonLines(e2e::readFile(dir.file("rec.jsonl")));
  // Fatal, because the next lines index both entries.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["key"], "Left Alt");
  EXPECT_EQ(lines[1]["key"], "R");
}

TEST(CommandLine, WhatAMessageEchoesIsPrintableAndANameIsCutToAReadableLength) {
  e2e::TempDir dir;
  // A script may name a press of megabytes; the warning shows its start and its length.
  e2e::writeFile(dir.file("in.jsonl"), "{\"t\":0.5,\"press\":\"" + std::string(5'000'000, 'x') + "\"}\n");
  // The name carries a byte that is not valid UTF-8, a control character and an escape character
  // that, followed by [2J, would clear a terminal.
  auto r = e2e::run(kTestHost, smokeRun(dir, "names", {"--seconds", "1", "--press", "Count\xff\x01\x1b[2J@0.3", "--input",
                                                       dir.file("in.jsonl")}));
  // Presses that find no such button are warnings, so the run still ends with status 0.
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err.find('\xff'), std::string::npos);
  EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
  // Each of the three unprintable bytes turns into one U+FFFD, written EF BF BD in UTF-8, while
  // the printable [2J after them stays as it is.
  EXPECT_NE(r.err.find("Count\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD[2J"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("(5000000 bytes)"), std::string::npos);
  EXPECT_LT(r.err.size(), 2000u);
  // A command-line error says what it got the same way.
  auto bad = e2e::run(kTestHost, {"--headless", "--press", std::string(100'000, 'x') + "\xff"});
  // This value has no @time, so the option is refused. The length in the message counts the bytes
  // as given: 100,000 letters and the one bad byte make 100,001.
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.err.find("(100001 bytes)"), std::string::npos) << bad.err.substr(0, 300);
  EXPECT_LT(bad.err.size(), 2000u);
}

// Status 0 is a run that did what was asked, 1 a run whose time ended before the --until-scene
// scene opened, 2 arguments that cannot be used. Sandbox and Elsewhere show the difference: the
// first exists but is not reached within 1 s, the second is no scene at all and is refused even
// when no --seconds is given. Waiting for EngineSmoke while starting in it ends at once with 0.
TEST(CommandLine, ExitStatuses) {
  e2e::TempDir dir;
  // One save serves the cases in turn, so a case added here may find what an earlier one stored.
  std::string save = dir.file("s.sqlite3");
  struct Case {
    std::vector<std::string> args;
    int code;
  } cases[] = {
      {{"--headless", "--scene", "EngineSmoke", "--save", save, "--seconds", "0.5"}, 0},
      {{"--headless", "--scene", "EngineSmoke", "--save", save, "--seconds", "1", "--until-scene", "Sandbox"}, 1},
      {{"--headless", "--scene", "EngineSmoke", "--save", save, "--seconds", "1", "--until-scene", "Elsewhere"}, 2},
      {{"--headless", "--scene", "EngineSmoke", "--save", save, "--until-scene", "Elsewhere"}, 2},
      {{"--headless", "--scene", "EngineSmoke", "--save", save, "--seconds", "1", "--screenshot", "a.png@0.5"}, 2},
      {{"--headless", "--scene", "EngineSmoke", "--save", save, "--until-scene", "EngineSmoke"}, 0},
      {{"--headless", "--scene", "NoSuchScene", "--save", save}, 2},
      {{"--headless", "--fps", "0"}, 2},
      {{"--headless", "--press", "NoTime"}, 2},
      {{"--headless", "--size", "tall"}, 2},
      {{"--headless", "--scene", "EngineSmoke", "--save", save, "--seconds", "0.2", "--safe-area", "130,0,94,0"}, 0},
      {{"--headless", "--safe-area", "130,0,94"}, 2},
      {{"--headless", "--safe-area", "-1,0,0,0"}, 2},
      {{"--headless", "--size", "1080x1920", "--safe-area", "1000,0,0,0"}, 2},  // half the screen or more
      {{"--headless", "--safe-area", "1,2,3,4x"}, 2},
      {{"--no-such-option"}, 2},
      {{"--version"}, 0},
  };
  for (const Case& c : cases) {
    auto r = e2e::run(kTestHost, c.args);
    std::string all;
    // The arguments are joined for the failure message, since the rows have no names to tell them
    // apart.
    for (auto& a : c.args) all += a + " ";
    EXPECT_EQ(r.exitCode, c.code) << all << "\n" << r.err;
  }
}

// Without a display the window cannot open: the run says so, the game's own message first (no
// library's complaint before it, such as Wayland's about XDG_RUNTIME_DIR), with the ways to play
// without one, and ends with status 2 instead of drawing off-screen for nobody.
TEST(CommandLine, WithoutADisplayTheWindowSaysHowToRunWithoutOneFirst) {
  e2e::TempDir dir;
  struct Case {
    const char* name;
    // Settings for the run in the form NAME=value. An empty value must count as not set: the first
    // two cases expect exactly that message.
    std::vector<std::string> env;
    const char* says;
  } cases[] = {
      {"no display at all", {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "XDG_RUNTIME_DIR="}, "are not set"},
      {"no display, a runtime folder", {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "XDG_RUNTIME_DIR=" + dir.path},
       "are not set"},
      {"a display that is not there", {"DISPLAY=" + dir.file("no-server") + ":0", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "XDG_RUNTIME_DIR="},
       "refused the connection"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No --headless here, so the run has to open a window; this is what brings the display into
    // play.
    auto r = e2e::run(kTestHost, {"--scene", "EngineSmoke", "--save", dir.file("s.sqlite3"), "--seconds", "1", "--mute"}, c.env);
    EXPECT_EQ(r.exitCode, 2) << r.err;
    // rfind with position 0 looks at the start of the text alone, so a line from a library ahead
    // of the game's message fails the check.
    EXPECT_EQ(r.err.rfind("castledrop: no display", 0), 0u) << "the game speaks first:\n" << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("xvfb-run -a"), std::string::npos) << r.err;
  }
}

TEST(CommandLine, ABrokenStartSceneExitsWithStatus3) {
  e2e::TempDir dir;
  // A content folder of the test's own, handed over through CASTLEDROP_CONTENT below, lets a
  // broken scene be tried without putting one among the real scenes.
  std::string content = dir.file("content");
  std::filesystem::create_directories(content + "/scenes");
  e2e::writeFile(content + "/scenes/Start.json", R"({"objects":[{"name":"A","behaviours":[{"class":"Nope"}]}]})");
  auto r = e2e::run(kTestHost, {"--headless", "--scene", "Start", "--save", dir.file("s.sqlite3"), "--seconds", "1"},
                    {"CASTLEDROP_CONTENT=" + content});
  // The scene's name is found but its file cannot be used, which is told apart from an unknown
  // name (status 2).
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_NE(r.err.find("Start.json"), std::string::npos) << r.err;
  // The message points into the file with a JSON Pointer: the first object, its first behaviour,
  // the class. Indices count from 0.
  EXPECT_NE(r.err.find("/objects/0/behaviours/0/class"), std::string::npos) << r.err;
}

TEST(CommandLine, TheSaveOutlivesTheRun) {
  e2e::TempDir dir;
  // The same arguments, and so the same save, serve both runs. Each presses the button once: the
  // first leaves 1, the second reads it back and ends at 2.
  auto args = smokeRun(dir, "keep", {"--seconds", "1", "--press", "CountButton@0.5"});
  ASSERT_EQ(e2e::run(kTestHost, args).exitCode, 0);
  auto second = e2e::run(kTestHost, args);
  EXPECT_EQ(lastJsonLine(second.out)["prefs"]["presses"]["float"], 2);
}

}  // namespace

namespace {
// --describe prints what a scene may set, read off a fresh instance: the grab controller's
// fields with their defaults and hints, a part's properties, and no save is touched.
TEST(CommandLine, DescribePrintsFieldsWithTypesDefaultsAndHints) {
  e2e::TempDir dir;
  const std::string save = dir.file("s.sqlite3");
  auto grab = e2e::run(e2e::kGame, {"--headless", "--save", save, "--describe", "GrabUP"});
  ASSERT_EQ(grab.exitCode, 0) << grab.err;
  EXPECT_NE(grab.out.find("GrabUP (behaviour)"), std::string::npos) << grab.out;
  EXPECT_NE(grab.out.find("heaihgtForAim  float"), std::string::npos) << grab.out;
  EXPECT_NE(grab.out.find("height change per unit of \"Mouse ScrollWheel\""), std::string::npos) << grab.out;
  auto earth = e2e::run(e2e::kGame, {"--headless", "--save", save, "--describe", "earthLevels"});
  // GrabUP's field must be missing from another class's description, or the check above would also
  // pass for a listing of everything.
  EXPECT_EQ(earth.out.find("heaihgtForAim"), std::string::npos) << "only GrabUP aims";
  auto sphere = e2e::run(e2e::kGame, {"--headless", "--save", save, "--describe", "SphereCollider"});
  // The spaces are part of the match, so this also pins how the columns are lined up.
  EXPECT_NE(sphere.out.find("radius    float  0.5"), std::string::npos) << sphere.out;
  auto dir_ = e2e::run(e2e::kGame, {"--headless", "--save", save, "--describe", "WaveDirector"});
  EXPECT_EQ(dir_.exitCode, 2) << "the class is named by its six location names only";
  // Four runs were given this path, and none may have created the file.
  EXPECT_FALSE(std::filesystem::exists(save));
}

// --describe writes a default as the scene files write it: the shortest text that reads back as
// the same float, whole numbers without a fraction, in vectors and colours as well.
TEST(CommandLine, DescribeWritesFloatsAsSceneFilesDo) {
  // One field of one class with the exact text expected for its default. The rows cover fractions,
  // whole numbers, a vector with a negative part and a colour.
  struct Row {
    const char* what;
    const char* field;
    const char* shown;  // the field's default as written
  } rows[] = {
      {"JoyWalker", "strikeEvery", "0.45"},  {"JoyWalker", "viewOffset", "[0,11,-8]"},
      {"JoyWalker", "speed", "5"},           {"DragAndDrop", "shift", "0.01"},
      {"MaskControl", "green", "[0.35,0.9,0.45,0.55]"}, {"NavAgent", "speed", "3.5"},
      {"SphereCollider", "radius", "0.5"},   {"CameraFollow", "Xrot", "0"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.what) + "." + r.field);
    // Neither --headless nor --save is needed to describe a class.
    auto d = e2e::run(e2e::kGame, {"--describe", r.what});
    ASSERT_EQ(d.exitCode, 0) << d.err;
    std::istringstream lines(d.out);
    std::string line, found;
    while (std::getline(lines, line)) {
      // The first word of a line is compared whole, so a field whose name merely contains the
      // wanted one, or a hint that mentions it, is not taken for it.
      std::istringstream words(line);
      std::string name;
      words >> name;
      if (name == r.field) found = line;
    }
    ASSERT_FALSE(found.empty()) << d.out;
    std::istringstream words(found);
    std::string name, type, shown;
    // Splitting at spaces gives name, type and default, and it works for vectors because they are
    // written without spaces: [0,11,-8] is read as one word.
    words >> name >> type >> shown;
    // Compared as text, not as numbers: 5.0 would fail where 5 is expected, and so would
    // 0.449999988, the float nearest 0.45 written out longer than needed.
    EXPECT_EQ(shown, r.shown) << found;
  }
}
}  // namespace
