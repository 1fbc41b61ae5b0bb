#pragma once
// Mixes what a scene's SoundSources play: every active source that is playing adds its sound
// at its volume from its cursor, and the cursor moves on; a sound that does not loop is
// finished when it runs out, a looping one starts over. Paused sources keep their place.
// An unknown sound name finishes at once, with one warning per name.
#include <set>
#include <span>
#include <string>

namespace eng {

class Scene;
class SoundBank;
class Log;

class Mixer {
 public:
  explicit Mixer(const SoundBank& bank) : bank_(&bank) {}
  // Mixes out.size() samples into `out` (overwriting it), scaled by `volume` and kept within
  // -1..1 by a soft limit.
  void mix(Scene& scene, std::span<float> out, float volume, Log& log);

 private:
  const SoundBank* bank_;
  std::set<std::string, std::less<>> warned_;
};

}  // namespace eng
