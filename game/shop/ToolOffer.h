#pragma once
// ToolOffer ("thingsChooseAndBuy"): a tool's offer on the shop's tools page. Each tool the battles
// know (1 fire, 2 barrier, 3 decoy) has one: taking it (free: nothing is shown, asked for or taken
// but the tap) marks it owned for good under its own key, and choosing an owned tool stores its
// number in "ChooseToolNum", the tool whose button the battles show.
#include <string>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class ToolOffer final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<ToolOffer>& c);

  std::string name;
  float BuythingNum = 0;
  float ChooseToolNum = 0;
  float thingNum = 0;
  eng::Ref<eng::SceneObject> BuyBut;
  eng::Ref<eng::SceneObject> SelectBut;
  eng::Ref<eng::SceneObject> SelectedBut;

  void tick() override;
  void Buy();
  // Stores this tool as the chosen one; its button only shows for an owned tool.
  void Select();
};

}  // namespace game
