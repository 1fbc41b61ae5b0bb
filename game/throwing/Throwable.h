#pragma once
// Throwable ("objectscript"): the burst of a thrown or breakable object. A burst puts the burst
// effect where the object is and, a moment later, replaces the object by its remains. The object
// bursts once: the first Burst (or BurstRed) disarms it; BursTest arms it again.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class Throwable final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<Throwable>& c);

  eng::Ref<eng::SceneObject> burst;
  eng::Ref<eng::SceneObject> cube;
  eng::Ref<eng::SceneObject> what;

  // Bursts if armed: the effect now, the remains 0.1 s later.
  void Burst();
  // The red burst (the skeleton's): raises "axenum1" and sets "EnemySpeed" to 8; remains 0.5 s later.
  void BurstRed();
  // An effect now, then Burst 0.8 s later, armed or not.
  void BurstMid();
  // Burst 3 s from now.
  void GBurst();
  // Arms the object again.
  void BursTest();
  // Replaces the object by its remains.
  void disap();

  // 1 while the object may still burst.
  float num() const { return num_; }

 private:
  void effectHere();
  float num_ = 1;
};

}  // namespace game
