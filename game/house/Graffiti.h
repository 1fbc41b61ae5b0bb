#pragma once
// Graffiti ("graffiti"), on each graffiti the player sprays: its bar fills by 0.01 a frame and,
// the first time it is full (the 101st frame), pays 10 money once.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace game {

class Graffiti final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<Graffiti>& c);

  static constexpr float kFillPerFrame = 0.01f;
  static constexpr float kPay = 10;

  eng::Ref<eng::FillImage> Bar;
  eng::Ref<eng::SceneObject> gold;

  void begin() override { fill_ = 0; }
  void tick() override;

  float fill() const { return fill_; }
  bool paid() const { return num_ != 1; }

 private:
  float fill_ = 0;
  float num_ = 1;  // 1 while the payout is still due
  float money_ = 0;
};

}  // namespace game
