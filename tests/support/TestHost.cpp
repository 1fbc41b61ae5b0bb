// castledrop with the engine's test scenes (tests/scenes, tests/prefabs, tests/materials) in its
// catalogue and the behaviours they use, for end-to-end runs.
#include "app/Program.h"
#include "support/TestBehaviours.h"

int main(int argc, char** argv) {
  app::HostAdditions host;
  host.registerBehaviours = test::registerTestBehaviours;
  host.contentRoots = {CD_TESTS_DIR};
  return app::runMain(argc, argv, host);
}
