#include "game/missions/Ground.h"

#include "engine/core/Required.h"
#include "engine/physics/Collider.h"
#include "game/missions/Pirate.h"
#include "game/state/CallByName.h"

namespace game {

void GroundScript::contactEnter(eng::Collider& other) {
  eng::SceneObject& landing = other.bodyObject();
  if (!has(landing, cls::TargetAppear)) return;
  Target = landing.placement();
  call(landing, cls::TargetAppear, "CheckIsGrabbed", &object());
  call(landing, cls::TargetAppear, "GroundPartSystem");
}

void GroundScript::PirateGoToSound() {
  const eng::Vec3 noise = Target->position();
  float best = kFarthest;
  for (const auto& element : Persons) {
    eng::SceneObject* p = element.get();
    if (!p) continue;  // knocked out
    const float d = eng::distance(p->placement().position(), noise);
    if (d < best) {
      Pirate = p;
      best = d;
    }
  }
  // Every pirate may be knocked out, the last one sent among them: then no one hears it.
  if (eng::SceneObject* p = Pirate.get()) eng::required<PirateRunning>(*p, "PirateRunning").CheckTheSound(*Target);
}

}  // namespace game
