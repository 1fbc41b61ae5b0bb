/*
 * Marks rescue-mission pirates inside the carried object's trigger volume by their outlines, and
 * remembers them so that the release can reset them all.
 */
#include "game/throwing/CheckZombieOnCross.h"

#include <algorithm>

#include "engine/core/Required.h"
#include "engine/physics/Collider.h"
#include "game/state/CallByName.h"
#include "game/throwing/Outline.h"

namespace game {

void checkZombieOnCross::changeNumberTo1() {
  checknumber = 1;
  // References to targets destroyed in the meantime yield null and are skipped.
  for (const auto& target : GoinTrigger)
    if (eng::SceneObject* o = target.get()) eng::required<Outline>(*o, "Outline").UpdateMaterialProperties();
}

void checkZombieOnCross::zoneEnter(eng::Collider& other) {
  eng::SceneObject& o = other.object();
  if (!has(o, cls::PirateRunning)) return;
  log("In");
  if (std::find(GoinTrigger.begin(), GoinTrigger.end(), &o) == GoinTrigger.end()) GoinTrigger.emplace_back(o);
  eng::required<Outline>(o, "Outline").TeacherOutUpdateMaterialProperties();
}

void checkZombieOnCross::zoneExit(eng::Collider& other) {
  eng::SceneObject& o = other.object();
  // Only listed objects go on, so a collider without an Outline can leave without tripping the
  // required lookup.
  if (std::find(GoinTrigger.begin(), GoinTrigger.end(), &o) == GoinTrigger.end()) return;
  eng::required<Outline>(o, "Outline").UpdateMaterialProperties();
}

}  // namespace game
