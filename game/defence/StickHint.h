#pragma once
// StickHint: shows how to take the joystick until a thumb first does: `hint` (a thumb pushing a
// ring where the thumb goes, with its words) is on while `stick` has never been held, off from
// the first hold on.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Joystick.h"

namespace game {

class StickHint final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<StickHint>& c);

  eng::Ref<eng::Joystick> stick;
  eng::Ref<eng::SceneObject> hint;

  void tick() override;

 private:
  bool taken_ = false;
};

}  // namespace game
