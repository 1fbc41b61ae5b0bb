#pragma once
// TrajectoryRenderer: draws the flight of a body from a start point and velocity on its own
// object's line, bent by gravity (FlightPath.h) and cut at the ground. It has no operation: the
// flight takes two vectors, which no button or delayed call can pass, so code calls showTrajectory.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/render/RenderParts.h"

namespace game {

class TrajectoryRenderer final : public eng::Behaviour {
 public:
  static constexpr int kPoints = 100;
  static constexpr float kStep = 0.1f;

  void begin() override;
  void showTrajectory(eng::Vec3 origin, eng::Vec3 speed);

 private:
  eng::Ref<eng::LinePath> line_;  // the own object's line, taken at begin
};

}  // namespace game
