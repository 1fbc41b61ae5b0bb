/*
 * Draws the hand line as a flight whose start velocity grows with the distance from the hand to
 * the object; begin must run before either operation, since both write to line_.
 */
#include "game/throwing/HandLine.h"

#include "engine/core/Required.h"
#include "game/throwing/FlightPath.h"

namespace game {

void HandLine::reflect(eng::ClassBuilder<HandLine>& c) {
  ENG_FIELD(c, cube).hint("the start of the line, at the player's hand");
  ENG_OP(c, DrawTrajectory);
  ENG_OP(c, ResetLine);
}

void HandLine::begin() {
  line_ = eng::required<eng::LinePath>(object(), "LinePath");
  line_.setFieldName("lineRendererComponent");
}

void HandLine::DrawTrajectory(eng::SceneObject* sphere) {
  if (!sphere) throw eng::MissingReference("sphere");
  const eng::Vec3 hand = cube->placement().position();
  // An object 2 metres from the hand gives a start speed of 5.
  const eng::Vec3 velocity = (sphere->placement().position() - hand) * kPull;
  drawFlight(*line_, hand, velocity, worldGravity(scene()), kPoints, kStep);
}

void HandLine::ResetLine() { line_->setPointCount(0); }

}  // namespace game
