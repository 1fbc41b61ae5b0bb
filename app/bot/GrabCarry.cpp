/*
 * Converts between a pointer and the ground point under a carried thing, in both directions; the
 * two must share the same depth and kScreenYFactor to stay inverse.
 */
#include "app/bot/GrabCarry.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/ViewCamera.h"
#include "game/throwing/GrabTuning.h"

namespace app::bot {
using game::grabTuning::kDepthFactor;
using game::grabTuning::kScreenYFactor;

std::optional<eng::Vec2> pointerFor(const eng::ViewCamera& camera, eng::Vec3 at, float depthFactor) {
  const eng::Placement& view = camera.object().placement();
  const eng::Vec3 eye = view.position();
  const eng::Vec3 forward = view.forward();
  // In a level view height hardly changes the depth, so the division by forward.y below would give
  // no usable y.
  if (std::abs(forward.y) < 1e-3f) return std::nullopt;
  // The point above or below `at` that lies at the carry depth along the view axis.
  const float depth = depthFactor * eye.y;
  const float y = eye.y + (depth - (at.x - eye.x) * forward.x - (at.z - eye.z) * forward.z) / forward.y;
  const eng::Vec3 s = camera.worldToScreen({at.x, y, at.z});
  if (s.z <= 0) return std::nullopt;
  // Divides out the factor that fieldPointFor multiplies in on the way back.
  return eng::Vec2{s.x, s.y / kScreenYFactor};
}

eng::Vec3 fieldPointFor(const eng::ViewCamera& camera, eng::Vec2 pointer, float depthFactor) {
  const float depth = depthFactor * camera.object().placement().position().y;
  const eng::Vec3 at = camera.screenToWorld(pointer.x, kScreenYFactor * pointer.y, depth);
  return {at.x, 0, at.z};
}

}  // namespace app::bot
