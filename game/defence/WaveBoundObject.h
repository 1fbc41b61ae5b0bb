#pragma once
// WaveBoundObject ("DestroyWithNewWave"): an object that lives only as long as the wave it began
// in: as soon as the stored "wave" differs from the one it saw at its begin (the director
// announces the next wave on the tick after the last zombie died), it is removed and `what` (a
// vanishing effect) is copied in its place, once. A special wave's release stores the same number
// again, which changes nothing.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class WaveBoundObject final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<WaveBoundObject>& c);

  eng::Ref<eng::SceneObject> what;

  void begin() override;
  void tick() override;

  float appearWave() const { return appearWave_; }
  float currentWave() const { return currentWave_; }
  float check() const { return check_; }

 private:
  float appearWave_ = 0;   // "wave" at begin
  float currentWave_ = 0;  // "wave" on the last tick
  float check_ = 1;        // 1 until the object has been replaced
};

}  // namespace game
