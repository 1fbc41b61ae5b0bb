#pragma once
namespace eng {
class Registry;
}
namespace game {
// The prototypes and small behaviours: the gun, the followers, the mouse drag, line marks, the
// outline post-effect and the playground that shows them.
void registerProto(eng::Registry& registry);
}  // namespace game
