#pragma once
// HouseMoneyText ("monyeText"): shows the house's money as "Money:10".
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"

namespace game {

class HouseMoneyText final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<HouseMoneyText>& c);

  eng::Ref<eng::TextLabel> moneyText;

  void tick() override;

 private:
  float money_ = 0;
};

}  // namespace game
