#pragma once
// Castle ("TowerScript"): the castle. Its health is its height: every blow (HealthMinus) sinks it
// into the ground, the health bar shows the height left as a share of the starting height, and
// when none is left the end panel shows and the game freezes. The castle's body is lightened for
// a second after each blow.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Placement.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace game {

class Castle final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<Castle>& c);

  float newhealth = 0;
  eng::Ref<eng::Placement> tower;
  eng::Ref<eng::FillImage> bar;
  eng::Ref<eng::SceneObject> EndCont;

  // The mass of the castle's body while a blow is being taken.
  static constexpr float kStruckMass = 0.0001f;

  void begin() override;
  void tick() override;
  void HealthMinus(float minus);
  void massBack();

  // The resting place and the current height (the health), the body's mass at begin, and
  // whether the loss has been shown.
  float xpos() const { return xpos_; }
  float ypos() const { return ypos_; }
  float zpos() const { return zpos_; }
  float mass() const { return mass_; }
  bool lost() const { return once_ == 1; }

 private:
  float xpos_ = 0, ypos_ = 0, zpos_ = 0;
  float mass_ = 0;
  float once_ = 0;  // 1 once the loss has been shown
};

}  // namespace game
