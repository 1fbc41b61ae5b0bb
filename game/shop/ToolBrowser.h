#pragma once
// ToolBrowser ("thingsToBuy"): the tools page's browser, which flips between its two views.
#include <string>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class ToolBrowser final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<ToolBrowser>& c);

  std::string toolName;
  eng::Ref<eng::SceneObject> tool1;
  eng::Ref<eng::SceneObject> tool2;
  float select = 0;

  void begin() override;
  void tick() override;
  void Next();
  void Prev();
};

}  // namespace game
