#pragma once
// DelayedRemoval ("burstdestroy"): an effect or debris that clears itself away. After `tim`
// seconds it jumps 100 units along each world axis (out of the play area and out of every zone it
// was in), and 2 s later it is destroyed.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"

namespace game {

class DelayedRemoval final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<DelayedRemoval>& c);

  float tim = 2;

  void begin() override;
  void del();
  void deleteSelf();
};

}  // namespace game
