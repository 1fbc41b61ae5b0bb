// castledrop_describe ROOT...: builds every scene of the catalogue of these content folders with
// the game's registry and prints one canonical description a line (support/SceneDescription.h),
// scene by scene in name order. Two content trees that print the same make the same game.
// castledrop_describe --classes: what --describe prints for every behaviour class and part type
// the game registers, in name order (the registry's whole description; tests/golden/classes.txt
// keeps it, scripts/golden writes it again).
#include <iostream>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/runtime/Describe.h"
#include "game/GameSetup.h"
#include "support/SceneDescription.h"
#include "support/TestWorld.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: castledrop_describe CONTENT_ROOT... | castledrop_describe --classes\n";
    return 2;
  }
  try {
    if (std::string(argv[1]) == "--classes") {
      test::TestWorld w([](eng::Registry& r) { game::registerGame(r); });
      for (const std::string& name : w.registry.classNames()) std::cout << eng::describeText(*eng::describe(*w.runtime, name));
      for (const std::string& name : w.registry.partNames()) std::cout << eng::describeText(*eng::describe(*w.runtime, name));
      return 0;
    }
    test::TestWorld w([](eng::Registry& r) { game::registerGame(r); }, {}, std::vector<std::string>(argv + 1, argv + argc));
    for (const std::string& name : w.catalogue.sceneNames()) std::cout << test::describeScene(*w.runtime, name).dump() << '\n';
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 3;
  }
  return 0;
}
