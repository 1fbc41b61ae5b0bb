#pragma once
// StrikingPart ("hitScript"): a striking part of an attacker (a zombie's arm or weapon, with a
// body of its own). Entering the castle's zone it deals a blow; entering a barrier's it only
// splinters. After either it rests for a second; it must leave and enter again to strike again.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/ParticleEffect.h"

namespace game {

class StrikingPart final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<StrikingPart>& c);

  eng::Ref<eng::ParticleEffect> woodexpl;
  float minus = 0.2f;

  void zoneEnter(eng::Collider& other) override;
  void oncePerTime1();

  // 1 while ready to strike, 0 during the pause after a blow.
  int oncePerTime() const { return oncePerTime_; }

 private:
  void rest();
  int oncePerTime_ = 1;
};

}  // namespace game
