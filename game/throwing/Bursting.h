#pragma once
// bursting: an object that bursts by itself `timeUntilBurst` seconds after it begins: the intact
// part goes, the debris shows, an explosion is copied in, the object swells for a moment and is
// gone 0.05 s later.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class bursting final : public eng::Behaviour {
 public:
  eng::Ref<eng::SceneObject> ObjectForBurst;        // the intact object, destroyed at the burst
  eng::Ref<eng::SceneObject> RubbishfromTheObject;  // the debris, shown at the burst
  float timeUntilBurst = 0;
  float plus = 1;                                   // growth of the local scale per physics step after the burst
  eng::Ref<eng::SceneObject> explosion;             // template of the explosion

  void begin() override;
  void fixedTick() override;
  void burst();
  void deleteSelf();

  bool IsBurst() const { return IsBurst_; }

 private:
  bool IsBurst_ = false;
};

}  // namespace game
