/*
 * Keeps at most one hold per controller, since take first clears the caller's old one.
 */
#include "game/state/Carrying.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace game {

void Carrying::take(eng::Behaviour& by, eng::Placement& thing) {
  letGo(by);
  holds.push_back({by, thing});
}

void Carrying::letGo(const eng::Behaviour& by) {
  // Holds whose controller no longer exists are dropped on the way.
  std::erase_if(holds, [&](const Hold& h) { return !h.by || h.by.get() == &by; });
}

bool Carrying::anything() const {
  return std::any_of(holds.begin(), holds.end(), [](const Hold& h) {
    return h.by && h.thing && h.by->object().activeInHierarchy();
  });
}

}  // namespace game
