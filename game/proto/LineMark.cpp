/*
 * Draws a runner's path and mouse strokes into one current line. startLine replaces that line and
 * restarts its count, and addPoint extends it, so startLine must come first.
 */
#include "game/proto/LineMark.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/ViewCamera.h"

namespace game {

void LineMark::startLine(eng::Vec3 at, eng::Quat rotation) {
  eng::SceneObject& copy = instantiate(*obs, at, rotation);
  clone = &copy;
  line = copy.part<eng::LinePath>();
  if (!line) throw eng::MissingReference("obs (a LinePath)");
  i = 0;
}

// The count grows before the write so the index exists: the first point sets count 1 and fills
// index 0.
void LineMark::addPoint(eng::Vec3 p) {
  ++i;
  line->setPointCount(i);
  line->setPoint(i - 1, p);
}

void LineMark::begin() {
  const eng::Placement& runner = run->placement();
  RunStart = runner.position();
  startLine(runner.position(), runner.rotation());
}

void LineMark::tick() {
  RunNext = run->placement().position();
  // The runner is handled before the mouse, so on a press its point still joins the old line. The
  // threshold equals 0.00001 units a tick.
  if ((RunNext - RunStart).lengthSquared() >= kStill) addPoint(RunNext);
  RunStart = RunNext;

  const eng::Input& in = input();
  if (in.mouseButtonDown(0)) {
    startLine(obs->placement().position(), placement().rotation());
    line->startColor = kStrokeStartColor;
    line->endColor = kStrokeEndColor;
    line->startWidth = kStrokeStartWidth;
    line->endWidth = kStrokeEndWidth;
  }
  if (in.mouseButton(0)) {
    const eng::ViewCamera* camera = eng::mainCamera(scene());
    if (!camera) throw eng::MissingReference("main camera");
    const eng::Vec2 m = in.mousePosition();
    addPoint(camera->screenToWorld(m.x, m.y, kStrokeDepth));
  }
}

}  // namespace game
