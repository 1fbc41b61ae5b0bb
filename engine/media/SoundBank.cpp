/*
 * Synthesises five mono clips as float samples and keeps them by name. Each clip has its own
 * function, which sizes a buffer, fills it sample by sample from the time and a running phase or
 * filter state, then scales it to a set peak. The constructor runs them all, so later lookups only
 * read the map. The noise seeds are constants, so each bank holds the same samples.
 */
#include "engine/media/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace eng {
namespace {
constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr float kRate = static_cast<float>(SoundBank::kSampleRate);

// Reproducible white noise.
class Noise {
 public:
  // The seed must not be 0: the shifts in next() map 0 to itself, and every sample would then be
  // -1.
  explicit Noise(std::uint32_t seed) : s_(seed) {}
  float next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    // Dividing by 2^31 maps the 32-bit state to 0..2, and the subtraction to -1..1.
    return static_cast<float>(s_) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t s_;
};

std::vector<float> samples(float seconds) { return std::vector<float>(static_cast<std::size_t>(seconds * kRate)); }
float timeOf(std::size_t i) { return static_cast<float>(i) / kRate; }

// Scales the clip so its loudest sample is at `peak`.
void normalise(std::vector<float>& v, float peak) {
  float m = 0;
  for (float s : v) m = std::max(m, std::abs(s));
  // A silent clip stays as it is; without the test its peak of 0 would be a divisor.
  if (m > 0)
    for (float& s : v) s *= peak / m;
}

std::vector<float> swish() {
  auto v = samples(0.35f);
  Noise n(7);
  float low = 0, band = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    float t = timeOf(i) / 0.35f;
    // A state-variable filter sweeping up and back down through the noise.
    float cutoff = 400 + 3600 * std::sin(std::numbers::pi_v<float> * t);
    // The filter's coefficient follows the cutoff: about 0.057 at 400 Hz and 0.56 at 4000 Hz.
    float f = 2 * std::sin(std::numbers::pi_v<float> * cutoff / kRate);
    float high = n.next() - low - 0.6f * band;
    band += f * high;
    low += f * band;
    float env = std::sin(std::numbers::pi_v<float> * t);
    // The squared sine begins and ends near zero, so the clip has no click at either end.
    v[i] = band * env * env;
  }
  normalise(v, 0.6f);
  return v;
}

std::vector<float> thud() {
  auto v = samples(0.3f);
  Noise n(11);
  float phase = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    float t = timeOf(i);
    float freq = 45 + 60 * std::exp(-t * 25);
    // The phase is summed because the pitch falls from 105 Hz towards 45; sin(freq * t) would bend
    // the pitch wrongly.
    phase += kTau * freq / kRate;
    float click = t < 0.01f ? n.next() * (1 - t / 0.01f) * 0.3f : 0;
    v[i] = std::sin(phase) * std::exp(-t * 14) + click;
  }
  normalise(v, 0.8f);
  return v;
}

std::vector<float> scream() {
  auto v = samples(0.8f);
  float phase = 0, low = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    float t = timeOf(i);
    // Falls from 950 Hz to 500 over the clip, wavering by 3% seven times a second.
    float freq = (950 - 450 * t / 0.8f) * (1 + 0.03f * std::sin(kTau * 7 * t));
    phase += freq / kRate;
    phase -= std::floor(phase);
    float saw = 2 * phase - 1;
    low += 0.25f * (saw - low);  // soften the edge of the sawtooth
    // Fades in over 50 ms and out over the last 250 ms.
    float env = std::min(1.0f, t / 0.05f) * std::min(1.0f, (0.8f - t) / 0.25f);
    v[i] = low * env;
  }
  normalise(v, 0.5f);
  return v;
}

std::vector<float> footsteps() {
  auto v = samples(1.0f);
  Noise n(23);
  float low = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    // Time restarts each quarter second, giving four steps. By then the envelope is down to
    // exp(-9.8), so neither a step's restart nor the loop's seam is heard.
    float t = std::fmod(timeOf(i), 0.25f);
    low += 0.08f * (n.next() - low);
    float env = t < 0.005f ? t / 0.005f : std::exp(-(t - 0.005f) * 40);
    v[i] = (low * 3 + 0.5f * std::sin(kTau * 90 * t)) * env;
  }
  normalise(v, 0.5f);
  return v;
}

std::vector<float> chime() {
  auto v = samples(1.2f);
  for (std::size_t i = 0; i < v.size(); ++i) {
    float t = timeOf(i);
    float attack = std::min(1.0f, t / 0.004f);
    v[i] = attack * (std::sin(kTau * 880 * t) * std::exp(-t * 3) + 0.5f * std::sin(kTau * 1320 * t) * std::exp(-t * 4.5f) +
                     0.25f * std::sin(kTau * 2640 * t) * std::exp(-t * 8));
  }
  normalise(v, 0.5f);
  return v;
}
}  // namespace

SoundBank::SoundBank() {
  sounds_.emplace("swish", swish());
  sounds_.emplace("thud", thud());
  sounds_.emplace("scream", scream());
  sounds_.emplace("footsteps", footsteps());
  sounds_.emplace("chime", chime());
}

// The pointer refers into the map, so it lasts as long as the bank does.
const std::vector<float>* SoundBank::find(std::string_view name) const {
  auto it = sounds_.find(name);
  return it == sounds_.end() ? nullptr : &it->second;
}

std::vector<std::string> SoundBank::names() const {
  std::vector<std::string> out;
  for (auto& [k, v] : sounds_) out.push_back(k);
  return out;
}

}  // namespace eng
