#pragma once
// Lines bent by gravity: the hand line from the player's hand to the carried object
// (lineBetweenObjects), drawn like a thrown rope, and the flight of a body from a start point and
// velocity (TrajectoryRenderer). Both cut the line at the first point below the ground plane y = 0.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderParts.h"

namespace game {

// Sets the line to `count` points of the flight origin + velocity·t + ½·gravity·t², t = i·step,
// ending at the first point with y < 0.
void drawFlight(eng::LinePath& line, eng::Vec3 origin, eng::Vec3 velocity, eng::Vec3 gravity, int count, float step);

class lineBetweenObjects final : public eng::Behaviour {
 public:
  static constexpr int kPoints = 10;
  static constexpr float kStep = 0.05f;
  static constexpr float kPull = 2.5f;  // the start velocity per metre from the hand to the object

  eng::Ref<eng::LinePath> lineRendererComponent;  // the own object's line, taken at begin
  eng::Ref<eng::SceneObject> cube;                // the start of the line, at the player's hand

  void begin() override;
  // Draws the line from the hand to `sphere`, the carried object.
  void DrawTrajectory(eng::SceneObject* sphere);
  // No line.
  void ResetLine();
};

class TrajectoryRenderer final : public eng::Behaviour {
 public:
  static constexpr int kPoints = 100;
  static constexpr float kStep = 0.1f;

  void begin() override;
  void ShowTrajectory(eng::Vec3 origin, eng::Vec3 speed);

 private:
  eng::Ref<eng::LinePath> lineRendererComponent;
};

}  // namespace game
