#pragma once

namespace eng {
class Registry;
class Runtime;
// Registers the scene-file loader of NavAgent.
void registerNavParts(Registry& registry);
// The navigation of every scene.
void installNavSystem(Runtime& runtime);
}  // namespace eng
