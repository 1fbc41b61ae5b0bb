#pragma once
namespace eng {
class Registry;
}
namespace game {
// The throwing behaviours: the spawner, objectscript, bursting and burstdestroy.
void registerThrowing(eng::Registry& registry);
}  // namespace game
