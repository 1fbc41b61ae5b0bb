#pragma once
// DefeatedPlayer ("killTheMainPlayerScrip"): the body a caught player's character leaves. It stands
// for 2 s, then its physics body is let go so that it falls, and 4 s after it appeared it shows
// the end panel.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class DefeatedPlayer final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<DefeatedPlayer>& c);

  static constexpr float kFallAfter = 2;
  static constexpr float kEndPanelAfter = 4;

  eng::Ref<eng::SceneObject> EndCont;

  void begin() override;
  // Frees the own physics body of every constraint: it falls and turns.
  void fall();
  void EndContOn();
};

}  // namespace game
