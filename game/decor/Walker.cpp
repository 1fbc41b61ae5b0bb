/*
 * Turns a wish into smoothed velocity, lets stride decide where the step ends, and reports the
 * distance covered. Animation and facing come from the positions measured between calls, not from
 * the wish, so walk has to be called each frame, with a zero wish too, for them to stay current.
 */
#include "game/decor/Walker.h"

#include <cmath>

#include "engine/anim/AnimController.h"
#include "engine/core/GameClock.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/decor/Stride.h"

namespace game {
namespace {
constexpr float kGrip = 12;          // how quickly it reaches the speed it wants (1/s)
constexpr float kMovingSpeed = 0.3f; // slower than this over the ground counts as standing
}  // namespace

void Walker::reflect(eng::ClassBuilder<Walker>& c) {
  ENG_FIELD(c, speed).hint("metres a second at a full push");
  ENG_FIELD(c, radius).hint("metres: how close it comes to walls");
  ENG_FIELD(c, turnSpeed).hint("degrees a second its figure turns");
  ENG_FIELD(c, figure).hint("turned to face the way it goes");
  ENG_FIELD(c, animator).hint("its bool \"walk\" is on while it moves");
}

float Walker::walk(eng::Vec3 wish) {
  const float dt = clock().deltaTime();
  eng::Placement& p = placement();
  const eng::Vec3 here = p.position();
  // Compares with the place seen at the previous call, so movement by other code counts as well.
  // The first call has nothing to compare with and skips this.
  if (seen_) show(here - lastSeen_, dt);
  seen_ = true;
  lastSeen_ = here;
  if (dt <= 0) return 0;
  const eng::Vec3 want{wish.x * speed, 0, wish.z * speed};
  // Exponential approach: a 0.02 s frame closes 1 - exp(-0.24), about 21%, of the gap to the
  // wanted speed, and two half frames close the same share as one whole.
  velocity_ += (want - velocity_) * (1 - std::exp(-kGrip * dt));
  eng::PhysicsWorld* world = scene().system<eng::PhysicsWorld>();
  const eng::Vec3 step = velocity_ * dt;
  if (step.lengthSquared() < 1e-10f || !world) return 0;
  const eng::Vec3 to = stride(*world, here, step, radius);
  p.setPosition(to);
  const float got = eng::distance(to, here);
  // Without this, speed would build up against a wall and be released once the way is free.
  if (got < step.length() * 0.5f) velocity_ = (to - here) / dt;  // what stopped it takes the speed away
  return got;
}

void Walker::show(eng::Vec3 moved, float dt) {
  moved.y = 0;
  groundSpeed_ = dt > 0 ? moved.length() / dt : 0;
  const bool moving = groundSpeed_ > kMovingSpeed;
  if (auto* a = animator.get()) a->setBool("walk", moving);
  eng::Placement* f = figure.get();
  if (!f || !moving) return;
  const eng::Quat face = eng::Quat::lookRotation(moved);
  const eng::Quat now = f->rotation();
  const float gap = eng::angle(now, face);
  // Turns by at most turnSpeed * dt: 540 over 0.02 s is 10.8 degrees, so a gap of 90 gives a share
  // of 0.12. The test on gap also keeps the division away from zero.
  if (gap > 0.01f) f->setRotation(eng::slerp(now, face, std::min(1.0f, turnSpeed * dt / gap)));
}

}  // namespace game
