#pragma once
// ParticleEffect: a burst or stream of particles (blood, fire, splinters, money, confetti...).
// The game plays and stops it; the renderer draws what is alive.
#include <string>

#include "engine/core/Part.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

namespace eng {

class ParticleEffect : public Part {
 public:
  static constexpr const char* kTypeName = "ParticleEffect";
  using Part::Part;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override;
  void activeChanged(bool active) override;

  // Looks, read by the renderer.
  int count = 20;              // particles per burst (or per second when looping)
  float lifetime = 1.0f;       // seconds a particle lives
  float speed = 3.0f;          // initial speed
  float spread = 1.0f;         // 0 = straight up, 1 = all directions of the upper half
  float size = 0.2f;
  float gravity = 1.0f;        // multiple of the world's gravity
  ColorRGBA color{1, 1, 1, 1};
  ColorRGBA colorEnd{1, 1, 1, 0};
  bool loop = false;
  bool playOnAwake = false;
  float duration = 1.0f;       // seconds a play lasts (a loop lasts until stop)

  void play();
  void stop();
  bool isPlaying() const { return playing_; }
  // Seconds of game time since the last play started, and how many plays so far.
  double playedAt() const { return playedAt_; }
  std::size_t playCount() const { return plays_; }
  // Advances the effect's own time (the media system calls it each frame).
  void advance(float dt);
  float age() const { return age_; }

 private:
  bool playing_ = false;
  double playedAt_ = 0;
  std::size_t plays_ = 0;
  float age_ = 0;
};

}  // namespace eng
