/*
 * Works out an effect's particles afresh from its age, with no state kept between calls.
 * particlesAt finds the range of particle numbers that can be alive, then hashes the seed with
 * each number to get that particle's direction, speed and size, so a particle keeps its traits
 * from one age to the next.
 */
#include "engine/render/Particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/media/ParticleEffect.h"

namespace eng {
namespace {
// A well-mixed 64-bit hash (splitmix64), turned into floats in [0, 1).
std::uint64_t mix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}
float unit(std::uint64_t& state) {
  state = mix(state);
  // Keeps the top 24 bits, which a float holds exactly, so the result cannot round up to 1.
  return static_cast<float>(state >> 40) / static_cast<float>(1ull << 24);
}
ColorRGBA lerp(ColorRGBA a, ColorRGBA b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

ParticleLooks looksOf(const ParticleEffect& e) {
  return {e.count, e.lifetime, e.speed, e.spread, e.size, e.gravity, e.color, e.colorEnd, e.loop};
}

void particlesAt(const ParticleLooks& l, float age, Vec3 origin, Quat rotation, Vec3 g, std::uint64_t seed,
                 std::vector<Particle>& out) {
  if (l.count <= 0 || l.lifetime <= 0 || age < 0) return;
  const float rate = static_cast<float>(l.count);
  long first = 0, last = l.count - 1;
  if (l.loop) {
    // In a loop, particle k is born at k / count seconds. With count 20, lifetime 1 and age 2.5
    // the range is 30 to 50; number 30 has just reached its lifetime and is skipped below.
    first = std::max(0L, static_cast<long>(std::floor((age - l.lifetime) * rate)));
    last = static_cast<long>(std::floor(age * rate));
  }
  const float maxTilt = std::clamp(l.spread, 0.0f, 1.0f) * std::numbers::pi_v<float> / 2;
  for (long k = first; k <= last; ++k) {
    float born = l.loop ? static_cast<float>(k) / rate : 0.0f;
    float t = age - born;
    if (t < 0 || t >= l.lifetime) continue;
    std::uint64_t s = mix(seed ^ (static_cast<std::uint64_t>(k) * 0x100000001b3ull));
    // The square root keeps directions from crowding around the axis. Each unit call advances s,
    // so reordering these draws changes how every effect looks.
    float tilt = maxTilt * std::sqrt(unit(s));
    float turn = 2 * std::numbers::pi_v<float> * unit(s);
    Vec3 dir{std::sin(tilt) * std::cos(turn), std::cos(tilt), std::sin(tilt) * std::sin(turn)};
    float speed = l.speed * (0.6f + 0.4f * unit(s));
    float size = l.size * (0.75f + 0.5f * unit(s));
    Vec3 p = origin + rotation * dir * (speed * t) + g * (0.5f * l.gravity * t * t);
    out.push_back({p, size, lerp(l.color, l.colorEnd, t / l.lifetime)});
  }
}

}  // namespace eng
