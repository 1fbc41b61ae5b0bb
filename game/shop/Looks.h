#pragma once
// How figures look in the levels.
//   personappear: the player figure is the boy or the girl, as chosen in the shop ("select").
//   clothesScript: the player figure wears the hat chosen in the shop ("clotheNum").
//   GirlLook: the girl figure is margo, or viola once she was taken ("GirlNum" 1), the girl the
//     skin shop opens with.
//   createlook: any other figure (the decoy, bystanders, the menu stage's crowd) draws an outfit
//     of its own once: one of six clothes, one of five glasses and one of the first eleven heads.
//     The scene keeps every outfit part hidden; the twelfth head (`head11`) is never drawn.
#include <array>
#include <cstddef>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/shop/Hats.h"

namespace game {

class personappear final : public eng::Behaviour {
 public:
  eng::Ref<eng::SceneObject> boy;
  eng::Ref<eng::SceneObject> girl;

  void tick() override;

 private:
  float select_ = 0;  // "select" as read in the last frame
};

class GirlLook final : public eng::Behaviour {
 public:
  eng::Ref<eng::SceneObject> margo;
  eng::Ref<eng::SceneObject> viola;

  void tick() override;
};

class clothesScript final : public eng::Behaviour {
 public:
  HatSet hats;

  void begin() override;
};

class createlook final : public eng::Behaviour {
 public:
  static constexpr std::size_t kClothes = 6;
  static constexpr std::size_t kGlasses = 5;
  static constexpr std::size_t kHeads = 12;
  static constexpr std::size_t kDrawnHeads = 11;  // head0 .. head10

  // What `begin` drew.
  int clothes = 0;
  int glasses = 0;
  int head = 0;
  std::array<eng::Ref<eng::SceneObject>, kClothes> clothesParts;
  std::array<eng::Ref<eng::SceneObject>, kGlasses> glassesParts;
  std::array<eng::Ref<eng::SceneObject>, kHeads> headParts;

  void begin() override;
};

}  // namespace game
