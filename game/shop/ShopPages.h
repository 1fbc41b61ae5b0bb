#pragma once
// ShopPages ("ThroughPagesShop"): the shop's tabs, which flip between its two pages, the skins
// and the tools.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class ShopPages final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<ShopPages>& c);

  eng::Ref<eng::SceneObject> SkinsPage;
  eng::Ref<eng::SceneObject> ToolsPage;

  void skins();
  void tools();
};

}  // namespace game
