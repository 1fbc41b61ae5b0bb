#pragma once
namespace eng {
class Registry;
}
namespace game {
// The shop's behaviours: the battle's tool buttons and how a tool goes on the field.
void registerShop(eng::Registry& registry);
}  // namespace game
