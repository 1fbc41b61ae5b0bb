#pragma once
// EscapingBandit ("BanditScript"): the bandit of a rescue mission. Once the player has carried a
// thing into its grab zone (BanditGrabZone) it runs to its targetPoint with the thing, and it wins
// the mission when its volume meets the object named "CubeToRun": the game freezes, the win panel
// shows and the save moves on to the mission the bandit names, numbered on from the one just won
// (LevelLabel.h). A guard that catches it leaves banditElasticBody in its place.
#include <string>

#include "engine/anim/AnimController.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"

namespace game {

class EscapingBandit final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<EscapingBandit>& c);

  eng::Ref<eng::SceneObject> banditElasticBody;
  eng::Ref<eng::SceneObject> WinPanel;
  eng::Ref<eng::AnimController> anim;
  eng::Ref<eng::NavAgent> Bandit;
  eng::Ref<eng::SceneObject> hand;
  eng::Ref<eng::Placement> targetPoint;
  eng::Ref<eng::SceneObject> WinCont;
  eng::Ref<eng::SceneObject> AreaGreen;
  eng::Ref<eng::SceneObject> EndPanel;
  std::string LvlName = "mission";
  float LvlNumber = 1;

  void begin() override;
  void tick() override;
  void zoneEnter(eng::Collider& other) override;

  // Runs to where targetPoint is now.
  void BanditRunning();
  // Caught: banditElasticBody takes its place, once.
  void BanditEnding();

  bool caught() const { return checknum_ != 1; }
  bool won() const { return won_; }

 private:
  float checknum_ = 1;  // 1 until it is caught
  bool won_ = false;    // the mission was won in this scene run
};

}  // namespace game
