#pragma once
// PirateGuard ("PirateRunning"): a guard of a rescue mission. It stands until something sends it:
// a noise (a grabbed object landing on the ground, MissionGround) while no alarm is on, the alarm
// when the bandit takes a thing (Run, from the grab zone), or, for a pirate with CatchBandit, the
// start of play, from which it walks after the bandit at RunningSpeed. It follows its target as
// the target moves. Its volume knocks it out when a thrown object that is not a thing falls into
// it (+10 money, PersonBody in its place); catching the player or the bandit loses the mission
// (MissionEnd.h): the player's body brings up the end panel, and 2 s after a catch of the bandit
// the pirate does (EndCont). Its TRY AGAIN reloads the mission. It also wrecks a ship it runs into.
#include <vector>

#include "engine/anim/AnimController.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"

namespace game {

class PirateGuard final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<PirateGuard>& c);

  static constexpr float kKnockOutPay = 10;
  static constexpr float kEndPanelAfter = 2;  // seconds from catching the bandit to the end panel

  eng::Ref<eng::AnimController> anim;
  eng::Ref<eng::NavAgent> Pirate;
  bool stay = false;
  bool run = false;
  bool CatchBandit = false;
  eng::Ref<eng::Placement> target;
  eng::Ref<eng::SceneObject> Arrr;
  eng::Ref<eng::SceneObject> PirateTransform;
  eng::Ref<eng::SceneObject> MainPlayer;
  eng::Ref<eng::SceneObject> PersonFirstPosition;
  eng::Ref<eng::SceneObject> pyramidCheck;
  eng::Ref<eng::SceneObject> PirateWhite;
  eng::Ref<eng::SceneObject> PersonBody;
  eng::Ref<eng::SceneObject> LoadScript;
  eng::Ref<eng::SceneObject> EndCont;
  float RunningSpeed = 1;
  std::vector<eng::Ref<eng::SceneObject>> bandit;

  void begin() override;
  void tick() override;
  void zoneEnter(eng::Collider& other) override;

  // The alarm chase after `bandit` (the grab zone, which moves with the bandit).
  void Run(eng::Placement& bandit);
  // Goes to a noise, unless the alarm is on.
  void CheckTheSound(eng::Placement& targetPlaceSound);
  // The mission is lost: shows the end panel.
  void KillMain();

  float normalSpeed() const { return normalSpeed_; }

 private:
  void quietChase();
  float normalSpeed_ = 6;  // its speed while `run`; the quiet chase overwrites it
};

}  // namespace game
