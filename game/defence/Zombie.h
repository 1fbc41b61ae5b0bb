#pragma once
// A zombie of a wave group. Released with its group it waits `startMoveIn` seconds, then walks
// to `player` on the navigation mesh; it stops and attacks in the zones of its kind, takes a hit
// from every thrown object that touches it, dies when its hits run out (flattened, removed 3 s
// later) or `DieFromFire` seconds after entering a fire, and lowers "ZombieAlive" once. Its
// striking parts (hitScript) do the damage.
//
// A zombie removed in play before it was counted off (the decoy bursts it away) counts itself
// off as it goes, so its wave still ends; one that goes with its ending scene leaves the save be.
//
// In joystick control the walking hero strikes it (Struck): one hit, the same as a thrown thing's,
// with nothing to burst.
//
// One class under two names, each with its ZombieKind row: ZombieScript, the walker that fights
// at the castle and at barriers, and ZombieArrowScript, the brain-pitcher that takes its stance in
// a zone of its own around the castle.
#include <span>
#include <string_view>

#include "engine/anim/AnimController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Placement.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/media/ParticleEffect.h"
#include "engine/nav/NavAgent.h"

namespace game {


struct ZombieKind {
  const char* className;
  std::span<const std::string_view> stanceZones;  // entering one of these starts the attack stance
  std::span<const std::string_view> resumeZones;  // leaving one of these resumes walking
  int bloodInFire;                                // blood copies of a death in fire
};

// The kinds, one row per class name.
std::span<const ZombieKind> zombieKinds();

class Zombie final : public eng::Behaviour {
 public:
  float health = 1;                        // hits still needed
  eng::Ref<eng::SceneObject> blood;        // template of the blood copied at death
  eng::Ref<eng::NavAgent> Enemy;           // the zombie's agent
  eng::Ref<eng::AnimController> anim;      // bools "walk" and "attack"
  eng::Ref<eng::Placement> player;         // where it walks to
  float speed = 0;                         // the agent's speed at begin, given back on leaving a stop zone
  eng::Vec3 newForm{1.5f, 0.1f, 1.5f};     // local scale of the corpse
  float SizeMultiplicate = 1;              // factor on the local scale per hit
  eng::Ref<eng::ParticleEffect> fire;      // burning
  eng::Ref<eng::SceneObject> ZombiePar;    // switched off by a death in fire
  float startMoveIn = 2.5f;                // seconds from the release to walking
  float DieFromFire = 4;                   // seconds from entering fire to death

  void begin() override;
  void fixedTick() override;
  void tick() override;
  void contactEnter(eng::Collider& other) override;
  void zoneEnter(eng::Collider& other) override;
  void zoneExit(eng::Collider& other) override;
  void destroyed() override;

  void letsGo1();
  void deletezombie();
  // A blow of the walking hero: one hit, as from a thrown thing. False (and nothing happens) once
  // it is dead.
  bool Struck();
  void ZombieDie();
  void walk();

  const ZombieKind& kind() const { return config<ZombieKind>(); }

  // Run-time state: held still once dead (period), not yet counted off (check), walking to
  // its target (letsGo).
  float period() const { return period_; }
  float check() const { return check_; }
  float letsGo() const { return letsGo_; }

 private:
  void takeHit(eng::SceneObject* thrown);
  void dieByHit(eng::SceneObject* thrown);
  void countOff();
  void stance(bool attacking, float agentSpeed);

  float period_ = 0;
  float check_ = 1;
  float letsGo_ = 0;
};

}  // namespace game
