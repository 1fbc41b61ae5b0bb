#pragma once
namespace eng {
class Registry;
}
namespace game {
// The throwing behaviours: the supply of throwables and their bursts, the grab-and-throw
// controllers, the aim marker, hand line and outline highlight, the battle HUD with the first
// tutorial and the power bar, and the bomb.
void registerThrowing(eng::Registry& registry);
}  // namespace game
