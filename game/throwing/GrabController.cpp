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
#include "game/throwing/CheckZombieOnCross.h"
#include "game/throwing/GrabTuning.h"
#include "game/throwing/Outline.h"
#include "game/throwing/PowerBar.h"
#include "game/throwing/TargetAppear.h"
#include "game/throwing/ThingScript.h"
#include "game/throwing/Trajectory.h"
#include "game/throwing/Weapon.h"

namespace game {
namespace {
using G = GrabVariant;

template <class S>
S& system(const eng::Scene& scene) {
  S* s = scene.system<S>();
  if (!s) throw std::runtime_error("the grab controller needs the scene's physics");
  return *s;
}

void raise(eng::Placement& p, float by) { p.setPosition(p.position() + eng::Vec3{0, by, 0}); }

bool isThing(const eng::SceneObject& o) { return o.behaviour<thingScript>() != nullptr; }

bool onControl(const eng::Scene& scene, eng::Vec2 pointer) {
  const eng::UiSystem* ui = scene.system<eng::UiSystem>();
  return ui && ui->takesPress(pointer);
}
}  // namespace

void GrabController::begin() {
  if (variant().orthographicIn2D && mode == ProjectMode::Project2D) _camera->orthographic = true;
  if (variant().clearsKeysAtBegin) {
    write(prefs(), key::GrabUpTrue, 0);
    write(prefs(), key::TutorialNum, 0);
  }
}

bool GrabController::GetTag(const std::string& curTag) const {
  return std::find(tags.begin(), tags.end(), curTag) != tags.end();
}

void GrabController::tick() {
  const GrabVariant& v = variant();
  if (v.gated && read(prefs(), key::GrabUpTrue) != 1) return;
  const eng::Input& in = input();
  const bool running = !v.runningOnly || clock().timeScale == 1.0f;
  // A press that begins on a control of the interface (a button, the joystick) is the control's
  // (a tool dragged from its button may pass over throwables): it grabs nothing until the
  // finger lifts.
  if (v.usesPermission && in.mouseButtonDown(v.button) && onControl(scene(), in.mousePosition())) isit = 0;
  if (in.mouseButton(v.button) && running) {
    // A second finger holds everything as it is: no ray, and a carried object hangs in place.
    const bool secondFinger = v.runningOnly && in.touchCount() > 1;
    if (!secondFinger) {
      if (mode == ProjectMode::Project3D) press3D(in.mousePosition());
      else press2D(in.mousePosition());
    }
  } else {
    release();
  }
  if (v.usesPermission && in.mouseButtonUp(v.button)) isit = 1;
}

void GrabController::press3D(eng::Vec2 pointer) {
  const GrabVariant& v = variant();
  if (auto hit = system<eng::PhysicsWorld>(scene()).raycast(_camera->screenPointToRay(pointer))) {
    eng::SceneObject& target = hit->collider->bodyObject();
    const bool grabbable = GetTag(target.tag()) && hit->collider->body();
    if (grabbable && !curObj && (!v.usesPermission || isit == 1)) grab3D(target);
    else if (v.usesPermission) isit = 0;
  }
  if (curObj) carry3D(pointer);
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
      mass = body.mass();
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
  auto& marker = eng::required<TargetAppear>(target, "TargetAppear");
  auto& targets = eng::required<checkZombieOnCross>(target, "checkZombieOnCross");

  hold(target.placement());
  if (auto* bomb = target.behaviour<weaponscript>()) bomb->BurstTrue();
  outline.changewidth();
  marker.Appear();
  marker.ItIsGrabbedNow();
  targets.checknumber = 0;
  write(prefs(), key::TutorialNum, 1);
  mass = body.mass();
  body.setMass(kGrabbedMass);
  body.setUseGravity(false);
  body.setFreezeRotation(true);
  raise(target.placement(), isThing(target) ? heaihgtForAim : height);
  handPart->play();
}

void GrabController::carry3D(eng::Vec2 pointer) {
  const GrabVariant& v = variant();
  if (v.carry == G::Carry::None) return;
  eng::SceneObject& obj = curObj->object();
  auto& body = eng::required<eng::PhysicsBody>(obj, "PhysicsBody");
  const float cameraY = _camera->object().placement().position().y;
  const float scroll = input().axis("Mouse ScrollWheel") * step;

  if (v.carry == G::Carry::Follow) {
    const eng::Vec3 at = _camera->screenToWorld(pointer.x, pointer.y, cameraY);
    body.movePosition({at.x, curObj->position().y + scroll, at.z});
    return;
  }

  const bool thing = isThing(obj);
  if (thing) write(prefs(), key::pyramidCheck, 1);
  write(prefs(), key::touchnum, 1);
  // Per second of carrying, not per frame: the bar lasts as long at 120 frames a second as at 60.
  powerBar::Fill(runtime()) -= kFillPerSecond * clock().deltaTime();
  // Twice the finger's screen y keeps the object well above the finger.
  const float depth = (thing ? grabTuning::kThingDepthFactor : grabTuning::kDepthFactor) * cameraY;
  const eng::Vec3 at = _camera->screenToWorld(pointer.x, grabTuning::kScreenYFactor * pointer.y, depth);
  body.movePosition({at.x, curObj->position().y + scroll, at.z});

  // The player turns towards the object, on the ground plane.
  const eng::Vec3 self = placement().position();
  const eng::Vec3 toObject = eng::Vec3{curObj->position().x - self.x, 0, curObj->position().z - self.z}.normalized();
  player->setRotation(eng::slerp(player->rotation(), eng::Quat::lookRotation(toObject), clock().deltaTime() * kTurnRate));

  setTransport(true);
  eng::required<lineBetweenObjects>(*handTraj, "lineBetweenObjects").DrawTrajectory(&obj);
}

void GrabController::pressWithoutCarrying() {
  write(prefs(), key::touchnum, 0);
  eng::required<lineBetweenObjects>(*handTraj, "lineBetweenObjects").ResetLine();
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
    if (GetTag(target.tag()) && hit->body() && !curObj) {
      eng::PhysicsBody2D& body = *hit->body();
      hold(target.placement());
      if (v.mode2D == G::Mode2D::Full)
        if (auto* bomb = target.behaviour<weaponscript>()) bomb->BurstTrue();
      mass = body.mass();
      body.setMass(kGrabbedMass2D);
      body.setGravityScale(0);
      body.setFreezeRotation(true);
      if (v.mode2D == G::Mode2D::Full) write(prefs(), key::TutorialNum, 0);
      raise(target.placement(), kLift);
    }
  }
  if (curObj) {
    const eng::Vec3 at = _camera->screenToWorld(pointer.x, pointer.y, 0);
    const float f = v.mode2D == G::Mode2D::Full ? kFactor2D : 1.0f;
    eng::required<eng::PhysicsBody2D>(curObj->object(), "PhysicsBody2D").movePosition({at.x * f, at.y * f});
  }
}

void GrabController::release() {
  const GrabVariant& v = variant();
  if (!curObj || v.release == G::Release::Never) return;
  const bool full = v.release == G::Release::Full;
  eng::SceneObject& obj = curObj->object();
  if (full) {
    setTransport(false);
    isit = 1;
  }
  auto* bomb = full ? obj.behaviour<weaponscript>() : nullptr;
  if (auto* body = obj.part<eng::PhysicsBody>()) {
    if (full) {
      if (bomb) bomb->BurstFalse();
      eng::required<Outline>(obj, "Outline").backwidth();
      eng::required<TargetAppear>(obj, "TargetAppear").DisAp();
      eng::required<lineBetweenObjects>(*handTraj, "lineBetweenObjects").ResetLine();
      eng::required<checkZombieOnCross>(obj, "checkZombieOnCross").changeNumberTo1();
      write(prefs(), key::pyramidCheck, 0);
    }
    body->setFreezeRotation(false);
    body->setUseGravity(true);
    body->setMass(mass);
    if (full) handPart->stop();
  } else if (auto* body2D = obj.part<eng::PhysicsBody2D>()) {
    if (bomb) bomb->BurstFalse();
    body2D->setFreezeRotation(false);
    body2D->setMass(mass);
    body2D->setGravityScale(1);
  }
  letGo();
}

void GrabController::hold(eng::Placement& thing) {
  curObj = thing;
  scene().shared<Carrying>().take(*this, thing);
}

void GrabController::letGo() {
  curObj = nullptr;
  scene().shared<Carrying>().letGo(*this);
}

void GrabController::setTransport(bool on) {
  boyAnim->setBool("transport", on);
  girlAnim->setBool("transport", on);
}

}  // namespace game
