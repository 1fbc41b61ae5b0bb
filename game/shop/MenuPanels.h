#pragma once
// The menu's stage and its shop view. `menuScript` only switches objects on and off: the stage
// view or the shop view, and inside the shop view its main panel or one of three panels (skills,
// weapons on their table, clothes), each in its own light. No operation looks at what is shown
// now, so a pair of opposite operations always restores what it touches.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class menuScript final : public eng::Behaviour {
 public:
  eng::Ref<eng::SceneObject> earthstage;      // the stage view
  eng::Ref<eng::SceneObject> shop;            // the shop view
  eng::Ref<eng::SceneObject> shopPanel;       // the shop view's main panel, with the panels' buttons
  eng::Ref<eng::SceneObject> DirLight;        // the everyday light
  eng::Ref<eng::SceneObject> skillspotlight;  // the spotlight of the skills and clothes panels
  eng::Ref<eng::SceneObject> skillPanel;
  eng::Ref<eng::SceneObject> weaponsPanel;
  eng::Ref<eng::SceneObject> player;          // the player figure
  eng::Ref<eng::SceneObject> table;           // where the weapons lie
  eng::Ref<eng::SceneObject> weaponsLight;
  eng::Ref<eng::SceneObject> clothesPanel;

  void backtoearth();
  void toshop();
  void skillsOn();
  void skillsOff();
  void weaponsOn();
  void weaponsOff();
  void clothesOn();
  void clothesOff();
};

}  // namespace game
