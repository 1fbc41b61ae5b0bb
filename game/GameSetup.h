#pragma once
// Makes every behaviour of the game known to the registry, subsystem by subsystem.

namespace eng {
class Registry;
}

namespace game {
void registerGame(eng::Registry& registry);
}  // namespace game
