#pragma once
// Where the particles of a ParticleEffect are at its current age: a burst throws `count`
// particles at once, a looping effect `count` a second. Each flies from the origin at about
// `speed`, within `spread` of the effect's up direction (0 straight up, 1 anywhere in the upper
// half), falls with `gravity` times the world's gravity, and fades from `color` to `colorEnd`
// over its `lifetime`. The same effect, seed and age give the same particles.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quat.h"

namespace eng {

class ParticleEffect;

struct Particle {
  Vec3 position;
  float size = 0;
  ColorRGBA color;
};

struct ParticleLooks {
  int count = 20;
  float lifetime = 1;
  float speed = 3;
  float spread = 1;
  float size = 0.2f;
  float gravity = 1;
  ColorRGBA color, colorEnd;
  bool loop = false;
};
ParticleLooks looksOf(const ParticleEffect& effect);

// Appends the live particles at `age` seconds after the play started.
void particlesAt(const ParticleLooks& looks, float age, Vec3 origin, Quat rotation, Vec3 worldGravity,
                 std::uint64_t seed, std::vector<Particle>& out);

}  // namespace eng
