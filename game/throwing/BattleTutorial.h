#pragma once
// BattleTutorial ("TutorialScript1"): the first battle's tutorial. A hand hint until the first
// grab, then an icon over the first enemy while it lives, then, once the first barrel and the
// first enemy are both gone, the aim hint.
#include <vector>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class BattleTutorial final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<BattleTutorial>& c);

  std::vector<eng::Ref<eng::SceneObject>> Barrel;
  eng::Ref<eng::SceneObject> hand;
  std::vector<eng::Ref<eng::SceneObject>> Enemy;
  eng::Ref<eng::SceneObject> EnemyIcon;
  eng::Ref<eng::SceneObject> aim;

  void tick() override;
};

}  // namespace game
