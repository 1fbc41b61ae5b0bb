/*
 * Sums the playing sounds into one buffer, carrying each source's position over to the next call
 * through its cursor.
 */
#include "engine/media/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/media/SoundBank.h"
#include "engine/media/SoundSource.h"

namespace eng {

void Mixer::mix(Scene& scene, std::span<float> out, float volume, Log& log) {
  std::fill(out.begin(), out.end(), 0.0f);
  scene.forEachObject([&](SceneObject& o) {
    if (!o.activeInHierarchy()) return;
    for (SoundSource* s : o.partsOf<SoundSource>()) {
      if (!s->isPlaying()) continue;
      const std::vector<float>* clip = bank_->find(s->sound);
      if (!clip || clip->empty()) {
        // insert reports true only for a new name, which limits the warning to once.
        if (warned_.insert(s->sound).second) log.warning("there is no sound named \"" + s->sound + "\"");
        s->finished();
        continue;
      }
      const float v = s->volume * volume;
      std::size_t at = s->cursor;
      for (float& sample : out) {
        if (at >= clip->size()) {
          if (!s->loop) break;
          at = 0;
        }
        sample += (*clip)[at++] * v;
      }
      // A sound ending exactly with the buffer finishes now; a looping one wraps on the next call.
      if (at >= clip->size() && !s->loop) {
        s->finished();
        s->cursor = 0;
      } else {
        s->cursor = at;
      }
    }
  });
  // Quiet sums pass almost unchanged, while 2.0 becomes about 0.96.
  for (float& sample : out) sample = std::tanh(sample);
}

}  // namespace eng
