#pragma once

namespace eng {
class Registry;
class Runtime;
// Registers the scene-file loaders of ParticleEffect, SoundSource and Light.
void registerMediaParts(Registry& registry);
// The system that advances particle effects each frame.
void installMediaSystem(Runtime& runtime);
}  // namespace eng
