#pragma once
// moneyTextScript: the money display ("$ 120" over a dark copy of itself), with a burst of
// particles whenever the amount changes.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/ParticleEffect.h"
#include "engine/ui/UiRect.h"

namespace game {

class moneyTextScript final : public eng::Behaviour {
 public:
  eng::Ref<eng::TextLabel> MainText;
  eng::Ref<eng::TextLabel> BackText;  // drawn behind the text, as its shadow
  eng::Ref<eng::ParticleEffect> MoneyPart;

  void begin() override;
  void tick() override;

 private:
  float moneySum = 0;      // the amount shown last
  float currentMoney = 0;  // the amount read this frame
};

}  // namespace game
