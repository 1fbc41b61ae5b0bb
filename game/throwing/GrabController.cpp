#include "game/throwing/GrabController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameClock.h"
#include "engine/core/Required.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiSystem.h"
#include "game/state/Carrying.h"
#include "game/state/Keys.h"
#include "game/throwing/AimMarker.h"
#include "game/throwing/AimTargets.h"
#include "game/throwing/Bomb.h"
#include "game/throwing/GrabTuning.h"
#include "game/throwing/HandLine.h"
#include "game/throwing/MissionThing.h"
#include "game/throwing/Outline.h"
#include "game/throwing/PowerBar.h"

namespace game {
namespace {
using G = GrabVariant;

// Turns a missing system into an exception, so the press methods can use the reference without a
// null check.
template <class S>
S& system(const eng::Scene& scene) {
  S* s = scene.system<S>();
  if (!s) throw std::runtime_error("the grab controller needs the scene's physics");
  return *s;
}

void raise(eng::Placement& p, float by) { p.setPosition(p.position() + eng::Vec3{0, by, 0}); }

bool isThing(const eng::SceneObject& o) { return o.behaviour<MissionThing>() != nullptr; }

// In a scene without a UiSystem no press counts as one on a control.
bool onControl(const eng::Scene& scene, eng::Vec2 pointer) {
  const eng::UiSystem* ui = scene.system<eng::UiSystem>();
  return ui && ui->takesPress(pointer);
}
}  // namespace

void GrabController::reflect(eng::ClassBuilder<GrabController>& c, const GrabVariant& variant) {
  ENG_FIELD(c, tags).hint("tags of the objects that may be grabbed");
  ENG_FIELD(c, _camera).hint("turns the pointer into rays and world points");
  c.enumField("mode", &GrabController::mode, {"Project3D", "Project2D"})
      .hint("3D physics with perspective picking, or 2D physics with an orthographic camera");
  ENG_FIELD(c, step).hint("height change per unit of \"Mouse ScrollWheel\"");
  if (variant.grab != G::Grab::Lift) ENG_FIELD(c, height).hint("how far an ordinary object is lifted at the grab");
  if (variant.grab != G::Grab::Full) return;
  ENG_FIELD(c, heaihgtForAim).hint("how far a thing of the rescue missions is lifted at the grab");
  ENG_FIELD(c, player).hint("the player figure that turns to the carried object");
  ENG_FIELD(c, boyAnim).hint("told \"transport\" while something is carried");
  ENG_FIELD(c, girlAnim).hint("told \"transport\" while something is carried");
  ENG_FIELD(c, handTraj).hint("carries the hand line (lineBetweenObjects)");
  ENG_FIELD(c, handPart).hint("plays from the grab to the release");
}

void GrabController::begin() {
  if (variant().orthographicIn2D && mode == ProjectMode::Project2D) _camera->orthographic = true;
  if (variant().clearsKeysAtBegin) {
    // tick lets GrabUP work only while this key is 1, so after begin it ignores the pointer until
    // the key is set.
    write(prefs(), key::GrabUpTrue, 0);
    write(prefs(), key::TutorialNum, 0);
  }
}

bool GrabController::takesTag(const std::string& tag) const {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

void GrabController::tick() {
  const GrabVariant& v = variant();
  if (v.gated && read(prefs(), key::GrabUpTrue) != 1) return;
  const eng::Input& in = input();
  const bool running = !v.runningOnly || clock().timeScale == 1.0f;
  // A press that begins on a control of the interface (a button, the joystick) is the control's
  // (a tool dragged from its button may pass over throwables): it grabs nothing until the
  // finger lifts.
  if (v.usesPermission && in.mouseButtonDown(v.button) && onControl(scene(), in.mousePosition())) permission_ = 0;
  if (in.mouseButton(v.button) && running) {
    // A second finger holds everything as it is: no ray, and a carried object hangs in place.
    const bool secondFinger = v.runningOnly && in.touchCount() > 1;
    if (!secondFinger) {
      if (mode == ProjectMode::Project3D) press3D(in.mousePosition());
      else press2D(in.mousePosition());
    }
  } else {
    release(!running);
  }
  if (v.usesPermission && in.mouseButtonUp(v.button)) permission_ = 1;
}

void GrabController::press3D(eng::Vec2 pointer) {
  const GrabVariant& v = variant();
  if (auto hit = system<eng::PhysicsWorld>(scene()).raycast(_camera->screenPointToRay(pointer))) {
    eng::SceneObject& target = hit->collider->bodyObject();
    const bool grabbable = takesTag(target.tag()) && hit->collider->body();
    if (grabbable && !carried_ && (!v.usesPermission || permission_ == 1)) grab3D(target);
    else if (v.usesPermission) permission_ = 0;
  }
  if (carried_) carry3D(pointer);
  else if (v.idlePress) pressWithoutCarrying();
}

void GrabController::grab3D(eng::SceneObject& target) {
  switch (variant().grab) {
    case G::Grab::HoldOnly:
      hold(target.placement());
      log("hello");
      // The held object's scene switcher is looked up and left unused.
      static_cast<void>(target.behaviour("switcher"));
      return;
    case G::Grab::Lift: {
      auto& body = eng::required<eng::PhysicsBody>(target, "PhysicsBody");
      hold(target.placement());
      mass_ = body.mass();
      body.setUseGravity(false);
      body.setFreezeRotation(true);
      raise(target.placement(), kLift);
      return;
    }
    case G::Grab::Full: break;
  }
  // Everything the grab switches on, found first: a grabbable without them is a fault of the
  // scene, and it is not taken up half-way.
  auto& body = eng::required<eng::PhysicsBody>(target, "PhysicsBody");
  auto& outline = eng::required<Outline>(target, "Outline");
  auto& marker = eng::required<AimMarker>(target, "TargetAppear");
  auto& targets = eng::required<AimTargets>(target, "checkZombieOnCross");

  hold(target.placement());
  if (auto* bomb = target.behaviour<Bomb>()) bomb->BurstTrue();
  outline.changewidth();
  marker.Appear();
  marker.ItIsGrabbedNow();
  targets.changeNumberTo0();
  write(prefs(), key::TutorialNum, 1);
  mass_ = body.mass();
  body.setMass(kGrabbedMass);
  body.setUseGravity(false);
  body.setFreezeRotation(true);
  // Lifted by its height as the carry eases from where it lay (carry3D).
  carryFrom_ = target.placement().position();
  carryHeight_ = carryFrom_.y + (isThing(target) ? heaihgtForAim : height);
  carriedFor_ = 0;
  handPart->play();
}

void GrabController::carry3D(eng::Vec2 pointer) {
  const GrabVariant& v = variant();
  if (v.carry == G::Carry::None) return;
  eng::SceneObject& obj = carried_->object();
  auto& body = eng::required<eng::PhysicsBody>(obj, "PhysicsBody");
  const float cameraY = _camera->object().placement().position().y;
  const float scroll = input().axis("Mouse ScrollWheel") * step;

  if (v.carry == G::Carry::Follow) {
    const eng::Vec3 at = _camera->screenToWorld(pointer.x, pointer.y, cameraY);
    body.movePosition({at.x, carried_->position().y + scroll, at.z});
    return;
  }

  const bool thing = isThing(obj);
  if (thing) write(prefs(), key::pyramidCheck, 1);
  write(prefs(), key::touchnum, 1);
  // Per second of carrying, not per frame: the bar lasts as long at 120 frames a second as at 60.
  PowerBar::fill(runtime()) -= kFillPerSecond * clock().deltaTime();
  // Twice the finger's screen y keeps the object well above the finger; from where it lay it
  // eases there, and to its height, in a moment.
  const float depth = (thing ? grabTuning::kThingDepthFactor : grabTuning::kDepthFactor) * cameraY;
  const eng::Vec3 at = _camera->screenToWorld(pointer.x, grabTuning::kScreenYFactor * pointer.y, depth);
  carryHeight_ += scroll;
  carriedFor_ += clock().deltaTime();
  const eng::Vec3 carried{at.x, carryHeight_, at.z};
  body.movePosition(carryFrom_ + (carried - carryFrom_) * grabTuning::carryEase(carriedFor_));

  // The player turns towards the object, on the ground plane.
  const eng::Vec3 self = placement().position();
  const eng::Vec3 toObject = eng::Vec3{carried_->position().x - self.x, 0, carried_->position().z - self.z}.normalized();
  player->setRotation(eng::slerp(player->rotation(), eng::Quat::lookRotation(toObject), clock().deltaTime() * kTurnRate));

  setTransport(true);
  eng::required<HandLine>(*handTraj, "lineBetweenObjects").DrawTrajectory(&obj);
}

void GrabController::pressWithoutCarrying() {
  write(prefs(), key::touchnum, 0);
  eng::required<HandLine>(*handTraj, "lineBetweenObjects").ResetLine();
  handPart->stop();
  setTransport(false);
  write(prefs(), key::pyramidCheck, 0);
}

void GrabController::press2D(eng::Vec2 pointer) {
  const GrabVariant& v = variant();
  if (v.mode2D == G::Mode2D::None) return;
  auto& world = system<eng::Physics2DWorld>(scene());
  const eng::Vec3 point = _camera->screenToWorld(pointer.x, pointer.y, 0);
  if (eng::Collider2D* hit = world.overlapPoint({point.x, point.y})) {
    eng::SceneObject& target = hit->bodyObject();
    if (takesTag(target.tag()) && hit->body() && !carried_) {
      eng::PhysicsBody2D& body = *hit->body();
      hold(target.placement());
      if (v.mode2D == G::Mode2D::Full)
        if (auto* bomb = target.behaviour<Bomb>()) bomb->BurstTrue();
      mass_ = body.mass();
      body.setMass(kGrabbedMass2D);
      body.setGravityScale(0);
      body.setFreezeRotation(true);
      if (v.mode2D == G::Mode2D::Full) write(prefs(), key::TutorialNum, 0);
      raise(target.placement(), kLift);
    }
  }
  if (carried_) {
    const eng::Vec3 at = _camera->screenToWorld(pointer.x, pointer.y, 0);
    const float f = v.mode2D == G::Mode2D::Full ? kFactor2D : 1.0f;
    eng::required<eng::PhysicsBody2D>(carried_->object(), "PhysicsBody2D").movePosition({at.x * f, at.y * f});
  }
}

void GrabController::release(bool frozen) {
  const GrabVariant& v = variant();
  if (!carried_ || v.release == G::Release::Never) return;
  const bool full = v.release == G::Release::Full;
  eng::SceneObject& obj = carried_->object();
  if (full) {
    setTransport(false);
    permission_ = 1;
  }
  auto* bomb = full ? obj.behaviour<Bomb>() : nullptr;
  if (auto* body = obj.part<eng::PhysicsBody>()) {
    if (full) {
      if (bomb) bomb->BurstFalse();
      eng::required<Outline>(obj, "Outline").backwidth();
      // The marker stays a moment as the thing starts to fall; in a game that froze (a pause, a
      // fallen castle) nothing falls and the delay would never end: it goes at once, not to hang
      // over the panel (the aim draws over the interface).
      auto& marker = eng::required<AimMarker>(obj, "TargetAppear");
      if (frozen) marker.Disap();
      else marker.DisAp();
      eng::required<HandLine>(*handTraj, "lineBetweenObjects").ResetLine();
      eng::required<AimTargets>(obj, "checkZombieOnCross").changeNumberTo1();
      write(prefs(), key::pyramidCheck, 0);
    }
    body->setFreezeRotation(false);
    body->setUseGravity(true);
    body->setMass(mass_);
    if (full) handPart->stop();
  } else if (auto* body2D = obj.part<eng::PhysicsBody2D>()) {
    if (bomb) bomb->BurstFalse();
    body2D->setFreezeRotation(false);
    body2D->setMass(mass_);
    body2D->setGravityScale(1);
  }
  letGo();
}

void GrabController::hold(eng::Placement& thing) {
  carried_ = thing;
  scene().shared<Carrying>().take(*this, thing);
}

void GrabController::letGo() {
  carried_ = nullptr;
  scene().shared<Carrying>().letGo(*this);
}

void GrabController::setTransport(bool on) {
  boyAnim->setBool("transport", on);
  girlAnim->setBool("transport", on);
}

}  // namespace game
