#pragma once
// The shop's tools page. Each tool the battles know (1 fire, 2 barrier, 3 decoy) has an offer,
// `thingsChooseAndBuy`: taking it (free: nothing is shown, asked for or taken but the tap) marks it
// owned for good under its own key, and choosing an owned tool stores its number in
// "ChooseToolNum", the tool whose button the battles show. `thingsToBuy` flips between the two
// views of the page's browser, and `ThroughPagesShop` between the shop's two pages.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class thingsChooseAndBuy final : public eng::Behaviour {
 public:
  std::string name;                       // the key of this tool's owned flag
  float BuythingNum = 0;                  // the owned flag as read in the last frame
  float ChooseToolNum = 0;                // the chosen tool as read in the last frame
  float thingNum = 0;                     // this offer's tool, 1..3
  eng::Ref<eng::SceneObject> BuyBut;      // the take button
  eng::Ref<eng::SceneObject> SelectBut;   // the choose button, laid over it once owned
  eng::Ref<eng::SceneObject> SelectedBut; // the chosen mark, in the same place

  void tick() override;
  void Buy();
  // Stores this tool as the chosen one; its button only shows for an owned tool.
  void Select();
};

class thingsToBuy final : public eng::Behaviour {
 public:
  std::string toolName;             // the scene's label for the browser; nothing reads it
  eng::Ref<eng::SceneObject> tool1;  // the view shown while `select` is 0
  eng::Ref<eng::SceneObject> tool2;  // the view shown while `select` is 1
  float select = 0;

  void begin() override;
  void tick() override;
  void Next();
  void Prev();
};

class ThroughPagesShop final : public eng::Behaviour {
 public:
  eng::Ref<eng::SceneObject> SkinsPage;
  eng::Ref<eng::SceneObject> ToolsPage;

  void skins();
  void tools();
};

}  // namespace game
