#pragma once
// Walking over flat ground with the physics world's rays: a walker goes as far as its step takes
// it unless something solid stands in the way (rays at knee height from its middle and both
// sides; triggers and "Ignore Raycast" do not stop it), and then slides along what stopped it.
#include "engine/math/Vec3.h"

namespace eng {
class PhysicsWorld;
}

namespace game {

inline constexpr float kKneeHeight = 0.35f;

// Where a walker of this radius standing at `feet` ends after trying to move by `step` (y is
// kept as it is).
eng::Vec3 stride(eng::PhysicsWorld& world, eng::Vec3 feet, eng::Vec3 step, float radius);

}  // namespace game
