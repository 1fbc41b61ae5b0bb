#include "engine/media/MediaParts.h"

#include "engine/content/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/media/MediaSystem.h"
#include "engine/media/ParticleEffect.h"
#include "engine/media/SoundSource.h"

namespace eng {

void MediaSystem::effectActive(ParticleEffect& effect, bool active) {
  std::erase_if(effects_, [&](const Ref<ParticleEffect>& e) { return !e || e.get() == &effect; });
  if (active) effects_.emplace_back(effect);
}

void MediaSystem::update(float dt) {
  std::erase_if(effects_, [](const Ref<ParticleEffect>& e) { return !e; });
  for (auto& e : effects_) e->advance(dt);
}

void registerMediaParts(Registry& r) {
  r.addPart<ParticleEffect>([](ParticleEffect& p, const json& j, const LoadContext& c) {
    expectKeys(j, c, {"count", "lifetime", "speed", "spread", "size", "gravity", "color", "colorEnd", "loop",
                      "playOnAwake", "duration"});
    loadIfPresent(j, "count", p.count, c);
    loadIfPresent(j, "lifetime", p.lifetime, c);
    loadIfPresent(j, "speed", p.speed, c);
    loadIfPresent(j, "spread", p.spread, c);
    loadIfPresent(j, "size", p.size, c);
    loadIfPresent(j, "gravity", p.gravity, c);
    loadIfPresent(j, "color", p.color, c);
    loadIfPresent(j, "colorEnd", p.colorEnd, c);
    loadIfPresent(j, "loop", p.loop, c);
    loadIfPresent(j, "playOnAwake", p.playOnAwake, c);
    loadIfPresent(j, "duration", p.duration, c);
  });
  r.addPart<SoundSource>([](SoundSource& p, const json& j, const LoadContext& c) {
    expectKeys(j, c, {"sound", "volume", "loop", "playOnAwake"});
    loadIfPresent(j, "sound", p.sound, c);
    loadIfPresent(j, "volume", p.volume, c);
    loadIfPresent(j, "loop", p.loop, c);
    loadIfPresent(j, "playOnAwake", p.playOnAwake, c);
  });
  r.addPart<Light>([](Light& p, const json& j, const LoadContext& c) {
    expectKeys(j, c, {"kind", "color", "intensity", "range", "spotAngle", "enabled"});
    if (auto it = j.find("kind"); it != j.end()) {
      std::string k = it->is_string() ? it->get<std::string>() : "";
      if (k == "directional") p.type = LightType::Directional;
      else if (k == "point") p.type = LightType::Point;
      else if (k == "spot") p.type = LightType::Spot;
      else c.at("kind").fail("directional, point or spot");
    }
    loadIfPresent(j, "color", p.color, c);
    loadIfPresent(j, "intensity", p.intensity, c);
    loadIfPresent(j, "range", p.range, c);
    loadIfPresent(j, "spotAngle", p.spotAngle, c);
    loadIfPresent(j, "enabled", p.enabled, c);
  });
}

void installMediaSystem(Runtime& runtime) {
  runtime.addSystemFactory([](Scene& s) { return std::make_unique<MediaSystem>(s); });
}

}  // namespace eng
