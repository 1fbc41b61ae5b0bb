#pragma once
namespace eng {
class Registry;
}
namespace game {
// The shop and the looks: the tools and skins pages, the battle's tool buttons and how a tool goes
// on the field, the figures' looks in the levels, and the menu's panels.
void registerShop(eng::Registry& registry);
}  // namespace game
