/*
 * Fills the registry and catalogue before building the one runtime that takes them both.
 */
#include "fuzz/FuzzWorld.h"

#include "engine/EngineSetup.h"
#include "game/GameSetup.h"
#include "support/TestBehaviours.h"

namespace fuzz {

FuzzWorld::FuzzWorld() {
  eng::registerEngineParts(registry);
  game::registerGame(registry);
  test::registerTestBehaviours(registry);
  catalogue = eng::Catalogue::scan({CD_CONTENT_DIR, CD_TESTS_DIR});
  runtime = std::make_unique<eng::Runtime>(registry, prefs, catalogue);
  runtime->log().setEcho(false);
  eng::installSceneSystems(*runtime);
}

FuzzWorld& world() {
  // Built on the first call, so later inputs meet whatever state earlier ones left.
  static FuzzWorld w;
  return w;
}

}  // namespace fuzz
