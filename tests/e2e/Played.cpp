/*
 * Runs the game headless on one scene and turns what it leaves behind into values a test can
 * query. play() builds the command line, then parses the report and the dumps, each dump becoming
 * a map from object path to object; the lookups read those.
 */
#include "e2e/Played.h"

#include <gtest/gtest.h>

namespace e2e {
using nlohmann::json;

Dump readDumpByPath(const std::string& file) {
  Dump out;
  const json doc = json::parse(readFile(file));
  // The scene and frame go under ".", beside the objects; of objects sharing a path, the last one
  // stays.
  out["."] = {{"scene", doc["scene"]}, {"frame", doc["frame"]}};
  for (const json& o : doc["objects"]) out[o["path"].get<std::string>()] = o;
  return out;
}
const json& at(const Dump& d, const std::string& path) {
  // Static, so the returned reference outlives the call; being null, it fails the is_object()
  // tests below.
  static const json none;
  auto it = d.find(path);
  EXPECT_NE(it, d.end()) << path << " is not in the dump";
  return it == d.end() ? none : it->second;
}
// An object the dump does not have is a failure (at) and neither shown nor on.
bool shown(const Dump& d, const std::string& path) {
  const json& o = at(d, path);
  return o.is_object() && o.value("activeInHierarchy", false);
}
bool on(const Dump& d, const std::string& path) {
  const json& o = at(d, path);
  return o.is_object() && o.value("activeSelf", false);
}

Played play(const TempDir& dir, const std::string& save, const std::string& scene, const std::vector<std::string>& presses,
            const std::vector<double>& dumpsAt, double seconds, std::vector<std::string> extra) {
  std::vector<std::string> args{"--headless", "--fps", "60", "--save", save, "--scene", scene, "--seconds",
                                std::to_string(seconds), "--report"};
  for (const std::string& p : presses) args.insert(args.end(), {"--press", p});
  std::vector<std::string> files;
  for (double t : dumpsAt) {
    // The index keeps names apart when times repeat: 1.5 twice gives dump0-1.500000.json and
    // dump1-1.500000.json.
    files.push_back(dir.file("dump" + std::to_string(files.size()) + "-" + std::to_string(t) + ".json"));
    args.insert(args.end(), {"--dump", files.back() + "@" + std::to_string(t)});
  }
  args.insert(args.end(), extra.begin(), extra.end());
  auto r = run(kGame, args);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  Played out;
  out.exitCode = r.exitCode;
  out.report = lastJsonLine(r.out);
  // The -1 makes a report without an error count fail.
  EXPECT_EQ(out.report.value("errors", -1), 0) << r.out;
  // Same order as dumpsAt, so dumps[i] was taken at dumpsAt[i].
  for (const std::string& f : files) out.dumps.push_back(readDumpByPath(f));
  return out;
}
float pref(const Played& r, const std::string& key) {
  const json& prefs = r.report["prefs"];
  // [] on a const json needs the key to exist, hence contains first.
  return prefs.contains(key) ? prefs[key]["float"].get<float>() : 0.0f;
}


}  // namespace e2e
