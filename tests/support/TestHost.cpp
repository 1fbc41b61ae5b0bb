// castledrop with the behaviours of the engine's test scenes, for end-to-end runs.
#include "app/Program.h"
#include "support/TestBehaviours.h"

int main(int argc, char** argv) { return app::runMain(argc, argv, test::registerTestBehaviours); }
