#pragma once
// StartUpLoader ("psevdoload"): the loader of the start-up scene. As it begins it picks the
// battle location of the saved wave (or keeps its SceneName, the menu, once the campaign is over)
// and loads it behind the panel, logging each value the bar shows.
#include "game/flow/FadeLoader.h"

namespace game {

class StartUpLoader final : public FadeLoader {
 public:
  static void reflect(eng::ClassBuilder<StartUpLoader>& c);

  void begin() override;

 private:
  void progressShown(float value) override;
};

}  // namespace game
