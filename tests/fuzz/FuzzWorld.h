#pragma once
// What the content fuzzer loads into: the game's and the test scenes' registry, the catalogue of
// content/ and tests/, an in-memory save and a runtime with every scene system. Made once.
#include <memory>

#include "engine/content/Catalogue.h"
#include "engine/content/Registry.h"
#include "engine/prefs/PrefStore.h"
#include "engine/runtime/Runtime.h"

namespace fuzz {

struct FuzzWorld {
  FuzzWorld();
  eng::Registry registry;
  eng::Catalogue catalogue;
  eng::PrefStore prefs{{}};
  std::unique_ptr<eng::Runtime> runtime;
};

FuzzWorld& world();

}  // namespace fuzz
