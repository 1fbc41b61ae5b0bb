/*
 * Lists pirates as they enter the trigger volume and switches their outlines, one at a time on
 * entering and leaving, and all listed ones together at the release.
 */
#include "game/throwing/CheckZombieOnCross.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "game/missions/Pirate.h"
#include "game/throwing/Outline.h"
#include "game/throwing/Required.h"

namespace game {

void checkZombieOnCross::changeNumberTo1() {
  checknumber = 1;
  for (const auto& target : GoinTrigger)
    if (eng::SceneObject* o = target.get()) required<Outline>(*o, "Outline").UpdateMaterialProperties();
}

void checkZombieOnCross::zoneEnter(eng::Collider& other) {
  eng::SceneObject& o = other.object();
  if (!o.behaviour<PirateRunning>()) return;
  log("In");
  // Only the listing is guarded against duplicates; the look is set at every entry, since leaving
  // took it away.
  if (std::find(GoinTrigger.begin(), GoinTrigger.end(), &o) == GoinTrigger.end()) GoinTrigger.emplace_back(o);
  required<Outline>(o, "Outline").TeacherOutUpdateMaterialProperties();
}

void checkZombieOnCross::zoneExit(eng::Collider& other) {
  eng::SceneObject& o = other.object();
  // Being listed stands in for the pirate test made on entering.
  if (std::find(GoinTrigger.begin(), GoinTrigger.end(), &o) == GoinTrigger.end()) return;
  required<Outline>(o, "Outline").UpdateMaterialProperties();
}

}  // namespace game
