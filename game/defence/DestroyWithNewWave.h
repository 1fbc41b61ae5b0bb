#pragma once
// An object that lives only as long as the wave it began in: as soon as the stored "wave" differs
// from the one it saw at its begin (the director announces the next wave on the tick after the
// last zombie died), it is removed and `what` (a vanishing effect) is copied in its place, once.
// A special wave's release stores the same number again, which changes nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class DestroyWithNewWave final : public eng::Behaviour {
 public:
  eng::Ref<eng::SceneObject> what;  // template copied where the object was

  void begin() override;
  void tick() override;

  float appearwave() const { return appearwave_; }
  float currentwave() const { return currentwave_; }
  float check() const { return check_; }

 private:
  float appearwave_ = 0;   // "wave" at begin
  float currentwave_ = 0;  // "wave" on the last tick
  float check_ = 1;        // 1 until the object has been replaced
};

}  // namespace game
