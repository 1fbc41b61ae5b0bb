#pragma once
// FigureCard ("buychecker"): one figure's card on the shop's skins page: its take button, its owned
// mark, its chosen mark and its preview figure in the hat of the moment. Choosing a figure stores
// its `selectNumber` in "select" (0 boy, 1 girl), only once it is owned.
#include <string>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/shop/Hats.h"

namespace game {

class FigureCard final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<FigureCard>& c);

  std::string name = "violaBuy";
  eng::Ref<eng::SceneObject> ButBuy;
  eng::Ref<eng::SceneObject> ButBought;
  eng::Ref<eng::SceneObject> selected;
  float selectNumber = 1;
  HatSet hats;

  void begin() override;
  void tick() override;
  void buy();
  void select();

  float owned() const { return num_; }

 private:
  float num_ = 0;        // the owned flag as read in the last frame
  float clotheNum_ = 0;  // "clotheNum" as read in the last frame
};

}  // namespace game
