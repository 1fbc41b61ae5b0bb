#pragma once
// HandMarker ("handScript"): a marker of the scenes (a hand, by its name); it has no data and its
// hooks do nothing.
#include "engine/core/Behaviour.h"

namespace game {

class HandMarker final : public eng::Behaviour {};

}  // namespace game
