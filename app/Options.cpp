/*
 * Turns the command line into an Options. CLI11 fills the plain fields directly, while values with
 * a syntax of their own (seed, seconds, size, safe area, timed names) arrive as text and are read
 * and checked after the parse, one option at a time. The first bad value prints a message to
 * stderr and ends the parse with kExitBadArguments, so the Options may then be only partly filled.
 * Returning nothing means the run may go on.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/ScriptedInput.h"
#include "engine/core/NumberText.h"
#include "engine/core/ShownText.h"

namespace app {
namespace {
// "NAME@T": the part after the last '@' is a time in seconds.
bool parseTimed(const std::string& s, TimedName& out) {
  auto at = s.rfind('@');
  if (at == std::string::npos || at == 0 || at + 1 == s.size()) return false;
  const auto t = eng::readDouble(std::string_view(s).substr(at + 1));
  // Written as a negated range so that NaN, which fails every comparison, is refused too.
  if (!t || !(*t >= 0 && *t <= kMaxScriptTime)) return false;
  out = {s.substr(0, at), *t};
  return true;
}

// "FILE@T" when what follows the last '@' reads as a number (which must not be negative), else
// "FILE", dumped at exit.
bool parseDump(const std::string& s, DumpAt& out) {
  const auto at = s.rfind('@');
  if (at != std::string::npos) {
    if (const auto t = eng::readDouble(std::string_view(s).substr(at + 1))) {
      // `out` is filled before the check, so it means something only when the result is true: "@2"
      // (no file) and "a.json@-1" both give false.
      out = {s.substr(0, at), *t};
      return at > 0 && *t >= 0;
    }
  }
  out = {s, std::nullopt};
  return !s.empty();
}

// An empty value (an unset variable in a script: `--save "$SAVE"`) would quietly mean the
// default, the player's real save among them: every option that takes a value refuses one.
CLI::Validator notEmpty() {
  // CLI11 takes an empty result from a validator as a pass, and other text as the error to show.
  return CLI::Validator(
      [](std::string& value) { return value.empty() ? std::string("wants a value, and an empty one was given") : std::string(); },
      "NOT EMPTY", "");
}
}  // namespace

std::optional<int> parseOptions(int argc, char** argv, Options& o) {
  CLI::App cli{"castledrop: drop things on the zombies before they reach the castle"};
  cli.set_version_flag("--version", std::string("castledrop ") + CD_VERSION);
  // Empty means the option was not given, which the tests below rely on: notEmpty() refuses an
  // empty value during the parse.
  std::string size, safeArea, seedText, secondsText;
  // --until-scene is left out of the notEmpty() check, so this flag is what tells an empty value
  // from an option that was not given.
  bool untilGiven = false;
  // These options may be repeated; their values gather here in the order given.
  std::vector<std::string> presses, shots, dumps;
  cli.add_flag("--headless", o.headless, "no window, no GL, no audio; fixed frame time; seed 1 by default");
  cli.add_option("--scene", o.scene, "start in this scene of the catalogue (default \"Loading\")");
  cli.add_option("--save", o.save, "the save file");
  cli.add_option("--analytics", o.analytics, "the analytics file (JSON lines)");
  cli.add_option("--seed", seedText, "random seed (0 to 18446744073709551615)");
  // A frame is at most 1/3 s long (GameClock), so a slower rate would run slower than it says.
  cli.add_option("--fps", o.fps,
                 "headless frame rate, 3 to 1000 (a frame lasts at most 1/3 s); with a window, each frame counts "
                 "as 1/fps s")
      ->check(CLI::Range(3, 1000))
      ->each([&](const std::string&) { o.fixedFrames = true; });
  cli.add_option("--size", size, "screen size WxH in pixels (default 1080x1920)");
  cli.add_option("--safe-area", safeArea, "the screen's safe area: pixels in from the top, right, bottom, left (T,R,B,L)");
  cli.add_flag("--mute", o.mute, "no sound");
  cli.add_option("--lang", o.lang, "the language of what a player reads: en, ru (default: the system's or the browser's)")
      ->each([&](const std::string&) { o.langGiven = true; });
  cli.add_option("--seconds", secondsText, "stop after S seconds of real frame time (0 to 1e6)");
  cli.add_option("--until-scene", o.untilScene, "stop once this scene has run its first frame; exit 1 if --seconds ran out first")
      ->each([&](const std::string&) { untilGiven = true; });
  cli.add_option("--input", o.inputFile, "scripted input, JSON lines");
  cli.add_option("--press", presses, "press the active button on the object NAME at real time T (NAME@T)");
  cli.add_flag("--autoplay", o.autoplay, "the bot plays the battle by input alone");
  cli.add_option("--record", o.recordFile, "write this run's input as a script --input replays");
  cli.add_option("--log", o.logFile, "the debug log and engine events as JSON lines");
  cli.add_flag("--report", o.report, "print a JSON report to stdout at exit");
  cli.add_option("--screenshot", shots, "window mode: save a PNG of the frame at real time T (FILE@T)");
  cli.add_option("--dump", dumps, "write the scene as JSON at exit, or at real time T (FILE[@T])");
  cli.add_flag("--list-scenes", o.listScenes, "list the scenes of the catalogue");
  cli.add_option("--describe", o.describe, "print the fields a scene may set on a behaviour or part: name, type, default, hint");
  // (--until-scene says so in words of its own, below.)
  for (CLI::Option* option : cli.get_options())
    if (option->get_type_size() != 0 && option->get_name() != "--until-scene") option->check(notEmpty());
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // Prints the help and returns CLI11's success status, 0. The help and version exceptions
    // derive from ParseError, so their handlers must stand before its own.
    return cli.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    // Called for the message it prints; CLI11's own error code is dropped in favour of the
    // program's status.
    cli.exit(e);
    return kExitBadArguments;
  }
  if (o.headless) o.fixedFrames = true;
  // Numbers are read whole, so that what does not fit (a seed past 2^64, seconds of 1e308, nan)
  // is an error rather than a wrapped value or a run that never ends.
  if (!seedText.empty()) {
    const auto seed = eng::readInt<std::uint64_t>(seedText);
    if (!seed) {
      std::cerr << "castledrop: --seed wants a whole number from 0 to 18446744073709551615 (got " << eng::quotedName(seedText) << ")\n";
      return kExitBadArguments;
    }
    o.seed = *seed;
  }
  if (!secondsText.empty()) {
    const auto s = eng::readDouble(secondsText);
    if (!s || !(*s >= 0 && *s <= kMaxScriptTime)) {
      std::cerr << "castledrop: --seconds wants a number of seconds from 0 to 1e6 (got " << eng::quotedName(secondsText) << ")\n";
      return kExitBadArguments;
    }
    o.seconds = *s;
  }
  if (o.langGiven && o.lang.empty()) {
    std::cerr << "castledrop: --lang wants a language code, such as en or ru\n";
    return kExitBadArguments;
  }
  if (untilGiven && o.untilScene.empty()) {
    std::cerr << "castledrop: --until-scene wants the name of a scene\n";
    return kExitBadArguments;
  }
  if (!size.empty()) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    // Exactly three conversions must succeed. "1080x1920" gives 3, "1080" gives 1, and
    // "1080x1920px" gives 4, because `extra` catches what follows the height.
    if (std::sscanf(size.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w < 16 ||
        h < 16 || w > 16384 || h > 16384) {
      std::cerr << "castledrop: --size wants WxH, such as 1080x1920\n";
      return kExitBadArguments;
    }
    o.width = w;
    o.height = h;
  }
  // Must come after --size, since the limits are taken from o.width and o.height.
  if (!safeArea.empty()) {
    float t = -1, r = -1, b = -1, l = -1;
    char extra = 0;
    // Opposite edges are added together: at 1080x1920, top + bottom must stay under 960 and left +
    // right under 540. `extra` refuses trailing text as for --size, and the negated test refuses
    // NaN.
    if (std::sscanf(safeArea.c_str(), "%f,%f,%f,%f%c", &t, &r, &b, &l, &extra) != 4 || !(t >= 0 && r >= 0 && b >= 0 && l >= 0) ||
        t + b >= static_cast<float>(o.height) / 2 || l + r >= static_cast<float>(o.width) / 2) {
      std::cerr << "castledrop: --safe-area wants TOP,RIGHT,BOTTOM,LEFT in pixels, each side's under half the screen "
                   "(got \"" << safeArea << "\")\n";
      return kExitBadArguments;
    }
    o.safeTop = t;
    o.safeRight = r;
    o.safeBottom = b;
    o.safeLeft = l;
  }
  for (auto& p : presses) {
    TimedName t;
    if (!parseTimed(p, t)) {
      std::cerr << "castledrop: --press wants NAME@T, such as StartButton@1.5 (got " << eng::quotedName(p) << ")\n";
      return kExitBadArguments;
    }
    o.presses.push_back(t);
  }
  for (auto& s : shots) {
    TimedName t;
    if (!parseTimed(s, t)) {
      std::cerr << "castledrop: --screenshot wants FILE@T, such as shot.png@2 (got " << eng::quotedName(s) << ")\n";
      return kExitBadArguments;
    }
    o.screenshots.push_back(t);
  }
  // Refused here, before the content is read or the save opened, rather than running without
  // writing the pictures.
  if (o.headless && !o.screenshots.empty()) {
    std::cerr << "castledrop: --screenshot needs the window, and --headless runs without one (--dump shows a "
                 "headless frame as JSON)\n";
    return kExitBadArguments;
  }
  for (auto& d : dumps) {
    DumpAt at;
    if (!parseDump(d, at)) {
      std::cerr << "castledrop: --dump wants FILE or FILE@T, such as scene.json@2.5 (got " << eng::quotedName(d) << ")\n";
      return kExitBadArguments;
    }
    o.dumps.push_back(at);
  }
  return std::nullopt;
}

}  // namespace app
