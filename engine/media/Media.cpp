/*
 * Starts and stops effects and sounds as their objects become active or inactive, or when the game
 * asks. Each play starts again from zero and counts one more.
 */
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/media/MediaSystem.h"
#include "engine/media/ParticleEffect.h"
#include "engine/media/SoundSource.h"

namespace eng {

// The copy starts idle with no plays counted, even when taken from an effect in mid-play.
std::unique_ptr<Part> ParticleEffect::clone(SceneObject& to) const {
  auto p = clonePart(*this, to);
  auto& e = static_cast<ParticleEffect&>(*p);
  e.playing_ = false;
  e.plays_ = 0;
  e.age_ = 0;
  return p;
}

void ParticleEffect::activeChanged(bool active) {
  if (auto* media = scene().system<MediaSystem>()) media->effectActive(*this, active);
  if (active && playOnAwake) play();
  if (!active) playing_ = false;
}

void ParticleEffect::play() {
  playing_ = true;
  ++plays_;
  age_ = 0;
  playedAt_ = object().scene().world().clock().time();
}

void ParticleEffect::stop() { playing_ = false; }

// A one-shot ends on the step that brings its age to duration: with duration 1 and steps of 0.4,
// on the third, at 1.2.
void ParticleEffect::advance(float dt) {
  if (!playing_) return;
  age_ += dt;
  if (!loop && age_ >= duration) playing_ = false;
}

void SoundSource::activeChanged(bool active) {
  if (active && playOnAwake) play();
  if (!active) state_ = State::Stopped;
}

void SoundSource::play() {
  state_ = State::Playing;
  cursor = 0;
  ++plays_;
}

void SoundSource::stop() {
  state_ = State::Stopped;
  cursor = 0;
}

void SoundSource::pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

}  // namespace eng
