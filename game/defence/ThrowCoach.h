#pragma once
// ThrowCoach: teaches a new player to lead a walker, by doing. It watches the things the player
// carries (the scene's Carrying) and how each throw ends: a thing that bursts on a walker was a
// hit; one that comes to rest on the ground with a walker near it was a miss. After a miss in the
// first `hintWaves` waves it shows `hint` for `hintFor` seconds (let go a little ahead of the
// walker, over the ring). In the first `markWaves` waves it shows `mark` while a thing is carried:
// a faint ring on the ground where the walker nearest the thing will be when the thing, let go
// now, comes down on its head (its pace on the way it walks, no further than where it stops), so
// the lead a walker needs is there to see from the first carry, and the hint after a miss points
// at it. Misses and hits are logged ("coach: miss", "coach: hit").
#include <vector>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Placement.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class ThrowCoach final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<ThrowCoach>& c);

  static constexpr float kGravity = 9.81f;
  static constexpr float kHeadHeight = 2.1f;  // where a falling thing meets a walker's head
  static constexpr float kNear = 6;           // metres from a walker that count as aimed at it
  static constexpr float kLongestFall = 4;    // seconds a throw is watched

  eng::Ref<eng::SceneObject> hint;
  eng::Ref<eng::SceneObject> mark;
  float hintWaves = 1;
  float markWaves = 3;  // the ring shows in the waves up to this one
  float hintFor = 4;

  void begin() override;
  void tick() override;

  int misses() const { return misses_; }
  int hits() const { return hits_; }
  // Where a walker at `at` going at `velocity` (on the ground) will be when a thing let go now at
  // height `height` meets its head; no further than `stopsIn` metres along its way.
  static eng::Vec3 leadPoint(eng::Vec3 at, eng::Vec3 velocity, float height, float stopsIn);

 private:
  struct Throw {
    eng::Ref<eng::SceneObject> thing;
    float since = 0;
  };
  void watchThrows();
  void placeMark();
  // The standing walker nearest a point on the ground, within so many metres.
  const eng::SceneObject* nearestWalker(eng::Vec3 to, float within) const;

  eng::Ref<eng::Placement> carried_;  // what the player carries now
  std::vector<Throw> throws_;
  int misses_ = 0;
  int hits_ = 0;
  float hintLeft_ = 0;
};

}  // namespace game
