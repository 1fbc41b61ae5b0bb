#pragma once
// RangeTarget ("rangeTarget"): a target of the gun range. A bullet (an object tagged "Bullet") that
// strikes it knocks it down (the animator's trigger "hit"), rings its sound and scores: every
// target of the range counts into one tally, shown on `scoreText` as "HITS n". While down
// (`downFor` seconds) it takes no more hits.
#include <string>

#include "engine/anim/AnimController.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/SoundSource.h"
#include "engine/ui/UiRect.h"

namespace game {

class RangeTarget final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<RangeTarget>& c);

  static constexpr const char* kHitTrigger = "hit";

  eng::Ref<eng::AnimController> anim;
  eng::Ref<eng::SoundSource> sound;
  eng::Ref<eng::TextLabel> scoreText;
  int points = 1;
  float downFor = 1.5f;

  void contactEnter(eng::Collider& other) override;
  void standUp();

  bool isDown() const { return down_; }
  // The range's tally so far (every target of the scene).
  int tally() const;
  static std::string scoreCaption(int hits) { return "HITS " + std::to_string(hits); }

 private:
  bool down_ = false;
};

}  // namespace game
