#pragma once
namespace eng {
class Registry;
}
namespace game {
// The zombie-defence behaviours: the six wave directors.
void registerDefence(eng::Registry& registry);
}  // namespace game
