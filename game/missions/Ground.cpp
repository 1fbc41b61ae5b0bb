#include "game/missions/Ground.h"

#include "engine/physics/Collider.h"
#include "game/missions/Pirate.h"
#include "game/throwing/Required.h"
#include "game/throwing/TargetAppear.h"

namespace game {

void GroundScript::contactEnter(eng::Collider& other) {
  eng::SceneObject& landing = other.bodyObject();
  auto* marker = landing.behaviour<TargetAppear>();
  if (!marker) return;
  Target = landing.placement();
  marker->CheckIsGrabbed(&object());
  marker->GroundPartSystem();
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
  if (eng::SceneObject* p = Pirate.get()) required<PirateRunning>(*p, "PirateRunning").CheckTheSound(*Target);
}

}  // namespace game
