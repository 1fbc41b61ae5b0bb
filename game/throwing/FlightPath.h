#pragma once
// Lines bent by gravity, as the hand line and the trajectory renderer draw them: the flight of a
// body from a start point and velocity, cut at the first point below the ground plane y = 0.
#include "engine/math/Vec3.h"
#include "engine/render/RenderParts.h"

namespace eng {
class Scene;
}

namespace game {

// Sets the line to `count` points of the flight origin + velocity·t + ½·gravity·t², t = i·step,
// ending at the first point with y < 0.
void drawFlight(eng::LinePath& line, eng::Vec3 origin, eng::Vec3 velocity, eng::Vec3 gravity, int count, float step);

// The scene's gravity, or the default one where the scene has no physics.
eng::Vec3 worldGravity(const eng::Scene& scene);

}  // namespace game
