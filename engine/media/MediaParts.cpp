/*
 * Lists a scene's active particle effects, ages them each frame, and binds the scene-file keys of
 * the media parts to their members. Effects enter and leave the list through effectActive, called
 * when their object's active state changes.
 */
#include "engine/media/MediaParts.h"

#include "engine/content/Registry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/media/MediaSystem.h"
#include "engine/media/ParticleEffect.h"
#include "engine/media/SoundSource.h"

namespace eng {

// Taking the effect out before adding it keeps one entry at most, so a repeated activation can't
// age it twice a frame.
void MediaSystem::effectActive(ParticleEffect& effect, bool active) {
  std::erase_if(effects_, [&](const Ref<ParticleEffect>& e) { return !e || e.get() == &effect; });
  if (active) effects_.emplace_back(effect);
}

void MediaSystem::update(float dt) {
  // Dead entries must go first, as the loop dereferences without a check.
  std::erase_if(effects_, [](const Ref<ParticleEffect>& e) { return !e; });
  for (auto& e : effects_) e->advance(dt);
}

void registerMediaParts(Registry& r) {
  r.addPart<ParticleEffect>()
      .field("count", &ParticleEffect::count)
      .field("lifetime", &ParticleEffect::lifetime)
      .field("speed", &ParticleEffect::speed)
      .field("spread", &ParticleEffect::spread)
      .field("size", &ParticleEffect::size)
      .field("gravity", &ParticleEffect::gravity)
      .field("color", &ParticleEffect::color)
      .field("colorEnd", &ParticleEffect::colorEnd)
      .field("loop", &ParticleEffect::loop)
      .field("playOnAwake", &ParticleEffect::playOnAwake)
      .field("duration", &ParticleEffect::duration);
  r.addPart<SoundSource>()
      .field("sound", &SoundSource::sound)
      .hint("swish, thud, scream, footsteps or chime")
      .field("volume", &SoundSource::volume)
      .field("loop", &SoundSource::loop)
      .field("playOnAwake", &SoundSource::playOnAwake);
  // The key "kind" fills Light::type; its names match LightType by position alone, so both must
  // keep the same order.
  r.addPart<Light>()
      .enumField("kind", &Light::type, {"directional", "point", "spot"})
      .field("color", &Light::color)
      .field("intensity", &Light::intensity)
      .field("range", &Light::range)
      .field("spotAngle", &Light::spotAngle)
      .field("enabled", &Light::enabled);
}

}  // namespace eng
