#pragma once
// What the player is shown of the course. checkerappear titles the stage ("Level #1" to
// "Level #6") and hides the marker last passed when the run begins. progressBar, on the player,
// fills its bar as the player nears the stage's target (Stages.h) and lights the star from 95 %
// on. minimapcamera keeps the minimap's camera above the player. LevelParticalAchieve notes the
// markers "Checker1" to "Checker3" it meets and nothing more.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Placement.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace game {

class checkerappear final : public eng::Behaviour {
 public:
  eng::Ref<eng::TextLabel> Level;
  std::array<eng::Ref<eng::SceneObject>, 5> checkers;  // "checker1" to "checker5"
  eng::Ref<eng::SceneObject> room1, room2, room3;      // kept for the scene

  void begin() override;
  void tick() override;

 private:
  float checknum = 0;
};

class progressBar final : public eng::Behaviour {
 public:
  static constexpr float kStarShare = 0.95f;

  eng::Ref<eng::FillImage> Bar;
  float num = 10;    // kept for the scene
  float dist = 0;    // to the stage's target
  float dist0 = 0;   // the stage's reference length
  eng::Ref<eng::SceneObject> star;

  void fixedTick() override;

  eng::Vec3 targetPoint() const { return player; }

 private:
  eng::Vec3 player{};  // the stage's target point
};

class minimapcamera final : public eng::Behaviour {
 public:
  eng::Ref<eng::Placement> player;

  void tick() override;
};

class LevelParticalAchieve final : public eng::Behaviour {
 public:
  eng::Ref<eng::SceneObject> player;  // kept for the scene

  void zoneEnter(eng::Collider& other) override;

  float noted() const { return checknum; }

 private:
  float checknum = 0;
};

}  // namespace game
