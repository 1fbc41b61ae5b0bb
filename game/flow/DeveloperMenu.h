#pragma once
// DeveloperMenu ("MenuForDevelop"): the developer menu's buttons open each battle location
// directly. They leave the saved wave alone, so a location opened here resumes whatever wave is
// stored.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"

namespace game {

class DeveloperMenu final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<DeveloperMenu>& c);

  void Scene1();
  void Scene2();
  void Scene3();
  void Scene4();
  void Scene5();
  void Scene6();
  void Back();
};

}  // namespace game
