#pragma once
// MissionThing ("thingScript"): the empty marker of things, the objects with a role in the rescue
// missions. The grab controller lifts a thing higher, carries it nearer the camera and raises
// "pyramidCheck" while it does.
#include "engine/core/Behaviour.h"

namespace game {

class MissionThing final : public eng::Behaviour {};

}  // namespace game
