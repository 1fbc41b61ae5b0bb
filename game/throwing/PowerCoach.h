#pragma once
// PowerCoach: tells a new player what the power bar means while it drains. The first time the
// bar drops below full in a location (the first carry), `word` shows for `wordFor` seconds, up
// to wave `wordWaves`; from a quarter left (`lowAt`) until the bar is empty `warning` shows. The
// hand-over to the joystick is the power bar's (and the joystick canvas's own hints).
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class PowerCoach final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<PowerCoach>& c);

  eng::Ref<eng::SceneObject> word;
  eng::Ref<eng::SceneObject> warning;
  float wordFor = 4;
  float wordWaves = 3;
  float lowAt = 0.25f;

  void begin() override;
  void tick() override;

 private:
  bool drained_ = false;  // the bar has dropped below full in this scene
  float wordLeft_ = 0;
};

}  // namespace game
