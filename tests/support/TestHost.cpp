// castledrop with the engine's test scenes (tests/scenes, tests/prefabs, tests/materials) in its
// catalogue and the behaviours they use, for end-to-end runs.
#include "app/Program.h"
#include "support/TestBehaviours.h"

int main(int argc, char** argv) { return app::runMain(argc, argv, {test::registerTestBehaviours, {CD_TESTS_DIR}}); }
