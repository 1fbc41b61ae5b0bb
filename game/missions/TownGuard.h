#pragma once
// TownGuard ("PersonScript"): a guard of a rescue mission that stands (or, once play has started,
// walks to targetPlace, as the scene sets it) until a thing comes into its volume: then it runs
// at the player. Catching the player or the bandit loses the mission as not completed
// (MissionEnd.h): the player's body brings up the end panel, and 2 s after a catch of the bandit
// the guard does (EndCont). Its TRY AGAIN reloads the mission.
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

  static constexpr float kEndPanelAfter = 2;  // seconds from catching the bandit to the end panel

  eng::Ref<eng::NavAgent> Enemy;
  eng::Ref<eng::AnimController> anim;
  bool stay = false;
  bool run = false;
  eng::Ref<eng::Placement> targetPlace;
  eng::Ref<eng::Placement> Pirate;
  eng::Ref<eng::SceneObject> MainPlayer;
  std::string LvlName;
  eng::Ref<eng::SceneObject> LoadScript;
  eng::Ref<eng::SceneObject> EndCont;

  void begin() override;
  void tick() override;
  void zoneEnter(eng::Collider& other) override;

  void Run();
  void Stay();
  // The mission is lost: shows the end panel.
  void killTheMain();

  bool banditWasSeen() const { return banditWasSeen_; }

 private:
  void strike(eng::Placement& what);
  bool banditWasSeen_ = false;  // it caught the bandit: things no longer alarm it
};

}  // namespace game
