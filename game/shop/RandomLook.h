#pragma once
// RandomLook ("createlook"): any figure of the levels that is not the player's (the decoy,
// bystanders, the menu stage's crowd) draws an outfit of its own once: one of six clothes, one of
// five glasses and one of the first eleven heads. The scene keeps every outfit part hidden; the
// twelfth head (`head11`) is never drawn.
#include <array>
#include <cstddef>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class RandomLook final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<RandomLook>& c);

  static constexpr std::size_t kClothes = 6;
  static constexpr std::size_t kGlasses = 5;
  static constexpr std::size_t kHeads = 12;
  static constexpr std::size_t kDrawnHeads = 11;  // head0 .. head10

  int clothes = 0;
  int glasses = 0;
  int head = 0;
  std::array<eng::Ref<eng::SceneObject>, kClothes> clothesParts;
  std::array<eng::Ref<eng::SceneObject>, kGlasses> glassesParts;
  std::array<eng::Ref<eng::SceneObject>, kHeads> headParts;

  void begin() override;
};

}  // namespace game
