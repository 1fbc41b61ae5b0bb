#pragma once
// The program as a whole: registry, catalogue, save, runtime and the front end that drives the
// frame loop (headless, or the window). Test hosts call runMain with extra behaviours.
#include <functional>
#include <memory>
#include <string>

#include "app/Options.h"
#include "app/WarningRelay.h"
#include "engine/content/Catalogue.h"
#include "engine/content/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PrefStore.h"

namespace app {

using ExtraRegistration = std::function<void(eng::Registry&)>;

struct Program {
  // The save closes (its last write) while the log can still take its warnings.
  ~Program();

  Options options;
  eng::Registry registry;
  eng::Catalogue catalogue;
  WarningRelay saveWarnings;  // outlives the save
  std::unique_ptr<eng::PrefStore> prefs;
  std::unique_ptr<eng::Runtime> runtime;
};

// Where the save lives: --save, else $CASTLEDROP_SAVE, else $XDG_DATA_HOME/castledrop/prefs.sqlite3
// (~/.local/share by default).
std::string savePath(const Options& o);
// The content folders: $CASTLEDROP_CONTENT or the build's content/, then the test scenes.
std::vector<std::string> contentRoots();

// The report printed by --report.
nlohmann::ordered_json makeReport(eng::Runtime& runtime, std::uint64_t frames);

int runMain(int argc, char** argv, const ExtraRegistration& extra = {});

}  // namespace app
