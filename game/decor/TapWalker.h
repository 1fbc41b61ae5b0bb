#pragma once
// TapWalker: the run's starting player walks to where the finger touches the room (seen through
// its camera `view`): a tap sends it there, and while the finger stays down it follows the finger.
// It stops where it was sent, or against what stands in its way. A touch on the interface is no
// order to walk.
#include <optional>

#include "game/decor/Walker.h"

namespace eng {
class ViewCamera;
}

namespace game {

class TapWalker final : public Walker {
 public:
  static void reflect(eng::ClassBuilder<TapWalker>& c);

  eng::Ref<eng::ViewCamera> view;

  void tick() override;
  std::optional<eng::Vec3> target() const { return target_; }

 private:
  bool leading_ = false;
  float stuck_ = 0;  // seconds it has been held up on its way
  std::optional<eng::Vec3> target_;
};

}  // namespace game
