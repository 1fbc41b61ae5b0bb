#pragma once

namespace eng {
class Registry;
class Runtime;
// Registers the scene-file loaders of MeshRenderer, LinePath and ViewCamera.
void registerRenderParts(Registry& registry);
// Gives every scene its RenderSystem (meshes, materials, render settings).
void installRenderSystem(Runtime& runtime);
}  // namespace eng
