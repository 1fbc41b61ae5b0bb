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

void GameWorld::pressPlay() {
  // A frame first, so the scene has begun: a press in its very first frame comes before the grab
  // controller's begin, which switches grabbing off again.
  runtime->frame(1.0 / 60.0);
  eng::InputEvent press;
  press.kind = eng::InputEvent::Kind::Press;
  press.name = "StartButton";
  runtime->input().queue(press);
  runtime->frame(1.0 / 60.0);
}

void GameWorld::runUntil(double sceneSeconds, double dt) {
  // A frozen clock (a lost battle's tiny time scale) would never get there: stop once a frame
  // moves the scene's time by less than a thousandth of its own length.
  while (runtime->clock().time() < sceneSeconds - 1e-9) {
    runtime->frame(dt);
    if (runtime->clock().deltaTime() < dt * 1e-3) break;
  }
}

}  // namespace test
