/*
 * Keeps an SDL device's queue topped up with mixed mono float samples: each update() measures what
 * is still queued and mixes just the shortfall. Without a device the elapsed time sets the sample
 * count instead, and the mix is made and then dropped, so the sounds advance either way.
 */
#include "app/WindowAudio.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/core/Log.h"

namespace app {
namespace {
constexpr double kAhead = 0.1;  // seconds of sound kept queued
}

WindowAudio::WindowAudio(eng::Log& log, bool mute) : log_(log) {
  if (mute) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_.warning(std::string("no audio device (") + SDL_GetError() + "): the game runs silent");
    return;
  }
  SDL_AudioSpec want{};
  want.freq = eng::SoundBank::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  SDL_AudioSpec got{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
  if (!device_) {
    log_.warning(std::string("no audio device (") + SDL_GetError() + "): the game runs silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

WindowAudio::~WindowAudio() {
  if (!device_) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void WindowAudio::resume() {
#ifdef __EMSCRIPTEN__
  if (!device_) return;
  EM_ASM({
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state == 'suspended') context.resume();
  });
#endif
}

void WindowAudio::update(eng::Scene& scene, double seconds, float volume) {
  std::size_t n;
  if (device_) {
    // SDL counts bytes, hence the division; a queue already kAhead deep gives n = 0, and this
    // frame mixes nothing.
    auto queued = SDL_GetQueuedAudioSize(device_) / sizeof(float);
    auto want = static_cast<std::size_t>(kAhead * eng::SoundBank::kSampleRate);
    n = queued < want ? want - queued : 0;
  } else {
    // The fraction of a sample left over carries to the next frame: 100.6 owed mixes 100 and
    // leaves 0.6, so truncation does not add up to lost time.
    owed_ += seconds * eng::SoundBank::kSampleRate;
    n = static_cast<std::size_t>(owed_);
    owed_ -= static_cast<double>(n);
  }
  if (n == 0) return;
  buffer_.resize(n);
  mixer_.mix(scene, buffer_, volume, log_);
  if (device_) SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(n * sizeof(float)));
}

}  // namespace app
