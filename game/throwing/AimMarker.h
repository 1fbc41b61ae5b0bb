#pragma once
// AimMarker ("TargetAppear"): the aim marker of a throwable (its children Cross and Sphere), shown
// from the grab until 0.2 s after the release, and the memory of whether the object was ever
// grabbed.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/media/ParticleEffect.h"

namespace game {

class AimMarker final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<AimMarker>& c);

  static constexpr float kHideDelay = 0.2f;

  eng::Ref<eng::SceneObject> Cross;
  eng::Ref<eng::SceneObject> Sphere;
  bool isItGrabbed = false;
  eng::Ref<eng::ParticleEffect> groundParticle;

  // Shows the marker and frees the body of every constraint it lay under.
  void Appear();
  // Hides the marker 0.2 s from now.
  void DisAp();
  void Disap();
  void ItIsGrabbedNow() { isItGrabbed = true; }
  void GroundPartSystem();
  // A landing on a mission ground: the ground sends a pirate to it, if the player ever grabbed it.
  void CheckIsGrabbed(eng::SceneObject* ground);
  void DeleteObject();
};

}  // namespace game
