#pragma once
namespace eng {
class Registry;
}
namespace game {
// The rescue missions: guards, the landing noise, the bandit and its grab zone, the ship, the
// player's character and its defeated body, the level label and the blinker.
void registerMissions(eng::Registry& registry);
}  // namespace game
