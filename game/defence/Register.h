#pragma once
namespace eng {
class Registry;
}
namespace game {
// The zombie-defence behaviours: the six wave directors, the zombies, the castle and the striking parts.
void registerDefence(eng::Registry& registry);
}  // namespace game
