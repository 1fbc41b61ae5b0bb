/*
 * Grows one current line from two sources, the movement of `run` and the held left button, which
 * both end in addPoint. startLine replaces the current line and resets its count, so it has to
 * come before any addPoint; begin sees to that for the first line.
 */
#include "game/proto/LineMark.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/ViewCamera.h"
#include "engine/ui/UiSystem.h"

namespace game {

void LineMark::reflect(eng::ClassBuilder<LineMark>& c) {
  ENG_FIELD(c, obs).hint("line template carrying a LinePath");
  ENG_FIELD(c, run).hint("the object traced");
}

void LineMark::startLine(eng::Vec3 at, eng::Quat rotation) {
  eng::SceneObject& copy = instantiate(*obs, at, rotation);
  clone_ = &copy;
  line_ = copy.part<eng::LinePath>();
  if (!line_) throw eng::MissingReference("obs (a LinePath)");
  points_ = 0;
}

void LineMark::addPoint(eng::Vec3 p) {
  // The count grows first so that the slot exists: the third point sets the count to 3 and is
  // written at index 2.
  ++points_;
  line_->setPointCount(points_);
  line_->setPoint(points_ - 1, p);
}

void LineMark::begin() {
  const eng::Placement& runner = run->placement();
  runWas_ = runner.position();
  startLine(runner.position(), runner.rotation());
}

void LineMark::tick() {
  const eng::Vec3 runIs = run->placement().position();
  // Compares squared lengths, so 1e-10 means a move of 0.00001 units.
  if ((runIs - runWas_).lengthSquared() >= kStill) addPoint(runIs);
  runWas_ = runIs;

  // A stroke is the mouse's on the board; a press that went down on the interface draws nothing.
  const eng::Input& in = input();
  if (eng::primaryOnInterface(scene())) return;
  if (in.mouseButtonDown(0)) {
    startLine(obs->placement().position(), placement().rotation());
    line_->startColor = kStrokeStartColor;
    line_->endColor = kStrokeEndColor;
    line_->startWidth = kStrokeStartWidth;
    line_->endWidth = kStrokeEndWidth;
  }
  if (in.mouseButton(0)) {
    const eng::ViewCamera* camera = eng::mainCamera(scene());
    if (!camera) throw eng::MissingReference("main camera");
    const eng::Vec2 m = in.mousePosition();
    addPoint(camera->screenToWorld(m.x, m.y, kStrokeDepth));
  }
}

}  // namespace game
