/*
 * Covers the player's defeat: EndOfTheGame swaps the character for its body, whose script then
 * times the fall and the end panel.
 */
#include "game/missions/MainPlayer.h"

#include "engine/core/Required.h"
#include "engine/physics/PhysicsBody.h"

namespace game {

void MainPlayerScript::EndOfTheGame() {
  // A destroyed object stays callable until the frame ends, so this stops a second body.
  if (object().pendingDestroy()) return;
  instantiate(*PlayerBody, placement().position());
  destroy(object());
}

void killTheMainPlayerScrip::begin() {
  // Both timers start now, putting the panel 2 s after the fall.
  callLater("fall", kFallAfter);
  callLater("EndContOn", kEndPanelAfter);
}

void killTheMainPlayerScrip::fall() { eng::required<eng::PhysicsBody>(object(), "PhysicsBody").setConstraints(eng::constraint::kNone); }

void killTheMainPlayerScrip::EndContOn() { EndCont->setActive(true); }

}  // namespace game
