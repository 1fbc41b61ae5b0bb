#pragma once
// The program as a whole: registry, catalogue, save, runtime and the front end that drives the
// frame loop (headless, or the window). A host program (the test host) calls runMain with its
// additions.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Language.h"
#include "app/Options.h"
#include "app/WarningRelay.h"
#include "engine/content/Catalogue.h"
#include "engine/content/Registry.h"
#include "engine/prefs/PrefStore.h"
#include "engine/runtime/Runtime.h"

namespace app {

// What a host program adds to the game (the test host: the engine's test scenes and the
// behaviours they use; a player of its own: input it queues in every frame's input phase, before
// scripted input, which --record writes like any other).
struct HostAdditions {
  std::function<void(eng::Registry&)> registerBehaviours;
  std::vector<std::filesystem::path> contentRoots;  // indexed after the game's content
  std::function<void(eng::Runtime&)> feedInput;
};

struct Program {
  // The save closes (its last write) while the log can still take its warnings.
  ~Program();

  Options options;
  eng::Registry registry;
  eng::Catalogue catalogue;
  WarningRelay saveWarnings;  // outlives the save
  std::unique_ptr<eng::PrefStore> prefs;
  std::unique_ptr<eng::Runtime> runtime;
  std::function<void(eng::Runtime&)> hostInput;  // HostAdditions::feedInput
  std::optional<LanguageKeeper> language;        // the language of the texts, kept each frame
};

// Where the save lives: --save, else $CASTLEDROP_SAVE, else $XDG_DATA_HOME/castledrop/prefs.sqlite3
// (~/.local/share by default).
std::string savePath(const Options& o);
// The game's content folder: $CASTLEDROP_CONTENT; else, for an installed game, the folder its
// package puts it in, found from the program's own place (share/games/castledrop/content beside
// games/castledrop); else the build's content/.
std::filesystem::path contentRoot();

// The report printed by --report.
nlohmann::ordered_json makeReport(eng::Runtime& runtime, std::uint64_t frames);

int runMain(int argc, char** argv, const HostAdditions& host = {});

}  // namespace app
