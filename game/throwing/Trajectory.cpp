/*
 * Samples a path bent by gravity and puts the points on a LinePath. drawFlight does the work for
 * two behaviours that differ in their start velocity: lineBetweenObjects derives it from the hand
 * and the carried object, TrajectoryRenderer is given it. Both take their line in begin, which has
 * to run before they draw.
 */
#include "game/throwing/Trajectory.h"

#include <vector>

#include "engine/core/Required.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {
namespace {
eng::Vec3 worldGravity(const eng::Scene& scene) {
  const auto* physics = scene.system<eng::PhysicsWorld>();
  // A scene without a physics system falls back to Earth's gravity, so the line still bends.
  return physics ? physics->gravity() : eng::Vec3{0, -9.81f, 0};
}
}  // namespace

void drawFlight(eng::LinePath& line, eng::Vec3 origin, eng::Vec3 velocity, eng::Vec3 gravity, int count, float step) {
  line.setPointCount(count);
  std::vector<eng::Vec3> points(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) * step;
    eng::Vec3& p = points[static_cast<std::size_t>(i)];
    p = origin + velocity * t + gravity * (0.5f * t * t);
    // The first point below ground stays as the end of the line. From a height of 1 at rest, with
    // step 0.1 and gravity -9.81, point 4 is at 0.22 and point 5 at -0.23, so the count becomes 6.
    if (p.y < 0) {
      line.setPointCount(i + 1);
      break;
    }
  }
  line.setPoints(points);
}

void lineBetweenObjects::begin() {
  lineRendererComponent = eng::required<eng::LinePath>(object(), "LinePath");
  lineRendererComponent.setFieldName("lineRendererComponent");
}

void lineBetweenObjects::DrawTrajectory(eng::SceneObject* sphere) {
  if (!sphere) throw eng::MissingReference("sphere");
  const eng::Vec3 hand = cube->placement().position();
  // Ten points 0.05 s apart span 0.45 s, so at 2.5 times the distance the line runs 1.125 times as
  // far as the object, before gravity.
  const eng::Vec3 velocity = (sphere->placement().position() - hand) * kPull;
  drawFlight(*lineRendererComponent, hand, velocity, worldGravity(scene()), kPoints, kStep);
}

void lineBetweenObjects::ResetLine() { lineRendererComponent->setPointCount(0); }

void TrajectoryRenderer::begin() {
  lineRendererComponent = eng::required<eng::LinePath>(object(), "LinePath");
  lineRendererComponent.setFieldName("lineRendererComponent");
}

void TrajectoryRenderer::ShowTrajectory(eng::Vec3 origin, eng::Vec3 speed) {
  drawFlight(*lineRendererComponent, origin, speed, worldGravity(scene()), kPoints, kStep);
}

}  // namespace game
