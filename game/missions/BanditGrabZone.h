#pragma once
// BanditGrabZone ("BanditCylinderScript"): the bandit's grab zone, a volume that moves with the
// bandit. The player carries a thing into it: the thing goes into the bandit's hands (+100
// money), the bandit runs to its targetPoint (EscapingBandit) and the zone's pirates give chase.
#include <vector>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/media/ParticleEffect.h"

namespace game {

class BanditGrabZone final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<BanditGrabZone>& c);

  static constexpr float kDeliveryPay = 100;

  eng::Ref<eng::SceneObject> thingInHands;
  eng::Ref<eng::SceneObject> Bandit;
  std::vector<eng::Ref<eng::SceneObject>> Person;
  eng::Ref<eng::ParticleEffect> MoneyExplode;

  void zoneEnter(eng::Collider& other) override;
};

}  // namespace game
