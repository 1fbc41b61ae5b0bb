#pragma once
// The two loaders that change scenes behind a loading panel with a progress bar.
//   loadingScreen: waits for OnFadeComplete (the wave directors and the missions call it), then
//     loads one of its two scene names, drawn at random.
//   psevdoload: the start-up loader; at begin it picks the battle location of the saved wave.
// Both show the panel, wait one second of game time, then run LoadingScreenOnFade: an
// asynchronous load whose progress / 0.9 fills the bar, activated once it reports 0.9.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StepRoutine.h"
#include "engine/ui/UiRect.h"

namespace game {

class FadeLoader : public eng::Behaviour {
 public:
  eng::Ref<eng::SliderBar> loadslide;
  eng::Ref<eng::SceneObject> loadingPanel;
  std::string SceneName;

  // Schedules loadNeededScene after 1 s, then shows the panel.
  void OnFadeComplete();
  // Starts LoadingScreenOnFade on this behaviour.
  void loadNeededScene();
  // The routine: one instance per start, holding the load it started.
  eng::StepRoutine LoadingScreenOnFade();

 protected:
  // First step, before the load starts: the loader may change SceneName.
  virtual void chooseScene() {}
  // Every later step, with the value just given to the bar.
  virtual void progressShown(float value) {}
};

class loadingScreen final : public FadeLoader {
 public:
  loadingScreen() { SceneName = "cityDay"; }
  std::string SceneName2 = "cityDay";

 private:
  // A fair draw between the two names; the second, once drawn, stays in SceneName.
  void chooseScene() override;
};

class psevdoload final : public FadeLoader {
 public:
  void begin() override;

 private:
  void progressShown(float value) override;
};

}  // namespace game
