#pragma once
// HandLine ("lineBetweenObjects"): the hand line from the player's hand to the carried object,
// drawn like a thrown rope: a flight bent by gravity (FlightPath.h), cut at the ground.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderParts.h"

namespace game {

class HandLine final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<HandLine>& c);

  static constexpr int kPoints = 10;
  static constexpr float kStep = 0.05f;
  static constexpr float kPull = 2.5f;  // the start velocity per metre from the hand to the object

  eng::Ref<eng::SceneObject> cube;

  void begin() override;
  // Draws the line from the hand to `sphere`, the carried object.
  void DrawTrajectory(eng::SceneObject* sphere);
  // No line.
  void ResetLine();

 private:
  eng::Ref<eng::LinePath> line_;  // the own object's line, taken at begin
};

}  // namespace game
