#pragma once

namespace eng {
class Registry;
// Registers the scene-file loader of NavAgent.
void registerNavParts(Registry& registry);
}  // namespace eng
