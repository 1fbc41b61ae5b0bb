/*
 * Blocks the button above a cover while the cover is enabled and frees it when the cover is
 * disabled.
 */
#include "game/house/ButtonVeil.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace game {

void ButtonVeil::reflect(eng::ClassBuilder<ButtonVeil>&) {}

// The search starts at the parent, so a button on the cover itself does not count. Null means none
// was found up to the root, and both callers then do nothing.
eng::Button* ButtonVeil::covered() const {
  for (eng::Placement* at = placement().parent(); at; at = at->parent())
    if (auto* button = at->object().part<eng::Button>()) return button;
  return nullptr;
}

void ButtonVeil::enabled() {
  if (eng::Button* button = covered()) button->interactable = false;
}

void ButtonVeil::disabled() {
  if (eng::Button* button = covered()) button->interactable = true;
}

}  // namespace game
