#pragma once
namespace eng {
class Registry;
}
namespace game {
// The scene-flow behaviours: loaders, navigation buttons, pause and the freezes.
void registerFlow(eng::Registry& registry);
}  // namespace game
