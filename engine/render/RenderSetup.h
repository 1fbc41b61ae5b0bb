#pragma once

namespace eng {
class Registry;
// Registers the scene-file loaders of MeshRenderer, LinePath and ViewCamera.
void registerRenderParts(Registry& registry);
}  // namespace eng
