/*
 * Runs a program as a child process with its output sent to files, waits for it, and hands back
 * the exit code and both texts. Files rather than pipes mean the child cannot stall on a full pipe
 * while run() waits. The JSON helpers then parse such output, and TempDir supplies the folders.
 */
#include "e2e/Run.h"

#include <algorithm>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace e2e {
namespace fs = std::filesystem;

TempDir::TempDir() {
  // The process id separates test programs running side by side, the counter the folders within
  // one.
  static std::atomic<int> counter{0};
  fs::path p = fs::temp_directory_path() /
               ("castledrop-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::create_directories(p);
  path = p.string();
}

TempDir::~TempDir() {
  // With an error code, remove_all reports a failed removal without throwing out of the
  // destructor.
  std::error_code ec;
  fs::remove_all(path, ec);
}

std::string readFile(const std::string& path) {
  // A file that cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

std::vector<nlohmann::json> jsonLines(const std::string& text) {
  std::vector<nlohmann::json> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(nlohmann::json::parse(line));
  return out;
}

std::vector<std::string> scenesLoaded(const std::vector<nlohmann::json>& log) {
  std::vector<std::string> out;
  for (const nlohmann::json& line : log)
    if (line.value("event", "") == "scene-loaded") out.push_back(line["scene"]);
  return out;
}

nlohmann::json lastJsonLine(const std::string& out) {
  auto lines = jsonLines(out);
  return lines.empty() ? nlohmann::json() : lines.back();
}

Result run(const std::string& binary, const std::vector<std::string>& args, const std::vector<std::string>& env) {
  TempDir scratch;
  std::string outFile = scratch.file("stdout"), errFile = scratch.file("stderr");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // argv points into these strings, so argStore must not change once the pointers are taken; the
  // same holds for envStore and envp.
  std::vector<std::string> argStore{binary};
  argStore.insert(argStore.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);
  // Keep HOME and friends out of the way: saves go where the test says.
  std::vector<std::string> envStore{"HOME=" + scratch.path, "XDG_DATA_HOME=" + scratch.path + "/data"};
  // What the caller gives replaces what the test runs with.
  auto given = [&](const std::string& s) {
    // The '=' stays in the name, so PATH= does not match PATHEXT=.
    const std::string name = s.substr(0, s.find('=') + 1);
    return std::any_of(env.begin(), env.end(), [&](const std::string& g) { return g.rfind(name, 0) == 0; });
  };
  for (char** e = environ; *e; ++e) {
    std::string s = *e;
    // CASTLEDROP_ variables of the surrounding shell are dropped, so only those in `env` reach the
    // child.
    if (s.rfind("HOME=", 0) == 0 || s.rfind("XDG_DATA_HOME=", 0) == 0 || s.rfind("CASTLEDROP_", 0) == 0) continue;
    if (given(s)) continue;
    envStore.push_back(s);
  }
  envStore.insert(envStore.end(), env.begin(), env.end());
  std::vector<char*> envp;
  for (auto& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid;
  if (posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
    throw std::runtime_error("cannot start " + binary);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  waitpid(pid, &status, 0);
  Result r;
  // Death by a signal becomes 128 plus its number, as in shells: signal 11 gives 139, never 0.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // Read before returning, since scratch deletes both files on the way out.
  r.out = readFile(outFile);
  r.err = readFile(errFile);
  return r;
}

}  // namespace e2e
