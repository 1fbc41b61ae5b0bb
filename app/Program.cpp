#include "app/Program.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/FrontEnd.h"
#include "app/Language.h"
#include "app/OutputPaths.h"
#include "app/ScriptedInput.h"
#include "app/StartUpSteps.h"
#include "app/web/Browser.h"
#include "engine/EngineSetup.h"
#include "engine/content/JsonFloat.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/StringTable.h"
#include "engine/core/JsonText.h"
#include "engine/runtime/Describe.h"
#include "engine/runtime/LogFile.h"
#include "game/GameSetup.h"

namespace app {
namespace fs = std::filesystem;

std::string savePath(const Options& o) {
  if (!o.save.empty()) return o.save;
  if (const char* env = std::getenv("CASTLEDROP_SAVE"); env && *env) return env;
  fs::path base;
#ifdef __EMSCRIPTEN__
  // The browser's save: the folder the page keeps in IndexedDB, mounted before the game starts.
  return (fs::path(kBrowserSaveFolder) / "prefs.sqlite3").string();
#endif
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home) base = fs::path(home) / ".local" / "share";
  else base = ".";
  return (base / "castledrop" / "prefs.sqlite3").string();
}

fs::path contentRoot() {
  if (const char* env = std::getenv("CASTLEDROP_CONTENT"); env && *env) return env;
#if !defined(__EMSCRIPTEN__) && defined(__linux__)
  // An installed game keeps its content where its package put it beside the program, so a
  // package unpacked into any folder runs where it lies.
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path installed = (self.parent_path() / CD_CONTENT_FROM_PROGRAM).lexically_normal();
    if (fs::is_directory(installed / "scenes", ec)) return installed;
  }
#endif
  return CD_CONTENT_DIR;
}

nlohmann::ordered_json makeReport(eng::Runtime& rt, std::uint64_t frames) {
  // The keys come sorted and unique: appended as they come, not looked up one by one (which
  // made a save of many keys take minutes).
  nlohmann::ordered_json::object_t entries;
  auto all = rt.prefs().all();
  entries.reserve(all.size());
  for (auto& [key, v] : all) {
    nlohmann::ordered_json value;
    switch (v.type) {
      case eng::PrefStore::Type::Float: value = {{"float", eng::jsonFloat(std::get<float>(v.value))}}; break;
      case eng::PrefStore::Type::Int: value = {{"int", std::get<int>(v.value)}}; break;
      case eng::PrefStore::Type::String: value = {{"string", std::move(std::get<std::string>(v.value))}}; break;
    }
    entries.emplace_back(std::move(key), std::move(value));
  }
  nlohmann::ordered_json prefs(std::move(entries));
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
  if (!rt.notices().shown().empty()) {
    auto& shown = r["notices"] = nlohmann::ordered_json::array();
    for (const auto& n : rt.notices().shown()) shown.push_back(n.text);
  }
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

Program::~Program() {
  // The scene ends first: what its behaviours write as it goes is part of the last write.
  if (runtime) runtime->switchTo(nullptr);
  if (prefs) prefs->close();
  saveWarnings.detach();
}

namespace {
// What the start-up's steps make and hand on to the next (StartUpSteps.h).
struct StartUpState {
  // On the heap: in the browser the program outlives the start-up (its frames come from the page).
  std::unique_ptr<Program> program = std::make_unique<Program>();
  std::vector<fs::path> hostContent;  // the host's content roots, indexed after the game's
  std::vector<ScriptLine> script;
  std::string save;
  std::string analytics;
};


// The content indexed, and every argument that names content or files checked against it.
std::optional<int> readContent(StartUpState& s) {
  Program& p = *s.program;
  const Options& o = p.options;
  try {
    std::vector<fs::path> roots{contentRoot()};
    roots.insert(roots.end(), s.hostContent.begin(), s.hostContent.end());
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
  const std::vector<std::string> languages = eng::tableLanguages(p.catalogue);
  const auto language = chooseLanguage(o.lang, askedLanguage(), languages);
  if (!language) {
    std::string list;
    for (const auto& l : languages) list += (list.empty() ? "" : ", ") + l;
    std::cerr << "castledrop: --lang: there are no texts in \"" << o.lang << "\" (there are: " << list << ")\n";
    return kExitBadArguments;
  }
  auto unknownScene = [&](const char* option, const std::string& name) {
    if (p.catalogue.scene(name)) return false;
    std::cerr << "castledrop: " << option << ": there is no scene named \"" << name << "\" (--list-scenes lists them)\n";
    return true;
  };
  if (unknownScene("--scene", o.scene)) return kExitBadArguments;
  // A scene the catalogue does not hold never comes: a misspelt name, not a run to wait out.
  if (!o.untilScene.empty() && unknownScene("--until-scene", o.untilScene)) return kExitBadArguments;

  if (!o.inputFile.empty()) {
    std::string error;
    auto parsed = readScript(o.inputFile, error);
    if (!parsed) {
      std::cerr << "castledrop: " << o.inputFile << ": " << error << '\n';
      return kExitBadArguments;
    }
    s.script = std::move(*parsed);
  }
  for (auto& press : o.presses) {
    eng::InputEvent e;
    e.kind = eng::InputEvent::Kind::Press;
    e.name = press.name;
    s.script.push_back({press.time, e});
  }
  std::stable_sort(s.script.begin(), s.script.end(), [](const ScriptLine& a, const ScriptLine& b) { return a.t < b.t; });

  s.save = savePath(o);
  s.analytics = o.analytics.empty() ? (fs::path(s.save).parent_path() / "analytics.jsonl").string() : o.analytics;
  if (auto why = forbiddenOutput(outputFiles(o, s.analytics), s.save, o.inputFile)) {
    std::cerr << "castledrop: " << *why << '\n';
    return kExitBadArguments;
  }
  return std::nullopt;
}

std::optional<int> openSave(StartUpState& s) {
  Program& p = *s.program;
  std::string heldElsewhere;  // natively the store finds out itself (a lock on the file)
#ifdef __EMSCRIPTEN__
  if (!p.options.headless && browserSaveHeldElsewhere()) heldElsewhere = "another tab";
#endif
  // The save's warnings reach the runtime's log (and stderr) as they happen, for the whole run.
  p.prefs = std::make_unique<eng::PrefStore>(s.save, [&relay = p.saveWarnings](const std::string& w) { relay(w); },
                                             std::move(heldElsewhere));
  return std::nullopt;
}

// The runtime with its texts' language, its log file and its analytics.
std::optional<int> makeRuntime(StartUpState& s) {
  Program& p = *s.program;
  const Options& o = p.options;
  eng::RuntimeConfig cfg;
  cfg.seed = o.seed.value_or(o.headless ? 1 : static_cast<std::uint64_t>(std::random_device{}()));
  cfg.deterministicLoads = o.headless;
#ifdef __EMSCRIPTEN__
  cfg.threadedLoads = false;  // the browser build has no threads
#endif
  cfg.screenSize = {static_cast<float>(o.width), static_cast<float>(o.height)};
  p.runtime = std::make_unique<eng::Runtime>(p.registry, *p.prefs, p.catalogue, cfg);
  eng::Runtime& rt = *p.runtime;
  rt.setSafeArea({o.safeLeft, o.safeRight, o.safeBottom, o.safeTop});
  eng::installSceneSystems(rt);
  try {
    // A content without tables shows every text as it is.
    p.language.emplace(o.lang, askedLanguage());
    p.language->keep(rt, p.catalogue);
  } catch (const eng::ContentError& e) {
    std::cerr << "castledrop: content error: " << e.what() << '\n';
    return kExitContentError;
  }
  if (!o.logFile.empty() && !eng::openLogFile(rt.log(), o.logFile)) {
    std::cerr << "castledrop: cannot write the log file " << o.logFile << '\n';
    return kExitBadArguments;
  }
  p.saveWarnings.attach(rt.log());
  if (!rt.analytics().open(s.analytics)) rt.log().warning("cannot write the analytics file " + s.analytics);
  return std::nullopt;
}

std::optional<int> loadFirstScene(StartUpState& s) {
  try {
    s.program->runtime->loader().loadNow(s.program->options.scene);
  } catch (const eng::ContentError& e) {
    std::cerr << "castledrop: content error: " << e.what() << '\n';
    return kExitContentError;
  }
  return std::nullopt;
}

// The frames: headless, in the window, or handed to the page.
int play(StartUpState& s) {
  Program& p = *s.program;
  const Options& o = p.options;
  auto front = std::make_unique<FrontEnd>(p, std::move(s.script));
#ifdef __EMSCRIPTEN__
  if (!o.headless) return runInBrowser(std::move(s.program), std::move(front));
#endif
  int code = o.headless ? front->runHeadless() : front->runWindow();
  if (o.report) std::cout << eng::jsonText(makeReport(*p.runtime, front->frames())) << std::endl;
  return code;
}
}  // namespace

int runMain(int argc, char** argv, const HostAdditions& host) {
#ifdef SIGXFSZ
  // A file-size limit (ulimit -f) would end the game at the write that reaches it; ignored, the
  // write fails instead, and the save treats that as a full disk (its progress kept in memory).
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  auto state = std::make_shared<StartUpState>();
  state->hostContent = host.contentRoots;
  Program& p = *state->program;
  p.hostInput = host.feedInput;
  if (auto code = parseOptions(argc, argv, p.options)) return *code;
#ifdef __EMSCRIPTEN__
  const bool spread = !p.options.headless;  // the page's frames come once the start-up is done
#else
  const bool spread = false;
#endif
  // The classes registered a subsystem a step, in the order the registry needs.
  std::vector<StartUpStep> steps;
  auto registering = [&steps, &p](auto registration) {
    steps.emplace_back([registration, &registry = p.registry]() -> std::optional<int> {
      registration(registry);
      return std::nullopt;
    });
  };
  registering(eng::registerEngineParts);
  for (game::Registration r : game::gameRegistrations()) registering(r);
  if (host.registerBehaviours) registering(host.registerBehaviours);
  steps.emplace_back([state] { return readContent(*state); });
  steps.emplace_back([state] { return openSave(*state); });
  steps.emplace_back([state] { return makeRuntime(*state); });
  steps.emplace_back([state] { return loadFirstScene(*state); });
  steps.emplace_back([state] { return std::optional<int>(play(*state)); });
  return runStartUp(std::move(steps), spread);
}

}  // namespace app
