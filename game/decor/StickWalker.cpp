/*
 * Converts between stick pushes and ground directions as seen from a camera. tick feeds the
 * stick's axis through wishFor into walk; pushToward goes the opposite way, and both use
 * groundAxes.
 */
#include "game/decor/StickWalker.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Joystick.h"

namespace game {
namespace {
// The camera's forward and right directions over the ground.
struct GroundAxes {
  eng::Vec3 ahead, right;
};
GroundAxes groundAxes(const eng::Placement& camera) {
  eng::Vec3 ahead = camera.forward(), right = camera.right();
  ahead.y = right.y = 0;
  // Normalizing undoes the shortening from dropping y: a camera looking 60° down has a flat
  // forward of length 0.5, which would otherwise halve the pace.
  return {ahead.normalized(), right.normalized()};
}
}  // namespace

void StickWalker::reflect(eng::ClassBuilder<StickWalker>& c) {
  c.inherit<Walker>();
  ENG_FIELD(c, stick).hint("the on-screen joystick it goes by");
  ENG_FIELD(c, view).hint("the camera: up on the stick is away from it");
}

eng::Vec3 StickWalker::wishFor(const eng::Placement& camera, eng::Vec2 push) {
  const GroundAxes a = groundAxes(camera);
  return a.ahead * push.y + a.right * push.x;
}

eng::Vec2 StickWalker::pushToward(const eng::Placement& camera, eng::Vec3 direction) {
  const GroundAxes a = groundAxes(camera);
  direction.y = 0;
  const float length = direction.length();
  // A direction that is zero or straight up has no ground part, so it gives no push instead of a
  // division by zero.
  if (length < 1e-6f) return {};
  direction = direction / length;
  return {eng::dot(direction, a.right), eng::dot(direction, a.ahead)};
}

void StickWalker::tick() {
  // walk is still called while the stick is hidden, with a zero wish.
  walk(stick->object().activeInHierarchy() ? wishFor(*view, stick->axis()) : eng::Vec3{});
}

}  // namespace game
