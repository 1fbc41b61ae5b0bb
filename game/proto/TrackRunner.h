#pragma once
// TrackRunner ("trackRunner"): runs round a loop of world points at `speed` m/s, facing where it
// goes, with the animator's bool "run" on while it moves. With `stopWhileDrawing` it stands still
// while the left mouse button is held (so a stroke drawn meanwhile is not crossed by its trail).
#include <vector>

#include "engine/anim/AnimController.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace game {

class TrackRunner final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<TrackRunner>& c);

  static constexpr const char* kRunBool = "run";

  std::vector<eng::Vec3> points;
  float speed = 3;
  bool stopWhileDrawing = false;
  eng::Ref<eng::AnimController> anim;

  void tick() override;

  std::size_t heading() const { return next_; }

 private:
  std::size_t next_ = 0;
};

}  // namespace game
