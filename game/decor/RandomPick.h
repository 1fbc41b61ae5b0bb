#pragma once
// RandomPick ("randomhit"): switches on one of eight objects, drawn when it begins; the others
// keep the state the scene gave them.
#include <array>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class RandomPick final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<RandomPick>& c);

  static constexpr std::size_t kChoices = 8;

  std::array<eng::Ref<eng::SceneObject>, kChoices> hits;

  void begin() override;
  int choice() const { return num_; }

 private:
  int num_ = 0;  // which one, 0..7
};

}  // namespace game
