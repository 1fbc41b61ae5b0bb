#pragma once
// checkZombieOnCross: the targets seen through the carried object's trigger volume, whose
// outlines are set back to normal when the object is released.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ViewCamera.h"

namespace game {

class checkZombieOnCross final : public eng::Behaviour {
 public:
  eng::Ref<eng::ViewCamera> cam;  // kept for the scene; nothing reads it

  // 0 while the object is carried (the grab controller writes it), 1 after changeNumberTo1.
  float checknumber = 0;

  // A pirate of a rescue mission coming into the volume is listed (once) and shows the target
  // look; leaving, it goes back to the normal look and stays listed. Other colliders change
  // nothing, so in a battle the list stays empty.
  void zoneEnter(eng::Collider& other) override;
  void zoneExit(eng::Collider& other) override;

  // The release: every listed target that still exists gets its normal outline back.
  void changeNumberTo1();
  void changeNumberTo0() { checknumber = 0; }

  const std::vector<eng::Ref<eng::SceneObject>>& targets() const { return GoinTrigger; }

 private:
  // Targets that entered the trigger volume; entries are never removed.
  std::vector<eng::Ref<eng::SceneObject>> GoinTrigger;
};

}  // namespace game
