#pragma once

namespace eng {
class Registry;
// Registers the scene-file loaders of ParticleEffect, SoundSource and Light.
void registerMediaParts(Registry& registry);
}  // namespace eng
