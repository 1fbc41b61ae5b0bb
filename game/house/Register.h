#pragma once

namespace eng {
class Registry;
}

namespace game {
// The skeleton house's behaviours: the chase, the player, its hazards and traps, the course's
// progress, the tutorial, the skull quest and the mummy.
void registerHouse(eng::Registry& registry);
}  // namespace game
