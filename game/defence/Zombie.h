#pragma once
// Zombie: a zombie of a wave group. Released with its group it waits `startMoveIn` seconds, then
// walks to `player` on the navigation mesh; it stops and attacks in the zones of its kind, takes a
// hit from every thrown object that touches it, dies when its hits run out (flattened, removed 3 s
// later) or `DieFromFire` seconds after entering a fire, and lowers "ZombieAlive" once. Its
// striking parts (StrikingPart) do the damage.
//
// A zombie removed in play before it was counted off (the decoy bursts it away) counts itself
// off as it goes, so its wave still ends; one that goes with its ending scene leaves the save be.
//
// In joystick control the walking hero strikes it (takeBlow): one hit, the same as a thrown
// thing's, with nothing to burst.
//
// One class under two names, each with its ZombieKind row (ZombieKind.h): "ZombieScript", the
// walker that fights at the castle and at barriers, and "ZombieArrowScript", the brain-pitcher
// that takes its stance in a zone of its own around the castle.
#include "engine/anim/AnimController.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Placement.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/media/ParticleEffect.h"
#include "engine/nav/NavAgent.h"
#include "game/defence/ZombieKind.h"

namespace game {

class Zombie final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<Zombie>& c, const ZombieKind& row);

  float health = 1;
  eng::Ref<eng::SceneObject> blood;
  eng::Ref<eng::NavAgent> Enemy;
  eng::Ref<eng::AnimController> anim;
  eng::Ref<eng::Placement> player;
  float speed = 0;
  eng::Vec3 newForm{1.5f, 0.1f, 1.5f};
  float SizeMultiplicate = 1;
  eng::Ref<eng::ParticleEffect> fire;
  eng::Ref<eng::SceneObject> ZombiePar;
  float startMoveIn = 2.5f;
  float DieFromFire = 4;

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
  bool takeBlow();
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
