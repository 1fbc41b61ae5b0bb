#pragma once
// The bandit of a rescue mission and its grab zone. The player carries a thing into the zone
// (BanditCylinderScript, a volume that moves with the bandit): the thing goes into the bandit's
// hands (+100 money), the bandit runs to its targetPoint and the zone's pirates give chase. The
// bandit wins the mission when its volume meets the object named "CubeToRun": the game freezes,
// the win panel shows and the save moves on to the mission the bandit names. A guard that
// catches it leaves banditElasticBody in its place.
#include <string>
#include <vector>

#include "engine/anim/AnimController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/media/ParticleEffect.h"
#include "engine/nav/NavAgent.h"

namespace game {

class BanditScript final : public eng::Behaviour {
 public:
  eng::Ref<eng::SceneObject> banditElasticBody;  // template left in its place when it is caught
  eng::Ref<eng::SceneObject> WinPanel;           // kept for the scene; nothing reads it
  eng::Ref<eng::AnimController> anim;
  eng::Ref<eng::NavAgent> Bandit;
  eng::Ref<eng::SceneObject> hand;               // kept for the scene; nothing reads it
  eng::Ref<eng::Placement> targetPoint;          // where it runs with the thing
  eng::Ref<eng::SceneObject> WinCont;            // the win panel
  eng::Ref<eng::SceneObject> AreaGreen;          // shown while the player carries a thing
  eng::Ref<eng::SceneObject> EndPanel;           // kept for the scene; nothing reads it
  std::string LvlName = "mission";               // the next mission's scene
  float LvlNumber = 1;                           // the next mission's number, from 0

  void begin() override;
  void tick() override;
  void zoneEnter(eng::Collider& other) override;

  // Runs to where targetPoint is now.
  void BanditRunning();
  // Caught: banditElasticBody takes its place, once.
  void BanditEnding();

  bool caught() const { return checknum != 1; }
  bool won() const { return won_; }

 private:
  float checknum = 1;  // 1 until it is caught
  bool won_ = false;   // the mission was won in this scene run
};

class BanditCylinderScript final : public eng::Behaviour {
 public:
  static constexpr float kDeliveryPay = 100;

  eng::Ref<eng::SceneObject> thingInHands;          // the thing shown in the bandit's hands
  eng::Ref<eng::SceneObject> Bandit;                // carries the BanditScript
  std::vector<eng::Ref<eng::SceneObject>> Person;   // the pirates the grab alarms
  eng::Ref<eng::ParticleEffect> MoneyExplode;

  void zoneEnter(eng::Collider& other) override;
};

}  // namespace game
