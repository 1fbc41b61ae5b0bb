#pragma once
// FadeLoader: the base of the loaders that change scenes behind a loading panel with a progress
// bar. OnFadeComplete shows the panel and, one second of game time later, starts
// LoadingScreenOnFade: an asynchronous load whose progress / 0.9 fills the bar, activated once it
// reports 0.9. Its subclasses choose the scene and may watch the bar.
#include <string>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StepRoutine.h"
#include "engine/ui/UiRect.h"

namespace game {

class FadeLoader : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<FadeLoader>& c);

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

}  // namespace game
