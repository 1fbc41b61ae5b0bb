#pragma once
// Where the engine's parts and scene systems are made known: every scene-file part type is
// registered with the registry, and every runtime gets the scene systems in their stepping order.

namespace eng {
class Registry;
class Runtime;

void registerEngineParts(Registry& registry);
void installSceneSystems(Runtime& runtime);
}  // namespace eng
