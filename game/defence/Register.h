#pragma once
namespace eng {
class Registry;
}
namespace game {
// The zombie-defence behaviours: the six wave directors, the zombies, the castle, the joystick
// hero and the striking parts; the new enemies' introduction panels and what the battlefield
// knows of the tools: the walkers' barrier reaction, the decoy and the wave-bound objects.
void registerDefence(eng::Registry& registry);
}  // namespace game
