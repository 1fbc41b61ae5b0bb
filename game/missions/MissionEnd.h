#pragma once
// How the mission of this scene run ended, a value of the scene made fresh with it. A guard that
// catches the player or the bandit, or a pirate that wrecks the ship, loses it: the bandit that
// gets away after that wins nothing, and the end panel ("Mission failed") comes up instead of a
// reload, so that a person sees the loss and chooses TRY AGAIN or MENU.
namespace game {

struct MissionEnd {
  bool lost = false;
};

}  // namespace game
