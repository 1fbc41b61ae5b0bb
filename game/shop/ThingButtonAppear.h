#pragma once
// The battle side of the tool shop: at the battle's begin the button of the tool chosen in the
// shop ("ChooseToolNum": 1 fire, 2 barrier, 3 decoy) is shown, and from wave 11 on the tools
// panel that holds the buttons. Before wave 11 the chosen button waits inside the hidden panel.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class thingButtonAppear final : public eng::Behaviour {
 public:
  static constexpr float kToolsFromWave = 11;

  eng::Ref<eng::SceneObject> fireBut;      // tool 1
  eng::Ref<eng::SceneObject> barrierBut;   // tool 2
  eng::Ref<eng::SceneObject> whitemanBut;  // tool 3
  eng::Ref<eng::SceneObject> toolsPanel;   // holds the three

  void begin() override;
};

}  // namespace game
