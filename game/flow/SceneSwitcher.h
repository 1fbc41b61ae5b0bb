#pragma once
// SceneSwitcher ("switcher"): the scene-changing buttons of the menus and battles, and the
// start-panel buttons that begin play. Every public operation is a button operation.
#include <string>

#include "engine/anim/AnimController.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/media/SoundSource.h"

namespace game {

class SceneSwitcher final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<SceneSwitcher>& c);

  eng::Ref<eng::AnimController> StartAnim;
  eng::Ref<eng::SceneObject> PlayingUI;
  std::string LvlName = "FirstLocation";
  std::string LvlName1 = "FirstLocation";
  eng::Ref<eng::SoundSource> preStartSound;

  void begin() override;

  void ReAlive();
  void Try();
  void menu();
  void dining();
  void school();
  void third();
  void RestartFL();
  void RestartFL2();
  void StartPanel();
  void StartPanel2();
  void StartPanel3();
  void shop();
  void backHome();

  // The last value of "tutorialnum" that Try read.
  float tutorialnum() const { return tutorialnum_; }

 private:
  // The first four steps of every start-panel button.
  void startPlay();
  float tutorialnum_ = 0;
};

}  // namespace game
