#pragma once
// MoneyDisplay ("moneyTextScript"): the money display ("$ 120" over a dark copy of itself), with a
// burst of particles whenever the amount changes.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/ParticleEffect.h"
#include "engine/ui/UiRect.h"

namespace game {

class MoneyDisplay final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<MoneyDisplay>& c);

  eng::Ref<eng::TextLabel> MainText;
  eng::Ref<eng::TextLabel> BackText;
  eng::Ref<eng::ParticleEffect> MoneyPart;

  void begin() override;
  void tick() override;

 private:
  float shown_ = 0;  // the amount shown last
  float money_ = 0;  // the amount read this frame
};

}  // namespace game
