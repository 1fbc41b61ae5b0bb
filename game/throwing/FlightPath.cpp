/*
 * Samples a body's flight under gravity into the points of a line.
 */
#include "game/throwing/FlightPath.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

eng::Vec3 worldGravity(const eng::Scene& scene) {
  const auto* physics = scene.system<eng::PhysicsWorld>();
  return physics ? physics->gravity() : eng::Vec3{0, -9.81f, 0};
}

void drawFlight(eng::LinePath& line, eng::Vec3 origin, eng::Vec3 velocity, eng::Vec3 gravity, int count, float step) {
  line.setPointCount(count);
  std::vector<eng::Vec3> points(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) * step;
    eng::Vec3& p = points[static_cast<std::size_t>(i)];
    p = origin + velocity * t + gravity * (0.5f * t * t);
    if (p.y < 0) {
      // The sample below ground is kept. From rest at height 1 with gravity -10 and step 0.1, y is
      // 0.2 at i = 4 and -0.25 at i = 5, so 6 points remain.
      line.setPointCount(i + 1);
      break;
    }
  }
  line.setPoints(points);
}

}  // namespace game
