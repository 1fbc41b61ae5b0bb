#pragma once
// Seeded random numbers. A float drawn between a and b can be either end; an int drawn between
// a and b can be a but never b.
#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void reseed(std::uint64_t seed) { engine_.seed(seed); }

  // Uniform in [a, b], both ends included.
  float range(float a, float b) {
    double u = static_cast<double>(engine_()) / static_cast<double>(std::mt19937_64::max());
    return static_cast<float>(a + (b - a) * u);
  }
  // Uniform integer in [a, b); a when b <= a.
  int range(int a, int b) {
    if (b <= a) return a;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Rejection sampling keeps every value equally likely.
    std::uint64_t limit = std::mt19937_64::max() - (std::mt19937_64::max() % span);
    std::uint64_t v;
    do v = engine_();
    while (v >= limit);
    return static_cast<int>(a + static_cast<std::int64_t>(v % span));
  }
  float value() { return range(0.0f, 1.0f); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace eng
