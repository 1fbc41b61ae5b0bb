#pragma once
// MissionGround ("GroundScript"): the ground of a rescue mission, which hears what lands on it. A
// throwable that the player has grabbed at least once makes a noise when it touches the ground
// (its aim marker says so, TargetAppear's CheckIsGrabbed): the nearest pirate of Persons goes to
// it, and follows it if it rolls on. Every landing of a throwable puffs its dust.
#include <vector>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class MissionGround final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<MissionGround>& c);

  static constexpr float kFarthest = 100000000;  // no pirate farther than this hears a noise

  eng::Ref<eng::SceneObject> Pirate;
  std::vector<eng::Ref<eng::SceneObject>> Persons;

  void contactEnter(eng::Collider& other) override;
  // Sends the nearest pirate to what landed last (the first listed among equally near ones).
  void PirateGoToSound();

  const eng::Ref<eng::Placement>& landed() const { return target_; }

 private:
  eng::Ref<eng::Placement> target_;  // the thrown object that landed last
};

}  // namespace game
