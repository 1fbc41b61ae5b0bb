#pragma once
namespace eng {
class Registry;
}
namespace game {
// The new enemies' introduction panels and what the battlefield knows of the tools: the walkers'
// barrier reaction, the decoy and the wave-bound objects.
void registerIntroductionsAndTools(eng::Registry& registry);
}  // namespace game
