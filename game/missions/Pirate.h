#pragma once
// PirateRunning: a guard of a rescue mission. It stands until something sends it: a noise (a
// grabbed object landing on the ground, GroundScript) while no alarm is on, the alarm when the
// bandit takes a thing (Run, from the grab zone), or, for a pirate with CatchBandit, the start of
// play, from which it walks after the bandit at RunningSpeed. It follows its target as the target
// moves. Its volume knocks it out when a thrown object that is not a thing falls into it (+10
// money, PersonBody in its place); catching the player or the bandit ends the mission: the
// scene's fade loader reloads it a second later. It also wrecks a ship it runs into.
#include <vector>

#include "engine/anim/AnimController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"

namespace game {

class PirateRunning final : public eng::Behaviour {
 public:
  static constexpr float kKnockOutPay = 10;
  static constexpr float kReloadDelay = 1;  // seconds from a catch to the fade loader

  eng::Ref<eng::AnimController> anim;
  eng::Ref<eng::NavAgent> Pirate;
  bool stay = false;                            // set whenever it stops; nothing reads it
  bool run = false;                             // it follows `target`
  bool CatchBandit = false;                     // it walks after the bandit from the start of play
  eng::Ref<eng::Placement> target;              // a noise, the bandit's grab zone or the player
  eng::Ref<eng::SceneObject> Arrr;              // the alarm, shown once it chases the bandit
  eng::Ref<eng::SceneObject> PirateTransform;   // the part that turns to face the player
  eng::Ref<eng::SceneObject> MainPlayer;
  eng::Ref<eng::SceneObject> PersonFirstPosition;  // kept for the scene; the name is what counts
  eng::Ref<eng::SceneObject> pyramidCheck;      // shown exactly while the player carries a thing
  eng::Ref<eng::SceneObject> PirateWhite;       // hidden once the bandit has taken a thing
  eng::Ref<eng::SceneObject> PersonBody;        // template left in its place when it is knocked out
  eng::Ref<eng::SceneObject> LoadScript;        // holds the scene's fade loader
  float RunningSpeed = 1;                       // its speed on the quiet chase of the bandit
  std::vector<eng::Ref<eng::SceneObject>> bandit;  // it chases the first

  void begin() override;
  void tick() override;
  void zoneEnter(eng::Collider& other) override;

  // The alarm chase after `bandit` (the grab zone, which moves with the bandit).
  void Run(eng::Placement& bandit);
  // Goes to a noise, unless the alarm is on.
  void CheckTheSound(eng::Placement& targetPlaceSound);
  // Hands over to the fade loader on LoadScript.
  void KillMain();

  float normalSpeed() const { return NormalSpeed; }

 private:
  void quietChase();
  float NormalSpeed = 6;  // its speed while `run`; the quiet chase overwrites it
};

}  // namespace game
