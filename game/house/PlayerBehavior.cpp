/*
 * Each tick reads the halt flag, then either stops the agent, walks it to the goal or runs the
 * drawing step, and last turns the arrow. Draw and Go switch between walking and drawing through
 * `run`.
 */
#include "game/house/PlayerBehavior.h"

#include <cmath>
#include <string>

#include "engine/core/GameClock.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/house/HouseNames.h"
#include "game/state/Keys.h"

namespace game {

void PlayerBehavior::begin() { anim->setBool(house::playerAnim::walk, true); }

void PlayerBehavior::tick() {
  stopset = read(prefs(), key::stopset);
  looknum = read(prefs(), key::looknum);
  if (stopset != 0) {
    agent->speed = 0;
  } else {
    if (run == 0) {
      Enemy->setDestination(gain->position());
      agent->speed = playerspeed;
    }
    if (run == 1) Patroling();
  }

  eng::Vec3 d = target->position() - placement().position();
  // A target at the player's own position has no direction, so near-zero lengths skip the
  // division.
  d = d.length() > 0.00001f ? d.normalized() : eng::Vec3::zero();
  // At 0.01 s a frame the factor is 0.5, half the remaining turn.
  targetIndicator->setRotation(
      eng::slerp(targetIndicator->rotation(), eng::Quat::lookRotation(d), clock().deltaTime() * kArrowTurn));
}

void PlayerBehavior::Patroling() {
  agent->speed = 0;
  if (!walkPointSet) SearchWalkPoint();
  if (walkPointSet) agent->setDestination(walkPoint);
  // Clearing the flag makes the next drawing frame pick a new point.
  if (eng::distance(placement().position(), walkPoint) < kWalkPointReached) walkPointSet = false;
}

void PlayerBehavior::SearchWalkPoint() {
  num = random().range(-1.0f, 1.0f);
  log(eng::fixedText(num));
  const eng::Placement& anchor = num >= 0 ? *wp1 : *wp2;
  walkPoint = {anchor.position().x, placement().position().y, anchor.position().z};
  auto* physics = scene().system<eng::PhysicsWorld>();
  // Without ground below, the flag stays false and the next drawing frame draws again.
  if (physics && physics->raycast(eng::Ray(walkPoint, -placement().up()), kGroundProbe, whatIsGround.bits))
    walkPointSet = true;
}

void PlayerBehavior::Draw() {
  anim->setTrigger(house::playerAnim::draw);
  run = 1;
  callLater("Go", kDrawTime);
  instantiate(*graffiti, placement().position());
  footsteps->pause();
}

void PlayerBehavior::Go() {
  run = 0;
  footsteps->play();
}

}  // namespace game
