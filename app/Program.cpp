#include "app/Program.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/FrontEnd.h"
#include "app/OutputPaths.h"
#include "app/ScriptedInput.h"
#include "engine/EngineSetup.h"
#include "engine/content/Describe.h"
#include "engine/content/JsonFloat.h"
#include "engine/content/SceneLoader.h"
#include "game/GameSetup.h"

namespace app {
namespace fs = std::filesystem;

std::string savePath(const Options& o) {
  if (!o.save.empty()) return o.save;
  if (const char* env = std::getenv("CASTLEDROP_SAVE"); env && *env) return env;
  fs::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home) base = fs::path(home) / ".local" / "share";
  else base = ".";
  return (base / "castledrop" / "prefs.sqlite3").string();
}

fs::path contentRoot() {
  if (const char* env = std::getenv("CASTLEDROP_CONTENT"); env && *env) return env;
  return CD_CONTENT_DIR;
}

nlohmann::ordered_json makeReport(eng::Runtime& rt, std::uint64_t frames) {
  nlohmann::ordered_json prefs = nlohmann::ordered_json::object();
  for (auto& [key, v] : rt.prefs().all()) {
    switch (v.type) {
      case eng::PrefStore::Type::Float: prefs[key] = {{"float", eng::jsonFloat(std::get<float>(v.value))}}; break;
      case eng::PrefStore::Type::Int: prefs[key] = {{"int", std::get<int>(v.value)}}; break;
      case eng::PrefStore::Type::String: prefs[key] = {{"string", std::get<std::string>(v.value)}}; break;
    }
  }
  auto round6 = [](double d) { return std::round(d * 1e6) / 1e6; };
  nlohmann::ordered_json r;
  r["scene"] = rt.scene() ? rt.scene()->name() : "";
  r["frames"] = frames;
  r["realTime"] = round6(rt.clock().realTime());
  r["gameTime"] = round6(rt.clock().totalTime());
  r["timeScale"] = eng::jsonFloat(rt.clock().timeScale);
  r["prefs"] = prefs;
  r["objects"] = rt.scene() ? rt.scene()->objectCount() : 0;
  r["errors"] = rt.log().errorCount();
  return r;
}

namespace {
// --describe: the class or part's fields, read off fresh instances in a runtime of its own whose
// save lives in memory (describing touches no save).
int describe(Program& p, const std::string& name) {
  eng::PrefStore scratch(":memory:");
  eng::Runtime rt(p.registry, scratch, p.catalogue);
  eng::installSceneSystems(rt);
  auto d = eng::describe(rt, name);
  if (!d) {
    std::cerr << "castledrop: there is no behaviour class or part type named \"" << name << "\"\n";
    return kExitBadArguments;
  }
  std::cout << eng::describeText(*d);
  return kExitOk;
}
}  // namespace

int runMain(int argc, char** argv, const HostAdditions& host) {
  Program p;
  if (auto code = parseOptions(argc, argv, p.options)) return *code;
  const Options& o = p.options;

  eng::registerEngineParts(p.registry);
  game::registerGame(p.registry);
  if (host.registerBehaviours) host.registerBehaviours(p.registry);

  try {
    std::vector<fs::path> roots{contentRoot()};
    roots.insert(roots.end(), host.contentRoots.begin(), host.contentRoots.end());
    p.catalogue = eng::Catalogue::scan(roots);
  } catch (const std::exception& e) {
    std::cerr << "castledrop: content error: " << e.what() << '\n';
    return kExitContentError;
  }
  if (o.listScenes) {
    for (auto& n : p.catalogue.sceneNames()) std::cout << n << '\n';
    return kExitOk;
  }
  if (!o.describe.empty()) return describe(p, o.describe);
  if (!p.catalogue.scene(o.scene)) {
    std::cerr << "castledrop: there is no scene named \"" << o.scene << "\" (--list-scenes lists them)\n";
    return kExitBadArguments;
  }

  std::vector<ScriptLine> script;
  if (!o.inputFile.empty()) {
    std::ifstream in(o.inputFile);
    if (!in) {
      std::cerr << "castledrop: cannot read the input script " << o.inputFile << '\n';
      return kExitBadArguments;
    }
    std::string error;
    auto parsed = parseScript(in, error);
    if (!parsed) {
      std::cerr << "castledrop: " << o.inputFile << ": " << error << '\n';
      return kExitBadArguments;
    }
    script = std::move(*parsed);
  }
  for (auto& press : o.presses) {
    eng::InputEvent e;
    e.kind = eng::InputEvent::Kind::Press;
    e.name = press.name;
    script.push_back({press.time, e});
  }
  std::stable_sort(script.begin(), script.end(), [](const ScriptLine& a, const ScriptLine& b) { return a.t < b.t; });

  // Nothing a run writes may take the place of the save or the script it reads.
  std::string save = savePath(o);
  for (const DumpAt& d : o.dumps)
    if (auto what = overwrites(d.file, save, o.inputFile)) {
      std::cerr << "castledrop: --dump " << d.file << " would overwrite " << *what << '\n';
      return kExitBadArguments;
    }

  // The runtime's log: warnings of the save store land in it too.
  std::vector<std::string> earlyWarnings;
  p.prefs = std::make_unique<eng::PrefStore>(save, [&](const std::string& w) { earlyWarnings.push_back(w); });

  eng::RuntimeConfig cfg;
  cfg.seed = o.seed.value_or(o.headless ? 1 : static_cast<std::uint64_t>(std::random_device{}()));
  cfg.deterministicLoads = o.headless;
  cfg.screenSize = {static_cast<float>(o.width), static_cast<float>(o.height)};
  p.runtime = std::make_unique<eng::Runtime>(p.registry, *p.prefs, p.catalogue, cfg);
  eng::Runtime& rt = *p.runtime;
  eng::installSceneSystems(rt);
  if (!o.logFile.empty() && !rt.log().openFile(o.logFile)) {
    std::cerr << "castledrop: cannot write the log file " << o.logFile << '\n';
    return kExitBadArguments;
  }
  for (auto& w : earlyWarnings) rt.log().warning(w);

  std::string analytics = o.analytics.empty() ? (fs::path(save).parent_path() / "analytics.jsonl").string() : o.analytics;
  if (!rt.analytics().open(analytics)) rt.log().warning("cannot write the analytics file " + analytics);

  try {
    rt.loader().loadNow(o.scene);
  } catch (const eng::ContentError& e) {
    std::cerr << "castledrop: content error: " << e.what() << '\n';
    return kExitContentError;
  }

  FrontEnd front(p, std::move(script));
  int code = o.headless ? front.runHeadless() : front.runWindow();
  if (o.report) std::cout << makeReport(rt, front.frames()).dump() << std::endl;
  return code;
}

}  // namespace app
