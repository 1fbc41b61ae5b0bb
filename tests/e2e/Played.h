#pragma once
// A headless run of the game for end-to-end tests: the presses it makes by button name, the
// dumps it writes at given times, read back by object path, and its report.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/Run.h"

namespace e2e {

// A dump by object path ("." holds the scene's name and the frame).
using Dump = std::map<std::string, nlohmann::json>;
Dump readDumpByPath(const std::string& file);
// The object at `path` (a failure if the dump has none).
const nlohmann::json& at(const Dump& d, const std::string& path);
// Active in the hierarchy, and its own flag.
bool shown(const Dump& d, const std::string& path);
bool on(const Dump& d, const std::string& path);

struct Played {
  int exitCode = -1;
  nlohmann::json report;
  std::vector<Dump> dumps;
};
// Runs the game headless from `scene` at 60 frames a second with these presses (NAME@T),
// dumps at these times and `seconds` long; the run must end well and log no error.
Played play(const TempDir& dir, const std::string& save, const std::string& scene, const std::vector<std::string>& presses,
            const std::vector<double>& dumpsAt, double seconds, std::vector<std::string> extra = {});
// A float of the report's prefs (0 if absent).
float pref(const Played& r, const std::string& key);

}  // namespace e2e
