#pragma once
// Drifter ("followme"): drifts by 0.1 along each of its own axes every frame, whatever the frame's
// length. It has nothing for scenes to set.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsBody.h"

namespace game {

class Drifter final : public eng::Behaviour {
 public:
  static constexpr float kStep = 0.1f;

  void begin() override;
  void tick() override;

  const eng::Ref<eng::PhysicsBody>& body() const { return body_; }

 private:
  eng::Ref<eng::PhysicsBody> body_;  // its object's body, found when it begins
};

}  // namespace game
