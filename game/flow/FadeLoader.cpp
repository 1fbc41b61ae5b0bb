#include "game/flow/FadeLoader.h"

#include <memory>

#include "engine/content/SceneLoader.h"

namespace game {
namespace {
// With activation forbidden a load stops at 0.9, so the bar shows progress / 0.9 and is full
// exactly when the next scene is ready.
constexpr float kReadyProgress = 0.9f;
constexpr float kFadeSeconds = 1.0f;
}  // namespace

void FadeLoader::reflect(eng::ClassBuilder<FadeLoader>& c) {
  ENG_FIELD(c, loadslide);
  ENG_FIELD(c, loadingPanel);
  ENG_FIELD(c, SceneName).hint("the scene it loads");
  ENG_OP(c, OnFadeComplete);
  ENG_OP(c, loadNeededScene);
}

void FadeLoader::OnFadeComplete() {
  callLater("loadNeededScene", kFadeSeconds);
  loadingPanel->setActive(true);
}

void FadeLoader::loadNeededScene() { startRoutine(LoadingScreenOnFade()); }

eng::StepRoutine FadeLoader::LoadingScreenOnFade() {
  chooseScene();
  std::shared_ptr<eng::AsyncLoad> load = loader().loadSceneAsync(SceneName);
  if (!load) co_return;  // no such scene: the loader has said so, and the panel stays
  load->allowSceneActivation = false;
  co_await eng::nextFrame();
  while (!load->isDone()) {
    const float shown = load->progress() / kReadyProgress;
    loadslide->value = shown;
    progressShown(shown);
    if (load->progress() >= kReadyProgress) load->allowSceneActivation = true;
    co_await eng::nextFrame();
  }
}

}  // namespace game
