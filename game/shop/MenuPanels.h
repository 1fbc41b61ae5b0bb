#pragma once
// MenuPanels ("menuScript"): the menu's stage and its shop view. It only switches objects on and
// off: the stage view or the shop view, and inside the shop view its main panel or one of three
// panels (skills, weapons on their table, clothes), each in its own light. No operation looks at
// what is shown now, so a pair of opposite operations always restores what it touches.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class MenuPanels final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<MenuPanels>& c);

  eng::Ref<eng::SceneObject> earthstage;
  eng::Ref<eng::SceneObject> shop;
  eng::Ref<eng::SceneObject> shopPanel;
  eng::Ref<eng::SceneObject> DirLight;
  eng::Ref<eng::SceneObject> skillspotlight;
  eng::Ref<eng::SceneObject> skillPanel;
  eng::Ref<eng::SceneObject> weaponsPanel;
  eng::Ref<eng::SceneObject> player;
  eng::Ref<eng::SceneObject> table;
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
