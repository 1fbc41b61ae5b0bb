#pragma once
// Sound for the window: the synthesised sounds, mixed from the scene's SoundSources each frame
// and queued on an SDL audio device about a tenth of a second ahead. Muted, or without an audio
// device (said once, as a warning), the sounds still run their course in silence.
#include <cstdint>
#include <vector>

#include "engine/media/Mixer.h"
#include "engine/media/SoundBank.h"

namespace eng {
class Log;
class Scene;
}  // namespace eng

namespace app {

class WindowAudio {
 public:
  WindowAudio(eng::Log& log, bool mute);
  ~WindowAudio();
  WindowAudio(const WindowAudio&) = delete;
  WindowAudio& operator=(const WindowAudio&) = delete;

  // Mixes the scene's sounds for a frame that lasted `seconds`, at `volume` (0 while the player
  // has the sound off: the sounds run their course unheard).
  void update(eng::Scene& scene, double seconds, float volume);
  bool audible() const { return device_ != 0; }
  // A browser holds sound back until the player touches the page: called on each touch, click
  // and key, it lets the sound out (nothing on the desktop, where it plays from the start).
  void resume();

 private:
  eng::Log& log_;
  eng::SoundBank bank_;
  eng::Mixer mixer_{bank_};
  std::uint32_t device_ = 0;
  std::vector<float> buffer_;
  double owed_ = 0;  // samples due in silent mode
};

}  // namespace app
