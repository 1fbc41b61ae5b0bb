#pragma once
// Makes every behaviour of the game known to the registry, subsystem by subsystem.
#include <span>

namespace eng {
class Registry;
}

namespace game {
void registerGame(eng::Registry& registry);

// The subsystems' registrations in the order registerGame runs them (a base before what
// inherits it), for a start-up that registers them a step at a time.
using Registration = void (*)(eng::Registry&);
std::span<const Registration> gameRegistrations();
}  // namespace game
