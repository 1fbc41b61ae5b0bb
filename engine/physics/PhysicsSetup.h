#pragma once

namespace eng {
class Registry;
class Runtime;
// Registers the scene-file loaders of the 3D and 2D colliders and bodies.
void registerPhysicsParts(Registry& registry);
// The 3D and the 2D physics world of every scene.
void installPhysicsSystems(Runtime& runtime);
}  // namespace eng
