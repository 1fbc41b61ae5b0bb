#include "game/house/Reach.h"

namespace game {

bool withinReach(const eng::Placement& a, const eng::Placement& b, float reach) {
  return eng::distance(a.position(), b.position()) <= reach;
}

}  // namespace game
