#pragma once
// SoundSource: one of the short sounds the game synthesises at start-up ("swish", "thud",
// "scream", "footsteps", "chime"), played, paused and stopped by the game. The window front end
// mixes what is playing; headless runs keep only the state.
#include <string>

#include "engine/core/Part.h"
#include "engine/math/Color.h"

namespace eng {

class SoundSource : public Part {
 public:
  static constexpr const char* kTypeName = "SoundSource";
  using Part::Part;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override { return clonePart(*this, to); }
  void activeChanged(bool active) override;

  std::string sound = "chime";
  float volume = 1.0f;
  bool loop = false;
  bool playOnAwake = false;

  void play();
  void stop();
  void pause();
  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  std::size_t playCount() const { return plays_; }
  // The mixer's position in the sound, in samples (the front end advances it).
  std::size_t cursor = 0;
  // The mixer reports the end of a sound that does not loop.
  void finished() { state_ = State::Stopped; }

 private:
  enum class State { Stopped, Playing, Paused };
  State state_ = State::Stopped;
  std::size_t plays_ = 0;
};

enum class LightType { Directional, Point, Spot };

// A light as data: the renderer lights the scene with the active ones.
class Light : public Part {
 public:
  static constexpr const char* kTypeName = "Light";
  using Part::Part;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override { return clonePart(*this, to); }

  LightType type = LightType::Directional;
  ColorRGBA color{1, 1, 1, 1};
  float intensity = 1.0f;
  float range = 10.0f;      // point and spot
  float spotAngle = 30.0f;  // spot, degrees
  bool enabled = true;
};

}  // namespace eng
