#pragma once
// A TestWorld with the game's behaviours and the game's content (content/) as its catalogue.
#include <string_view>

#include "support/TestWorld.h"

namespace test {

struct GameWorld : TestWorld {
  explicit GameWorld(eng::RuntimeConfig config = {});

  // Builds and starts a scene of the game's catalogue. Throws ContentError.
  eng::Scene& open(std::string_view name);
  // Presses the start panel's PLAY by name, as a script would, in the frame after the next: a
  // battle waits behind its start panel (frozen a second after it opens) until then.
  void pressPlay();
  // Runs frames until the scene's own clock reaches `sceneSeconds` (game time since it began).
  void runUntil(double sceneSeconds, double dt = 1.0 / 60.0);
};

}  // namespace test
