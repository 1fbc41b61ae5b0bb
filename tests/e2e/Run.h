#pragma once
// Runs castledrop (or the test host) as a child process and collects what it printed.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e {

struct Result {
  int exitCode = -1;
  std::string out;  // stdout
  std::string err;  // stderr
};

// Runs `binary` with `args`, with environment additions "NAME=value", in a scratch folder.
Result run(const std::string& binary, const std::vector<std::string>& args, const std::vector<std::string>& env = {});
// A fresh temporary folder for one test; removed by the caller's TempDir.
struct TempDir {
  TempDir();
  ~TempDir();
  std::string path;
  std::string file(const std::string& name) const { return path + "/" + name; }
};
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);

// Every non-empty line of a JSON-lines text (a log, a record), parsed.
std::vector<nlohmann::json> jsonLines(const std::string& text);
// The scenes a --log names as loaded ("scene-loaded"), in order.
std::vector<std::string> scenesLoaded(const std::vector<nlohmann::json>& log);
// The last line of what a run printed, parsed (the --report line).
nlohmann::json lastJsonLine(const std::string& out);

inline const std::string kGame = CD_GAME_BINARY;
inline const std::string kTestHost = CD_TESTHOST_BINARY;
inline const std::string kHandSession = CD_HANDSESSION_BINARY;

}  // namespace e2e
