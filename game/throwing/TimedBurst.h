#pragma once
// TimedBurst ("bursting"): an object that bursts by itself `timeUntilBurst` seconds after it
// begins: the intact part goes, the debris shows, an explosion is copied in, the object swells for
// a moment and is gone 0.05 s later.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class TimedBurst final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<TimedBurst>& c);

  eng::Ref<eng::SceneObject> ObjectForBurst;
  eng::Ref<eng::SceneObject> RubbishfromTheObject;
  float timeUntilBurst = 0;
  float plus = 1;
  eng::Ref<eng::SceneObject> explosion;

  void begin() override;
  void fixedTick() override;
  void burst();
  void deleteSelf();

  bool isBurst() const { return isBurst_; }

 private:
  bool isBurst_ = false;
};

}  // namespace game
