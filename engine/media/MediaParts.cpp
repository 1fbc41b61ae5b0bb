#include "engine/media/MediaParts.h"

#include "engine/content/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/media/MediaSystem.h"
#include "engine/media/ParticleEffect.h"
#include "engine/media/SoundSource.h"

namespace eng {
namespace {
template <class T>
void opt(const json& j, const char* key, T& v, const LoadContext& c) {
  if (auto it = j.find(key); it != j.end()) FieldCodec<T>::load(v, *it, c.at(key));
}

}  // namespace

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
    opt(j, "count", p.count, c);
    opt(j, "lifetime", p.lifetime, c);
    opt(j, "speed", p.speed, c);
    opt(j, "spread", p.spread, c);
    opt(j, "size", p.size, c);
    opt(j, "gravity", p.gravity, c);
    opt(j, "color", p.color, c);
    opt(j, "colorEnd", p.colorEnd, c);
    opt(j, "loop", p.loop, c);
    opt(j, "playOnAwake", p.playOnAwake, c);
    opt(j, "duration", p.duration, c);
  });
  r.addPart<SoundSource>([](SoundSource& p, const json& j, const LoadContext& c) {
    expectKeys(j, c, {"sound", "volume", "loop", "playOnAwake"});
    opt(j, "sound", p.sound, c);
    opt(j, "volume", p.volume, c);
    opt(j, "loop", p.loop, c);
    opt(j, "playOnAwake", p.playOnAwake, c);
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
    opt(j, "color", p.color, c);
    opt(j, "intensity", p.intensity, c);
    opt(j, "range", p.range, c);
    opt(j, "spotAngle", p.spotAngle, c);
    opt(j, "enabled", p.enabled, c);
  });
}

void installMediaSystem(Runtime& runtime) {
  runtime.addSystemFactory([](Scene& s) { return std::make_unique<MediaSystem>(s); });
}

}  // namespace eng
