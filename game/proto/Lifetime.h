#pragma once
// Lifetime ("lifetime"): removes its object `seconds` after it began (bullets, flashes, balloons).
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"

namespace game {

class Lifetime final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<Lifetime>& c);

  float seconds = 3;

  void begin() override;
  void end();
};

}  // namespace game
