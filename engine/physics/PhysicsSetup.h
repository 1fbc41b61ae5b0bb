#pragma once

namespace eng {
class Registry;
// Registers the scene-file loaders of the 3D and 2D colliders and bodies.
void registerPhysicsParts(Registry& registry);
}  // namespace eng
