/*
 * Splits dragging between two callbacks: tick picks up, releases and turns mouse input into
 * `force_` and `torque_`, and fixedTick applies those to the held body. `held_` guards every
 * stage. take stores the body's drags and letGo restores them, so each take must be followed by a
 * letGo before the next one.
 */
#include "game/proto/MouseDrag.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ViewCamera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Gui.h"
#include "engine/ui/PictureField.h"
#include "engine/ui/UiSystem.h"
#include "game/proto/ProtoNames.h"

namespace game {
namespace {
constexpr int kRightButton = 1;
constexpr int kLeftButton = 0;
}  // namespace

void MouseDrag::reflect(eng::ClassBuilder<MouseDrag>& c) {
  ENG_FIELD(c, handIcon).hint("icon drawn over the held object");
  ENG_FIELD(c, iconSize).hint("icon width and height in screen pixels");
  ENG_FIELD(c, velocity).hint("strength of force and torque; also sets the held object's drag (a third of it)");
  ENG_FIELD(c, maxObjectMass).hint("only objects lighter than this can be held");
  ENG_FIELD(c, maxDistance).hint("only objects nearer than this (along the ray) can be held");
}

void MouseDrag::tick() {
  eng::Input& in = input();
  if (in.keyDown(proto::kCursorKey)) in.cursorVisible = !in.cursorVisible;
  eng::ViewCamera* camera = eng::mainCamera(scene());
  if (!camera) throw eng::MissingReference("main camera");

  auto* physics = scene().system<eng::PhysicsWorld>();
  const auto hit = physics ? physics->raycast(camera->screenPointToRay(in.mousePosition())) : std::nullopt;
  // If the ray loses the object while the button stays down, neither branch runs, so the object
  // remains held.
  if (hit && in.mouseButton(kRightButton)) {
    eng::SceneObject& o = hit->collider->bodyObject();
    const auto* body = o.part<eng::PhysicsBody>();
    // Without the `!held_` test a second take would store the already changed drags as the body's
    // own, and letGo would restore the wrong ones.
    if (hit->distance < maxDistance && !held_ && body && body->mass() < maxObjectMass) take(o);
  } else if (!in.mouseButton(kRightButton) && held_) {
    letGo();
  }

  if (in.mouseButtonDown(kLeftButton) && !eng::primaryOnInterface(scene())) inViewPlane_ = !inViewPlane_;
  const float x = in.axis(proto::kMouseX), y = in.axis(proto::kMouseY);
  const eng::Placement& view = camera->object().placement();
  if (inViewPlane_) {
    spinAbout({0, 0, 1});
    force_ = view.transformDirection({x, y, 0});
  } else {
    spinAbout({1, 0, 0});
    force_ = view.transformDirection({x, 0, y});
    // A pitched camera turns part of the movement into height, which is dropped here. Looking 60
    // degrees down, a vertical mouse movement of 1 keeps a push of 0.5.
    force_.y = 0;
  }
}

void MouseDrag::take(eng::SceneObject& o) {
  inViewPlane_ = true;
  held_ = &o;
  o.placement().translate({0, kLift, 0}, eng::Space::World);
  auto& body = *o.part<eng::PhysicsBody>();
  body.setUseGravity(false);
  // Both drags must be read before they are overwritten; at the default velocity of 10 the new
  // value is about 3.33.
  bodyDrag_ = body.drag();
  bodyAngularDrag_ = body.angularDrag();
  body.setDrag(velocity / 3);
  body.setAngularDrag(velocity / 3);
  log("Выбран объект: " + o.name());
}

void MouseDrag::spinAbout(eng::Vec3 axis) {
  // Only the sign of the wheel counts, not its speed, and a still wheel clears the torque.
  const float wheel = input().axis(proto::kScrollWheel);
  const eng::Placement& view = eng::mainCamera(scene())->object().placement();
  if (wheel > 0) torque_ = view.transformDirection(axis);
  else if (wheel < 0) torque_ = view.transformDirection(-axis);
  else torque_ = {};
}

void MouseDrag::fixedTick() {
  if (!held_) return;
  auto* body = held_->part<eng::PhysicsBody>();
  if (!body) return;
  // Scaling by mass lets light and heavy objects accelerate alike; the torque has no such scaling.
  body->addForce(force_ * body->mass() * velocity);
  body->addTorque(torque_ * velocity);
}

void MouseDrag::drawGui(eng::Gui& gui) {
  if (!held_) return;
  input().cursorVisible = false;
  const eng::ViewCamera* camera = eng::mainCamera(scene());
  if (!camera) return;
  const eng::Vec3 at = camera->worldToScreen(held_->placement().position());
  const float size = static_cast<float>(iconSize);
  const int depth = gui.depth;
  gui.depth = kIconDepth;
  // Screen height minus `at.y` flips the vertical axis: on a screen 1080 high, a point at 300 is
  // drawn at 780.
  gui.label({at.x, runtime().screenSize().y - at.y, size, size}, handIcon);
  gui.depth = depth;
}

void MouseDrag::disabled() {
  if (held_) letGo();
}

void MouseDrag::letGo() {
  input().cursorVisible = true;
  // A body that has gone leaves nothing to restore, but the cursor and `held_` are reset all the
  // same.
  if (auto* body = held_ ? held_->part<eng::PhysicsBody>() : nullptr) {
    body->setDrag(bodyDrag_);
    body->setAngularDrag(bodyAngularDrag_);
    body->setUseGravity(true);
  }
  held_ = {};
}

}  // namespace game
