#pragma once
// TutorialScript1: the first tutorial. A hand hint until the first grab, then an icon over the
// first enemy while it lives, then, once the first barrel and the first enemy are both gone, the
// aim hint.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class TutorialScript1 final : public eng::Behaviour {
 public:
  std::vector<eng::Ref<eng::SceneObject>> Barrel;  // element 0: the first barrel to grab
  eng::Ref<eng::SceneObject> hand;                 // the hand hint
  std::vector<eng::Ref<eng::SceneObject>> Enemy;   // element 0: the first enemy
  eng::Ref<eng::SceneObject> EnemyIcon;
  eng::Ref<eng::SceneObject> aim;                  // the aim hint

  void tick() override;
};

}  // namespace game
