#pragma once
// The command line of castledrop.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct TimedName {
  std::string name;  // a file or object name
  double time = 0;   // real seconds since start
};

// --dump FILE[@T]: the scene as JSON at real time T, or at exit.
struct DumpAt {
  std::string file;
  std::optional<double> time;  // real seconds since start; none: at exit
};

struct Options {
  bool headless = false;
  std::string scene = "Loading";
  std::string save;       // empty: $CASTLEDROP_SAVE, else the user's data folder
  std::string analytics;  // empty: analytics.jsonl beside the save
  std::optional<std::uint64_t> seed;  // headless runs default to 1
  int fps = 60;
  // --fps given: a window's frames count 1/fps s each too, whatever they took, so its scripts,
  // presses and screenshots come at the same frames on a busy machine as on an idle one.
  bool fixedFrames = false;
  int width = 1080, height = 1920;
  // --safe-area TOP,RIGHT,BOTTOM,LEFT: the screen's safe area in pixels in from each edge (a
  // phone's notch and home bar); the browser takes the page's own.
  float safeTop = 0, safeRight = 0, safeBottom = 0, safeLeft = 0;
  bool mute = false;
  std::string lang;  // --lang: a language code; empty: the browser's or the system's
  bool langGiven = false;
  std::optional<double> seconds;
  std::string untilScene;
  std::string inputFile;
  std::vector<TimedName> presses;
  bool autoplay = false;
  std::string recordFile;
  std::string logFile;
  bool report = false;
  std::vector<TimedName> screenshots;
  std::vector<DumpAt> dumps;
  bool listScenes = false;
  std::string describe;  // a behaviour class or part type whose fields to print
};

// Exit statuses.
constexpr int kExitOk = 0;
constexpr int kExitUntilNotMet = 1;
constexpr int kExitBadArguments = 2;
constexpr int kExitContentError = 3;

// Parses the command line. Returns an exit status when the program should stop at once
// (--help, --version, a bad argument), nothing to go on.
std::optional<int> parseOptions(int argc, char** argv, Options& out);

}  // namespace app
