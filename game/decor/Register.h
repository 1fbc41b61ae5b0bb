#pragma once
namespace eng {
class Registry;
}
namespace game {
// Decoration and exploration: furnishing a room, and the house exploration run.
void registerDecor(eng::Registry& registry);
}  // namespace game
