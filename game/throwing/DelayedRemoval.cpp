/*
 * Removes its own object in two delayed steps, begin leading to del and del to deleteSelf.
 */
#include "game/throwing/DelayedRemoval.h"

#include "engine/core/Placement.h"

namespace game {

void DelayedRemoval::reflect(eng::ClassBuilder<DelayedRemoval>& c) {
  ENG_FIELD(c, tim).hint("seconds until it jumps out of the play area; it is destroyed 2 s later");
  ENG_OP(c, del);
  // delete is a C++ keyword, so the method needs another name; callLater uses this string.
  c.op("delete", &DelayedRemoval::deleteSelf);
}

void DelayedRemoval::begin() { callLater("del", tim); }

void DelayedRemoval::del() {
  placement().setPosition(placement().position() + eng::Vec3{100, 100, 100});
  callLater("delete", 2);
}

void DelayedRemoval::deleteSelf() { destroy(object()); }

}  // namespace game
