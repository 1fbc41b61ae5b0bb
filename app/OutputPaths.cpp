#include "app/OutputPaths.h"

#include <deque>
#include <filesystem>
#include <system_error>

namespace app {
namespace fs = std::filesystem;

namespace {
// The path `p` names once made absolute, with every link followed as the system would follow it
// when the file is made: a link to a file that does not exist yet (a log's companion that SQLite
// has still to create) resolves to that file all the same. At most 40 links, as the system.
fs::path resolved(const std::string& p) {
  std::error_code ec;
  fs::path abs = fs::absolute(p, ec);
  if (ec) return fs::path(p).lexically_normal();
  const fs::path relative = abs.relative_path();
  std::deque<fs::path> rest(relative.begin(), relative.end());
  fs::path at = abs.root_path();
  int links = 0;
  while (!rest.empty()) {
    fs::path part = rest.front();
    rest.pop_front();
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      at = at.parent_path();
      continue;
    }
    fs::path next = at / part;
    if (links < 40 && fs::is_symlink(fs::symlink_status(next, ec))) {
      fs::path target = fs::read_symlink(next, ec);
      if (!ec) {
        ++links;
        if (target.is_absolute()) at = target.root_path();
        const fs::path inner = target.relative_path();
        rest.insert(rest.begin(), inner.begin(), inner.end());
        continue;
      }
    }
    at = std::move(next);
  }
  return at;
}

// Whether two paths name one file: the same path once resolved (above), or (for files that
// exist) the same file under another name (a hard link).
bool sameFile(const fs::path& ra, const std::string& a, const fs::path& rb, const std::string& b) {
  if (ra == rb) return true;
  std::error_code ec, eq;
  return fs::exists(a, ec) && fs::exists(b, ec) && fs::equivalent(a, b, eq) && !eq;
}
}  // namespace

std::vector<OutputFile> outputFiles(const Options& o, const std::string& analytics) {
  std::vector<OutputFile> out;
  if (!o.logFile.empty()) out.push_back({"--log", o.logFile});
  if (!o.recordFile.empty()) out.push_back({"--record", o.recordFile});
  // With no --analytics given the path comes from the save's folder, so the message must not blame
  // an option the user never typed.
  if (!analytics.empty()) out.push_back({o.analytics.empty() ? "the analytics file" : "--analytics", analytics});
  for (const TimedName& s : o.screenshots) out.push_back({"--screenshot", s.name});
  for (const DumpAt& d : o.dumps) out.push_back({"--dump", d.file});
  return out;
}

std::optional<std::string> forbiddenOutput(const std::vector<OutputFile>& outputs, const std::string& save,
                                           const std::string& inputScript) {
  struct Kept {
    std::string path, what;
    fs::path real;
  };
  std::vector<Kept> kept;
  auto keep = [&](const std::string& path, std::string what) { kept.push_back({path, std::move(what), resolved(path)}); };
  // SQLite keeps the companions beside the file a linked save leads to, and a save's own name
  // may have companions of its own from before the link: both sets are kept.
  const std::string realSave = resolved(save).string();
  keep(save, "the save");
  for (const std::string& base : {save, realSave})
    for (const char* companion : {"-wal", "-shm", "-journal"})
      keep(base + companion, std::string("the save's ") + companion + " file");
  if (!inputScript.empty()) keep(inputScript, "the input script");
  for (const OutputFile& out : outputs) {
    const fs::path real = resolved(out.path);
    for (const Kept& k : kept)
      if (sameFile(real, out.path, k.real, k.path))
        return out.option + " " + out.path + " is " + k.what + "; it would be overwritten (choose another file)";
  }
  return std::nullopt;
}

}  // namespace app
