#include "game/defence/JoyWalker.h"

#include <cmath>

#include "engine/core/GameClock.h"
#include "engine/math/Smooth.h"
#include "engine/physics/Collider.h"
#include "game/defence/Zombie.h"

namespace game {

void JoyWalker::reflect(eng::ClassBuilder<JoyWalker>& c) {
  ENG_FIELD(c, stick).hint("the touch stick that steers the hero");
  ENG_FIELD(c, agent).hint("the hero's agent on the navigation mesh");
  ENG_FIELD(c, view).hint("the camera that follows the hero");
  ENG_FIELD(c, viewOffset).hint("where the camera stands from the hero");
  ENG_FIELD(c, speed).hint("metres a second at a full push of the stick");
  ENG_FIELD(c, strikeEvery).hint("seconds between two blows");
  ENG_FIELD(c, boyAnim).hint("the boy's animator: bool \"walk\", trigger \"strike\"");
  ENG_FIELD(c, girlAnim).hint("the girl's animator, the same");
  ENG_FIELD(c, strikePart).hint("particles played at each blow (optional)");
}

void JoyWalker::begin() {
  agent->speed = 0;
  // The view takes its place behind the hero at once: the hand's camera has just gone.
  view->setPosition(placement().position() + viewOffset);
}

void JoyWalker::tick() {
  sinceStrike_ += clock().deltaTime();
  const eng::Vec2 push = stick->axis();
  const float amount = std::sqrt(push.x * push.x + push.y * push.y);
  const bool walking = amount > 0;
  if (walking) {
    // Up the screen is the view's forward on the ground, right is its right.
    eng::Vec3 forward = view->forward();
    forward.y = 0;
    forward = forward.normalized();
    const eng::Vec3 right{forward.z, 0, -forward.x};
    const eng::Vec3 heading = (right * push.x + forward * push.y).normalized();
    agent->speed = speed * amount;
    agent->setDestination(placement().position() + heading * kLookAhead);
  } else {
    agent->speed = 0;
    agent->resetPath();
  }
  boyAnim->setBool("walk", walking);
  girlAnim->setBool("walk", walking);
}

void JoyWalker::lateTick() {
  const eng::Vec3 target = placement().position() + viewOffset;
  view->setPosition(eng::smoothDamp(view->position(), target, viewVelocity_, kViewSmoothing, clock().deltaTime()));
}

void JoyWalker::zoneStay(eng::Collider& other) {
  if (sinceStrike_ < strikeEvery) return;
  Zombie* zombie = other.bodyObject().behaviour<Zombie>();
  if (!zombie || !zombie->takeBlow()) return;
  sinceStrike_ = 0;
  ++strikes_;
  boyAnim->setTrigger("strike");
  girlAnim->setTrigger("strike");
  if (strikePart) strikePart->play();
  log("bonk");
}

}  // namespace game
