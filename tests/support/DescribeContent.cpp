// castledrop_describe ROOT...: builds every scene of the catalogue of these content folders with
// the game's registry and prints one canonical description a line (support/SceneDescription.h),
// scene by scene in name order. Two content trees that print the same make the same game.
#include <iostream>

#include "engine/content/ContentError.h"
#include "game/GameSetup.h"
#include "support/SceneDescription.h"
#include "support/TestWorld.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: castledrop_describe CONTENT_ROOT...\n";
    return 2;
  }
  try {
    test::TestWorld w([](eng::Registry& r) { game::registerGame(r); }, {}, std::vector<std::string>(argv + 1, argv + argc));
    for (const std::string& name : w.catalogue.sceneNames()) std::cout << test::describeScene(*w.runtime, name).dump() << '\n';
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 3;
  }
  return 0;
}
