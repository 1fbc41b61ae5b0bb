#pragma once
// RoomVariants ("randomrooms"): the first two rooms of the run come in two variants each, drawn
// when the run begins (the second room's draw is kept under the int key "brnum"). As the run goes
// on, the first room's surfaces give way to the second's once it is reached ("rl" 1), the first
// room goes at the third area ("rl" 2) and the second at the fourth ("rl" 3).
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class RoomVariants final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<RoomVariants>& c);

  eng::Ref<eng::SceneObject> lr, lr180;
  eng::Ref<eng::SceneObject> br, br1;
  eng::Ref<eng::SceneObject> planelr, planelr1;
  eng::Ref<eng::SceneObject> planebr, planebr1;

  void begin() override;
  void tick() override;

 private:
  int lrnum_ = 0;  // variant of the first room
  int brnum_ = 0;  // variant of the second room
};

}  // namespace game
