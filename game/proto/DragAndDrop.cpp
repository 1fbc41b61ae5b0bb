/*
 * Turns mouse input into a force and a torque on one held physics object. tick picks the object up
 * or lets it go and stores the steering in objPos and objRot; fixedTick applies both to the body.
 * take saves the body's drags and ResetCurrentObject gives them back, so each pickup must end
 * there, whether by releasing the button or through disabled.
 */
#include "game/proto/DragAndDrop.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ViewCamera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Gui.h"
#include "game/proto/ProtoNames.h"

namespace game {
namespace {
constexpr int kRightButton = 1;
constexpr int kLeftButton = 0;
}  // namespace

void draganddrop::tick() {
  eng::Input& in = input();
  if (in.keyDown(proto::kCursorKey)) in.cursorVisible = !in.cursorVisible;
  eng::ViewCamera* camera = eng::mainCamera(scene());
  if (!camera) throw eng::MissingReference("main camera");

  auto* physics = scene().system<eng::PhysicsWorld>();
  const auto hit = physics ? physics->raycast(camera->screenPointToRay(in.mousePosition())) : std::nullopt;
  // While the button stays down and the ray hits nothing, neither branch runs, so a held object is
  // kept even when the cursor slips off it.
  if (hit && in.mouseButton(kRightButton)) {
    eng::SceneObject& o = hit->collider->bodyObject();
    const auto* body = o.part<eng::PhysicsBody>();
    // Requiring an empty currentObject stops a second pickup from overwriting the saved drags of
    // the first.
    if (hit->distance < maxDistance && !currentObject && body && body->mass() < maxObjectMass) take(o);
  } else if (!in.mouseButton(kRightButton) && currentObject) {
    ResetCurrentObject();
  }

  if (in.mouseButtonDown(kLeftButton)) moveMode = !moveMode;
  const float x = in.axis(proto::kMouseX), y = in.axis(proto::kMouseY);
  const eng::Placement& view = camera->object().placement();
  if (moveMode) {
    CurrentObjectTorque({0, 0, 1});
    objPos = view.transformDirection({x, y, 0});
  } else {
    CurrentObjectTorque({1, 0, 0});
    objPos = view.transformDirection({x, 0, y});
    // Dropping Y keeps the push horizontal but doesn't rescale it: with the camera pitched 60
    // degrees down, forward mouse movement pushes at half strength.
    objPos.y = 0;
  }
}

void draganddrop::take(eng::SceneObject& o) {
  moveMode = true;
  currentObject = &o;
  o.placement().translate({0, kLift, 0}, eng::Space::World);
  auto& body = *o.part<eng::PhysicsBody>();
  body.setUseGravity(false);
  // The drags have to be saved before the next lines overwrite them; with velocity 10 both become
  // about 3.33.
  bodyDrag = body.drag();
  bodyAngularDrag = body.angularDrag();
  body.setDrag(velocity / 3);
  body.setAngularDrag(velocity / 3);
  log("Выбран объект: " + o.name());
}

// The spin lasts only while the wheel moves, as a tick without wheel input resets objRot to zero.
void draganddrop::CurrentObjectTorque(eng::Vec3 axis) {
  const float wheel = input().axis(proto::kScrollWheel);
  const eng::Placement& view = eng::mainCamera(scene())->object().placement();
  if (wheel > 0) objRot = view.transformDirection(axis);
  else if (wheel < 0) objRot = view.transformDirection(-axis);
  else objRot = {};
}

void draganddrop::fixedTick() {
  if (!currentObject) return;
  auto* body = currentObject->part<eng::PhysicsBody>();
  if (!body) return;
  // Scaling by mass gives light and heavy objects the same acceleration for the same mouse
  // movement; the torque below has no such scaling.
  body->addForce(objPos * body->mass() * velocity);
  body->addTorque(objRot * velocity);
}

void draganddrop::drawGui(eng::Gui& gui) {
  if (!currentObject) return;
  // Set on each draw, so a cursor toggled on by key during a hold is hidden again.
  input().cursorVisible = false;
  const eng::ViewCamera* camera = eng::mainCamera(scene());
  if (!camera) return;
  const eng::Vec3 at = camera->worldToScreen(currentObject->placement().position());
  const float size = static_cast<float>(iconSize);
  const int depth = gui.depth;
  gui.depth = kIconDepth;
  // Y is flipped between screen and interface coordinates: on a screen 1080 high, 800 becomes 280.
  gui.label({at.x, runtime().screenSize().y - at.y, size, size}, handIcon);
  // The depth is put back so that later drawing isn't raised along with the icon.
  gui.depth = depth;
}

void draganddrop::disabled() {
  if (currentObject) ResetCurrentObject();
}

void draganddrop::ResetCurrentObject() {
  input().cursorVisible = true;
  // The body is looked up again, and if there is none only the cursor and the reference are reset.
  if (auto* body = currentObject ? currentObject->part<eng::PhysicsBody>() : nullptr) {
    body->setDrag(bodyDrag);
    body->setAngularDrag(bodyAngularDrag);
    body->setUseGravity(true);
  }
  currentObject = {};
}

}  // namespace game
