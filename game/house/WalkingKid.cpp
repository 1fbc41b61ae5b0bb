/*
 * Walks the kid to its goal and handles the two things that stop it, drawing and lingering. tick
 * chooses the agent's speed each frame from the halt key, run_ and lingering_. Draw and linger
 * each set their own state and schedule the call that ends it, Go or walkOn. The two may overlap,
 * so each ending checks the other state before the footsteps sound again.
 */
#include "game/house/WalkingKid.h"

#include <cmath>
#include <string>

#include "engine/content/LayerMaskField.h"
#include "engine/core/GameClock.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/house/HouseNames.h"
#include "game/state/Keys.h"

namespace game {

void WalkingKid::reflect(eng::ClassBuilder<WalkingKid>& c) {
  ENG_FIELD(c, Enemy).hint("the agent that walks to the goal");
  ENG_FIELD(c, anim);
  ENG_FIELD(c, player).hint("kept for the scene");
  ENG_FIELD(c, gain).hint("the goal");
  ENG_FIELD(c, pp).hint("kept for the scene");
  ENG_FIELD(c, walkPointRange).hint("kept for the scene");
  ENG_FIELD(c, walkPoint).hint("the destination it keeps while it draws");
  ENG_FIELD(c, agent).hint("its speed is set; it receives the walk point");
  ENG_FIELD(c, whatIsGround).hint("layers a walk point must lie above");
  ENG_FIELD(c, speed).hint("kept for the scene");
  ENG_FIELD(c, sn).hint("kept for the scene");
  ENG_FIELD(c, wp1).hint("an anchor a walk point is picked at");
  ENG_FIELD(c, wp2).hint("the other anchor");
  ENG_FIELD(c, targetIndicator).hint("the arrow");
  ENG_FIELD(c, target).hint("what the arrow points at");
  ENG_FIELD(c, playerspeed).hint("its walking speed");
  ENG_FIELD(c, graffiti).hint("the graffiti's template");
  ENG_FIELD(c, footsteps);
  ENG_OP(c, Draw);
  ENG_OP(c, Go);
  ENG_OP(c, Patroling);
  ENG_OP(c, walkOn);
}

void WalkingKid::begin() { anim->setBool(house::playerAnim::walk, true); }

void WalkingKid::tick() {
  stopset_ = read(prefs(), key::stopset);
  looknum_ = read(prefs(), key::looknum);
  if (stopset_ != 0) {
    agent->speed = 0;
  } else {
    if (run_ == 0) {
      // Set again every frame, because Patroling gives the agent a walk point as destination
      // during a drawing.
      Enemy->setDestination(gain->position());
      agent->speed = lingering_ ? 0 : playerspeed;
    }
    if (run_ == 1) Patroling();
  }

  eng::Vec3 d = target->position() - placement().position();
  // With the target at the kid's own position there is no direction, and normalizing would divide
  // by about zero.
  d = d.length() > 0.00001f ? d.normalized() : eng::Vec3::zero();
  // The weight is a share of the turn still left: a frame of 0.01 s gives 0.01 * 50 = 0.5, half of
  // it.
  targetIndicator->setRotation(
      eng::slerp(targetIndicator->rotation(), eng::Quat::lookRotation(d), clock().deltaTime() * kArrowTurn));
}

void WalkingKid::Patroling() {
  agent->speed = 0;
  if (!walkPointSet_) searchWalkPoint();
  if (walkPointSet_) agent->setDestination(walkPoint);
  // Within 1 unit the point is dropped, and the next frame of drawing picks a new one.
  if (eng::distance(placement().position(), walkPoint) < kWalkPointReached) walkPointSet_ = false;
}

void WalkingKid::searchWalkPoint() {
  num_ = random().range(-1.0f, 1.0f);
  log(eng::fixedText(num_));
  // A draw of 0.3 takes wp1, one of -0.3 takes wp2.
  const eng::Placement& anchor = num_ >= 0 ? *wp1 : *wp2;
  // Takes the kid's own height, so the distance test in Patroling measures across the floor only.
  walkPoint = {anchor.position().x, placement().position().y, anchor.position().z};
  auto* physics = scene().system<eng::PhysicsWorld>();
  // If no ground is hit, the flag stays false and Patroling draws again next frame.
  if (physics && physics->raycast(eng::Ray(walkPoint, -placement().up()), kGroundProbe, whatIsGround.bits))
    walkPointSet_ = true;
}

void WalkingKid::Draw() {
  anim->setTrigger(house::playerAnim::draw);
  run_ = 1;
  callLater("Go", kDrawTime);
  instantiate(*graffiti, placement().position());
  footsteps->pause();
}

void WalkingKid::Go() {
  run_ = 0;
  // If the kid still lingers, walkOn starts the footsteps later: drawing and a 3.5 s linger begun
  // together end at 2 s in silence and at 3.5 s with sound.
  if (!lingering_) footsteps->play();
}

void WalkingKid::linger(float seconds) {
  lingering_ = true;
  anim->setBool(house::playerAnim::walk, false);
  footsteps->pause();
  callLater("walkOn", seconds);
}

void WalkingKid::walkOn() {
  // When taking the skull has already sent him on, the call scheduled by linger still comes and
  // must change nothing.
  if (!lingering_) return;
  lingering_ = false;
  anim->setBool(house::playerAnim::walk, true);
  // During a drawing the sound is left to Go.
  if (run_ == 0) footsteps->play();
}

}  // namespace game
