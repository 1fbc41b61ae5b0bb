/*
 * Switches the outlines of rescue-mission pirates as the carried object's trigger volume meets
 * them. Entering fills the list; leaving and the release act only on what is listed.
 */
#include "game/throwing/AimTargets.h"

#include <algorithm>

#include "engine/core/Required.h"
#include "engine/physics/Collider.h"
#include "game/state/CallByName.h"
#include "game/throwing/Outline.h"

namespace game {

void AimTargets::reflect(eng::ClassBuilder<AimTargets>& c) {
  ENG_FIELD(c, cam).hint("kept for the scene; nothing reads it");
  ENG_OP(c, changeNumberTo1);
  ENG_OP(c, changeNumberTo0);
}

void AimTargets::changeNumberTo1() {
  checknumber_ = 1;
  // A target may have been destroyed since it entered; its reference then yields null and is
  // skipped.
  for (const auto& target : targets_)
    if (eng::SceneObject* o = target.get()) eng::required<Outline>(*o, "Outline").UpdateMaterialProperties();
}

void AimTargets::zoneEnter(eng::Collider& other) {
  eng::SceneObject& o = other.object();
  if (!has(o, cls::PirateRunning)) return;
  log("In");
  // A pirate that returns is not listed twice, yet it still gets the target look again below.
  if (std::find(targets_.begin(), targets_.end(), &o) == targets_.end()) targets_.emplace_back(o);
  eng::required<Outline>(o, "Outline").TeacherOutUpdateMaterialProperties();
}

void AimTargets::zoneExit(eng::Collider& other) {
  eng::SceneObject& o = other.object();
  if (std::find(targets_.begin(), targets_.end(), &o) == targets_.end()) return;
  eng::required<Outline>(o, "Outline").UpdateMaterialProperties();
}

}  // namespace game
