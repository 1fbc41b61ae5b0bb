/*
 * Each tick turns the pointer into a target point, the target into a wish vector, and hands that
 * to Walker::walk, whose returned distance shows whether the way is blocked. The target outlives
 * the press, so a single tap is walked out.
 */
#include "game/decor/TapWalker.h"

#include "engine/core/GameClock.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ViewCamera.h"
#include "engine/ui/UiSystem.h"

namespace game {
namespace {
constexpr float kArrived = 0.15f;    // metres from the point it was sent to
constexpr float kGiveUp = 0.6f;      // seconds held up before it stops trying
}  // namespace

void TapWalker::reflect(eng::ClassBuilder<TapWalker>& c) {
  c.inherit<Walker>();
  ENG_FIELD(c, view).hint("taps are read through this camera");
}

void TapWalker::tick() {
  const eng::Input& in = input();
  if (in.mouseButtonDown(0)) {
    const eng::UiSystem* ui = scene().system<eng::UiSystem>();
    // Decided only at the press, so a drag that began on the interface doesn't lead even after
    // sliding off it.
    leading_ = !(ui && ui->hitTest(in.mousePosition()));
  }
  if (leading_) {
    eng::PhysicsWorld* world = scene().system<eng::PhysicsWorld>();
    if (auto hit = world ? world->raycast(view->screenPointToRay(in.mousePosition())) : std::nullopt) {
      target_ = hit->point;
      stuck_ = 0;
    }
  }
  if (!in.mouseButton(0)) leading_ = false;

  eng::Vec3 wish{};
  if (target_) {
    eng::Vec3 to = *target_ - placement().position();
    to.y = 0;
    const float left = to.length();
    if (left < kArrived) target_.reset();
    else wish = to / left * std::min(1.0f, left);  // slows down over its last metre
  }
  const float dt = clock().deltaTime();
  const float got = walk(wish);
  if (target_ && !leading_ && dt > 0) {
    // At speed 3 and a 0.02 s frame, full pace is 0.06 m: less than 0.015 m counts as held up, and
    // one better frame clears the count.
    stuck_ = got < 0.25f * speed * dt ? stuck_ + dt : 0;
    if (stuck_ > kGiveUp) target_.reset();
  }
}

}  // namespace game
