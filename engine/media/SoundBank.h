#pragma once
// The game's sounds, synthesised when the program starts: short mono clips at 44.1 kHz.
//   swish      a quick rush of air (something thrown or carried)
//   thud       a dull low knock (something landing)
//   scream     a short falling cry
//   footsteps  four soft steps, one second, made to loop
//   chime      a bright two-tone bell
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SoundBank {
 public:
  static constexpr int kSampleRate = 44100;

  // Synthesises all the sounds (the same samples every time).
  SoundBank();
  // The samples of a sound, or null for an unknown name.
  const std::vector<float>* find(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, std::vector<float>, std::less<>> sounds_;
};

}  // namespace eng
