#pragma once
// ToolButtons ("thingButtonAppear"): the battle side of the tool shop. At the battle's begin the
// button of the tool chosen in the shop ("ChooseToolNum": 1 fire, 2 barrier, 3 decoy) is shown,
// and from wave 11 on the tools panel that holds the buttons: at the begin when the battle opens
// at wave 11 or later, else at the moment the stored "wave" reaches 11 (the field by night begins
// at 8). Before wave 11 the chosen button waits inside the hidden panel.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class ToolButtons final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<ToolButtons>& c);

  static constexpr float kToolsFromWave = 11;

  eng::Ref<eng::SceneObject> fireBut;
  eng::Ref<eng::SceneObject> barrierBut;
  eng::Ref<eng::SceneObject> whitemanBut;
  eng::Ref<eng::SceneObject> toolsPanel;

  void begin() override;
  void tick() override;

 private:
  void showPanelFromWaveEleven();

  bool panelShown_ = false;  // shown once; what hides it later (a scene's panel) is left alone
};

}  // namespace game
