#pragma once
namespace eng {
class Registry;
}
namespace game {
// The grab-and-throw controllers, the aim marker, hand line and outline highlight, the battle
// HUD with the first tutorial and the power bar, and the bomb.
void registerGrabAndAim(eng::Registry& registry);
}  // namespace game
