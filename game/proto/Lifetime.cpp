/*
 * begin books the removal by operation name, so the string must match the registered `end`.
 */
#include "game/proto/Lifetime.h"

namespace game {

void Lifetime::reflect(eng::ClassBuilder<Lifetime>& c) {
  ENG_FIELD(c, seconds).hint("seconds before it is removed");
  ENG_OP(c, end);
}

void Lifetime::begin() { callLater("end", seconds); }

void Lifetime::end() { destroy(object()); }

}  // namespace game
