#pragma once
// The grab controller's carry seen from outside (game/throwing/GrabTuning.h): where a thing
// carried under a pointer goes, and the pointer that carries it to a place. Every mode that
// plays with GrabUP (battles, missions) aims through these.
#include <optional>

#include "engine/math/Vec3.h"
#include "game/throwing/GrabTuning.h"

namespace eng {
class ViewCamera;
}

namespace app::bot {

// The pointer that carries a thing above the field point `at`: the inverse of the carry. Nothing
// when the camera looks along the ground or the point lies behind it. A mission's thing is
// carried at a depth of its own (grabTuning::kThingDepthFactor).
std::optional<eng::Vec2> pointerFor(const eng::ViewCamera& camera, eng::Vec3 at,
                                    float depthFactor = game::grabTuning::kDepthFactor);
// The field point (y = 0) under a thing carried with the pointer at `pointer`.
eng::Vec3 fieldPointFor(const eng::ViewCamera& camera, eng::Vec2 pointer, float depthFactor = game::grabTuning::kDepthFactor);

}  // namespace app::bot
