/*
 * Collects the files a run is about to write and looks for one that coincides with a file the run
 * must keep. Each path travels with the option it came from, so the refusal can name that option.
 * runMain makes both calls before it opens the save, prints the reason if there is one and exits.
 */
#include "app/OutputPaths.h"

#include <filesystem>
#include <system_error>

namespace app {
namespace fs = std::filesystem;

namespace {
// Whether two paths name one file: the same path once made absolute and free of "..", links
// followed, or (for files that exist) the same file under another name (a hard link).
bool sameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  fs::path ca = fs::weakly_canonical(fs::absolute(a, ec), ec);
  fs::path cb = fs::weakly_canonical(fs::absolute(b, ec), ec);
  // weakly_canonical returns an empty path on failure; without the empty check two failures would
  // compare as the same file.
  if (!ca.empty() && ca == cb) return true;
  std::error_code eq;
  // equivalent compares identity on disk, so both files must exist; an error counts as "not the
  // same".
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
  };
  std::vector<Kept> kept{{save, "the save"}};
  // The suffix follows the whole name: prefs.sqlite3 also keeps prefs.sqlite3-wal,
  // prefs.sqlite3-shm and prefs.sqlite3-journal.
  for (const char* companion : {"-wal", "-shm", "-journal"})
    kept.push_back({save + companion, std::string("the save's ") + companion + " file"});
  if (!inputScript.empty()) kept.push_back({inputScript, "the input script"});
  for (const OutputFile& out : outputs)
    for (const Kept& k : kept)
      if (sameFile(out.path, k.path))
        return out.option + " " + out.path + " is " + k.what + "; it would be overwritten (choose another file)";
  return std::nullopt;
}

}  // namespace app
