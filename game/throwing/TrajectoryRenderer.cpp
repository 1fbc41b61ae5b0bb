/*
 * Passes a start point and velocity to drawFlight, on the line that begin has to fetch first.
 */
#include "game/throwing/TrajectoryRenderer.h"

#include "engine/core/Required.h"
#include "engine/core/SceneObject.h"
#include "game/throwing/FlightPath.h"

namespace game {

void TrajectoryRenderer::begin() {
  line_ = eng::required<eng::LinePath>(object(), "LinePath");
  line_.setFieldName("lineRendererComponent");
}

void TrajectoryRenderer::showTrajectory(eng::Vec3 origin, eng::Vec3 speed) {
  // 100 points 0.1 s apart cover 9.9 s of flight at most.
  drawFlight(*line_, origin, speed, worldGravity(scene()), kPoints, kStep);
}

}  // namespace game
