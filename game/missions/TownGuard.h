#pragma once
// TownGuard ("PersonScript"): a guard of a rescue mission that stands (or walks to targetPlace,
// as the scene sets it) until a thing comes into its volume: then it runs at the player. Catching
// the player or the bandit ends the mission as not completed: the player's catch reloads the
// scene a second later through the fade loader, the bandit's at once.
#include <string>

#include "engine/anim/AnimController.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"

namespace game {

class TownGuard final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<TownGuard>& c);

  static constexpr float kReloadDelay = 1;  // seconds from catching the player to the fade loader

  eng::Ref<eng::NavAgent> Enemy;
  eng::Ref<eng::AnimController> anim;
  bool stay = false;
  bool run = false;
  eng::Ref<eng::Placement> targetPlace;
  eng::Ref<eng::Placement> Pirate;
  eng::Ref<eng::SceneObject> MainPlayer;
  std::string LvlName;
  eng::Ref<eng::SceneObject> LoadScript;

  void begin() override;
  void tick() override;
  void zoneEnter(eng::Collider& other) override;

  void Run();
  void Stay();
  // Hands over to the fade loader on LoadScript.
  void killTheMain();

  bool banditWasSeen() const { return banditWasSeen_; }

 private:
  void strike(eng::Placement& what);
  bool banditWasSeen_ = false;  // it caught the bandit: things no longer alarm it
};

}  // namespace game
