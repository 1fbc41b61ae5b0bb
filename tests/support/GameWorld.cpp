#include "support/GameWorld.h"

#include "engine/content/SceneLoader.h"
#include "game/GameSetup.h"

namespace test {

GameWorld::GameWorld(eng::RuntimeConfig config)
    : TestWorld([](eng::Registry& r) { game::registerGame(r); }, config, {CD_CONTENT_DIR}) {}

eng::Scene& GameWorld::open(std::string_view name) {
  runtime->loader().loadNow(name);
  return *runtime->scene();
}

void GameWorld::runUntil(double sceneSeconds, double dt) {
  // A frozen clock (a tiny time scale) would never get there: give up after a million frames.
  for (int guard = 0; runtime->clock().time() < sceneSeconds - 1e-9 && guard < 1'000'000; ++guard) runtime->frame(dt);
}

}  // namespace test
