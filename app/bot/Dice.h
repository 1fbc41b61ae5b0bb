#pragma once
// The bot's random draws, from the run's seed, so a headless run plays the same game every time.
// One set of dice lasts the whole run: the draws go on from scene to scene.
#include <cstdint>
#include <random>

namespace app::bot {

class Dice {
 public:
  explicit Dice(std::uint64_t seed) : rng_(seed) {}
  // A number from a up to b.
  float uniform(float a, float b) {
    const double u = static_cast<double>(rng_() >> 11) * (1.0 / 9007199254740992.0);
    return a + static_cast<float>(u) * (b - a);
  }

 private:
  std::mt19937_64 rng_;
};

}  // namespace app::bot
