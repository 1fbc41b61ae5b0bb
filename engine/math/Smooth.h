#pragma once
// Critically damped smoothing of a value towards a target (a spring with no overshoot).
#include "engine/math/Vec3.h"

namespace eng {

// Moves current towards target so that it arrives in about smoothTime seconds; velocity carries
// the motion from call to call. maxSpeed limits the speed (infinite by default).
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = 1e30f);

}  // namespace eng
