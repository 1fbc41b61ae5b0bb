/*
 * Turns a landing into a pirate's errand. contactEnter remembers the throwable and tells its
 * TargetAppear script about the ground; PirateGoToSound then picks the closest listed pirate and
 * sends it there.
 */
#include "game/missions/MissionGround.h"

#include "engine/core/Required.h"
#include "engine/physics/Collider.h"
#include "game/missions/PirateGuard.h"
#include "game/state/CallByName.h"

namespace game {

void MissionGround::reflect(eng::ClassBuilder<MissionGround>& c) {
  ENG_FIELD(c, Pirate).hint("the pirate the last noise sent");
  ENG_FIELD(c, Persons).hint("the pirates that hear the ground");
  ENG_OP(c, PirateGoToSound);
}

void MissionGround::contactEnter(eng::Collider& other) {
  eng::SceneObject& landing = other.bodyObject();
  if (!has(landing, cls::TargetAppear)) return;
  // Stored before the calls below, because CheckIsGrabbed receives this ground and PirateGoToSound
  // reads target_.
  target_ = landing.placement();
  call(landing, cls::TargetAppear, "CheckIsGrabbed", &object());
  call(landing, cls::TargetAppear, "GroundPartSystem");
}

void MissionGround::PirateGoToSound() {
  const eng::Vec3 noise = target_->position();
  float best = kFarthest;
  for (const auto& element : Persons) {
    eng::SceneObject* p = element.get();
    if (!p) continue;  // knocked out
    const float d = eng::distance(p->placement().position(), noise);
    // Strictly less, so for distances 7, 4, 4 the second pirate goes.
    if (d < best) {
      // Stays set after the loop, so if no pirate qualifies next time, the one sent last is used
      // again.
      Pirate = p;
      best = d;
    }
  }
  // Every pirate may be knocked out, the last one sent among them: then no one hears it.
  if (eng::SceneObject* p = Pirate.get()) eng::required<PirateGuard>(*p, "PirateRunning").CheckTheSound(*target_);
}

}  // namespace game
