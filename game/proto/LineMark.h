#pragma once
// LineMark: traces a moving object and mouse strokes as lines. When it begins, a copy of the line
// template `obs` starts at `run`; every tick in which `run` moved adds its position to the current
// line. A press of the left button starts a new current line (blue to red, 0.2 to 0.1 wide) and
// leaves the old one in the scene; while the button is held, the point under the mouse 15 units
// in front of the main camera is added to it as well. A press that went down on the interface (a
// tab) is the interface's: it starts no line and adds no point.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/render/RenderParts.h"

namespace game {

class LineMark final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<LineMark>& c);

  static constexpr float kStrokeDepth = 15;
  static constexpr float kStrokeStartWidth = 0.2f;
  static constexpr float kStrokeEndWidth = 0.1f;
  static constexpr eng::ColorRGBA kStrokeStartColor{0, 0, 1, 1};
  static constexpr eng::ColorRGBA kStrokeEndColor{1, 0, 0, 1};
  // Moves shorter than this (squared) are no moves.
  static constexpr float kStill = 1e-10f;

  eng::Ref<eng::SceneObject> obs;
  eng::Ref<eng::SceneObject> run;

  void begin() override;
  void tick() override;

  eng::SceneObject* currentLine() const { return clone_.get(); }
  int points() const { return points_; }

 private:
  void startLine(eng::Vec3 at, eng::Quat rotation);
  void addPoint(eng::Vec3 p);

  eng::Ref<eng::SceneObject> clone_;  // the current line's object
  eng::Ref<eng::LinePath> line_;
  int points_ = 0;                    // the points of the current line
  eng::Vec3 runWas_{};                // where `run` stood at the last tick
};

}  // namespace game
