#pragma once
// AimTargets ("checkZombieOnCross"): the targets seen through the carried object's trigger volume,
// whose outlines are set back to normal when the object is released.
#include <vector>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ViewCamera.h"

namespace game {

class AimTargets final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<AimTargets>& c);

  eng::Ref<eng::ViewCamera> cam;

  // A pirate of a rescue mission coming into the volume is listed (once) and shows the target
  // look; leaving, it goes back to the normal look and stays listed. Other colliders change
  // nothing, so in a battle the list stays empty.
  void zoneEnter(eng::Collider& other) override;
  void zoneExit(eng::Collider& other) override;

  // The release: every listed target that still exists gets its normal outline back.
  void changeNumberTo1();
  // The grab.
  void changeNumberTo0() { checknumber_ = 0; }

  // 0 while the object is carried, 1 after the release.
  float checknumber() const { return checknumber_; }
  const std::vector<eng::Ref<eng::SceneObject>>& targets() const { return targets_; }

 private:
  float checknumber_ = 0;
  // Targets that entered the trigger volume; entries are never removed.
  std::vector<eng::Ref<eng::SceneObject>> targets_;
};

}  // namespace game
