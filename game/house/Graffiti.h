#pragma once
// graffiti, on each graffiti the player sprays: its bar fills by 0.01 a frame and, the first time
// it is full (the 101st frame), pays 10 money once. monyeText shows the money as "Money:10".
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace game {

class graffiti final : public eng::Behaviour {
 public:
  static constexpr float kFillPerFrame = 0.01f;
  static constexpr float kPay = 10;

  eng::Ref<eng::FillImage> Bar;
  eng::Ref<eng::SceneObject> gold;  // kept for the scene

  void begin() override { Fill = 0; }
  void tick() override;

  float fill() const { return Fill; }
  bool paid() const { return num != 1; }

 private:
  float Fill = 0;
  float num = 1;  // 1 while the payout is still due
  float money = 0;
};

class monyeText final : public eng::Behaviour {
 public:
  eng::Ref<eng::TextLabel> moneyText;

  void tick() override;

 private:
  float money = 0;
};

}  // namespace game
