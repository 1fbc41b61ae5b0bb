/*
 * Advances a damped spring by one time step, for a number and for a vector. The caller keeps
 * velocity between calls and passes it back unchanged. Both versions limit the distance to the
 * target, apply the closed-form spring step, then stop at the real target if they passed it.
 */
#include "engine/math/Smooth.h"

#include <algorithm>

namespace eng {
namespace {
// exp(-x) by its Padé-like approximation, stable for the small steps of a frame.
float decay(float x) { return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x); }
}  // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float e = decay(omega * dt);
  float change = current - target;
  float maxChange = maxSpeed * smoothTime;
  // Limiting the distance limits the speed: with maxSpeed 10 and smoothTime 0.5, a target 100 away
  // is chased through a goal only 5 away.
  change = std::clamp(change, -maxChange, maxChange);
  float goal = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  // From 0 to 10 at rest, with smoothTime 1 and dt 0.1, e is about 0.819, change + temp is -12 and
  // out is about 0.17.
  float out = goal + (change + temp) * e;
  // Never overshoot the target.
  if ((target - current > 0) == (out > target)) {
    out = target;
    // out already equals target, so this is zero; the dt test avoids 0 / 0.
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt, float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float e = decay(omega * dt);
  Vec3 change = current - target;
  float maxChange = maxSpeed * smoothTime;
  // With the default maxSpeed the square overflows to infinity, so nothing is limited.
  if (change.lengthSquared() > maxChange * maxChange) change = change.normalized() * maxChange;
  Vec3 goal = current - change;
  Vec3 temp = (velocity + change * omega) * dt;
  velocity = (velocity - temp * omega) * e;
  Vec3 out = goal + (change + temp) * e;
  Vec3 toTarget = target - current, overshoot = out - target;
  // A positive dot product means the step went beyond the target along the original direction.
  if (dot(toTarget, overshoot) > 0) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : Vec3{};
  }
  return out;
}

}  // namespace eng
