#pragma once
// Scripted input: JSON lines, each with "t" (real seconds since start) and one event, positions
// normalised 0..1 from the bottom-left of the screen:
//   {"t":1.0,"press":"StartButton"}
//   {"t":2.0,"pointer":"down","x":0.5,"y":0.25}   {"t":2.1,"pointer":"move","x":0.6,"y":0.3}
//   {"t":2.5,"pointer":"up"}
//   {"t":3.0,"touches":[{"id":0,"phase":"moved","x":0.5,"y":0.5,"dx":-0.01,"dy":0.0}]}
//   {"t":4.0,"key":"R","state":"down"}   {"t":4.0,"scroll":1}
//   {"t":4.0,"mouse":"right","state":"down","x":0.5,"y":0.5}
// The recorder writes the same format, so a recorded run replays to the same result.
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"

namespace app {

struct ScriptLine {
  double t = 0;
  eng::InputEvent event;
};

// Parses a script; on a malformed line returns nothing and sets `error` to "line N: why". A line
// holds "t" and exactly one event with only its own keys.
std::optional<std::vector<ScriptLine>> parseScript(std::istream& in, std::string& error);
// Reads and parses the script file `path`: a file (or a pipe) of at most kMaxScriptBytes.
constexpr std::size_t kMaxScriptBytes = 64u << 20;
std::optional<std::vector<ScriptLine>> readScript(const std::string& path, std::string& error);
// The latest time a script, a press or a run may name: about eleven days.
constexpr double kMaxScriptTime = 1e6;
// One event as a script line.
nlohmann::json scriptLine(double t, const eng::InputEvent& e);

// Feeds a script into the input queue frame by frame: every line whose time has come.
class ScriptedInput {
 public:
  explicit ScriptedInput(std::vector<ScriptLine> lines) : lines_(std::move(lines)) {}
  void feed(double realTime, eng::Input& input);
  bool finished() const { return next_ >= lines_.size(); }

 private:
  std::vector<ScriptLine> lines_;
  std::size_t next_ = 0;
};

}  // namespace app
