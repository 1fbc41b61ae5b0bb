// The README's examples, run as they are written. Every code block that plays (a line with
// "./play --" or the test host) runs as a bash script in a scratch folder, `./play` standing for
// the built game (./play installs, builds and starts it) and the test host for the built one; the
// JSON-lines block a paragraph says is "Saved as `NAME`" is that file. What the README says a
// block gives is what it gave: a grep's `# "..."` note is in what it printed, the report a block
// shows right after it is the report printed, "ends with `X`" in the paragraph before it is in
// the report, and every file a --dump or --screenshot names was written. None plays on the
// player's own save: each names a save of its own, and the default save is never made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/Run.h"

namespace {
using nlohmann::json;
namespace fs = std::filesystem;

struct Example {
  std::string block;       // the code block as written
  std::string before;      // the prose before it (since the block before)
  std::string blockBefore; // the code block before that prose
  std::string after;       // the code block right after it (no prose between), if any
  int line = 0;            // where it starts in the README
};
void PrintTo(const Example& e, std::ostream* os) { *os << "README.md:" << e.line; }

std::string readme() { return e2e::readFile(std::string(CD_SOURCE_DIR) + "/README.md"); }

// Its lines with the shell's continuations joined.
std::vector<std::string> commands(const std::string& block) {
  std::vector<std::string> out;
  std::istringstream in(block);
  std::string line, joined;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\\') {
      joined += line.substr(0, line.size() - 1);
      continue;
    }
    out.push_back(joined + line);
    joined.clear();
  }
  return out;
}

bool plays(const std::string& command) {
  return command.find("./play --") != std::string::npos || command.find("castledrop_testhost --") != std::string::npos;
}

std::vector<Example> examples() {
  std::vector<Example> out;
  std::istringstream in(readme());
  std::string line, prose, block, lastBlock;
  bool inBlock = false, proseSinceBlock = false;
  int number = 0, blockLine = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.rfind("```", 0) == 0) {
      if (!inBlock) {
        inBlock = true;
        block.clear();
        blockLine = number + 1;
        continue;
      }
      inBlock = false;
      if (!out.empty() && out.back().after.empty() && !proseSinceBlock && out.back().block == lastBlock) out.back().after = block;
      bool any = false;
      for (const std::string& c : commands(block)) any = any || plays(c);
      if (any) out.push_back({block, prose, lastBlock, "", blockLine});
      lastBlock = block;
      prose.clear();
      proseSinceBlock = false;
      continue;
    }
    if (inBlock) {
      block += line + "\n";
    } else {
      prose += line + "\n";
      proseSinceBlock = proseSinceBlock || line.find_first_not_of(" \t") != std::string::npos;
    }
  }
  return out;
}

std::string replaced(std::string text, const std::string& what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  for (std::string d; std::getline(dirs, d, ':');)
    if (!d.empty() && fs::exists(fs::path(d) / program)) return true;
  return false;
}

TEST(Readme, HasExamplesThatPlay) { EXPECT_GE(examples().size(), 8u); }

// Every command of the README that plays, in a block or in the text, names a save of its own.
TEST(Readme, EveryExampleThatPlaysHasASaveOfItsOwn) {
  const std::string text = readme();
  std::vector<std::string> found;
  for (const Example& e : examples())
    for (const std::string& c : commands(e.block))
      if (plays(c)) found.push_back(c);
  const std::regex inlineCode("`([^`]+)`");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), inlineCode); it != std::sregex_iterator(); ++it)
    if (plays((*it)[1].str())) found.push_back((*it)[1].str());
  EXPECT_GE(found.size(), 9u);
  for (const std::string& c : found) EXPECT_NE(c.find("--save "), std::string::npos) << c;
}

class ReadmeBlock : public ::testing::TestWithParam<Example> {};

TEST_P(ReadmeBlock, RunsAsWrittenAndGivesWhatItSays) {
  const Example& e = GetParam();
  if (e.block.find("xvfb-run") != std::string::npos && !onPath("xvfb-run")) GTEST_SKIP() << "no xvfb-run here";
  e2e::TempDir dir;
  const std::string work = dir.file("work"), home = dir.file("home");
  fs::create_directories(work);
  fs::create_directories(home);

  // The file the paragraph before says the block before it is saved as.
  std::smatch saved;
  if (std::regex_search(e.before, saved, std::regex("Saved as `([^`]+)`")))
    e2e::writeFile(work + "/" + saved[1].str(), e.blockBefore);

  std::string script = e.block;
  script = replaced(script, "build/tests/castledrop_testhost ", e2e::kTestHost + " ");
  script = replaced(script, "./play ", e2e::kGame + " ");
  script = replaced(script, " tests/e2e/scripts/", std::string(" ") + CD_SOURCE_DIR + "/tests/e2e/scripts/");
  const e2e::Result r = e2e::run("/bin/bash", {"-c", "set -euo pipefail\ncd '" + work + "'\n" + script},
                                 {"HOME=" + home, "XDG_DATA_HOME=", "CASTLEDROP_SAVE="});
  ASSERT_EQ(r.exitCode, 0) << script << "\n" << r.err;
  EXPECT_FALSE(fs::exists(home + "/.local/share/castledrop")) << "it played on the player's own save";

  // A grep's note of what it prints.
  for (const std::string& c : commands(e.block)) {
    const std::size_t note = c.find("# \"");
    if (c.rfind("grep", 0) == 0 && note != std::string::npos) {
      const std::string says = c.substr(note + 2);
      EXPECT_NE(r.out.find(says), std::string::npos) << says << " in:\n" << r.out;
    }
  }
  // The report shown right after the block.
  if (e.after.rfind("{\"scene\"", 0) == 0) {
    EXPECT_EQ(e2e::lastJsonLine(r.out), json::parse(e.after)) << r.out;
  }
  // What the paragraph before says the report ends with.
  std::smatch ends;
  if (std::regex_search(e.before, ends, std::regex("ends with `([^`]+)`"))) {
    const json report = e2e::lastJsonLine(r.out);
    const std::string tail = ends[1].str();
    EXPECT_NE(report.dump().find(tail), std::string::npos) << tail << " in:\n" << r.out;
  }
  // Every file it says to write.
  const std::regex output("--(dump|screenshot) ([^ @]+)");
  for (const std::string& c : commands(e.block))
    for (auto it = std::sregex_iterator(c.begin(), c.end(), output); it != std::sregex_iterator(); ++it)
      EXPECT_TRUE(fs::exists(work + "/" + (*it)[2].str())) << (*it)[2].str();
}

INSTANTIATE_TEST_SUITE_P(Readme, ReadmeBlock, ::testing::ValuesIn(examples()));

}  // namespace
