#pragma once
// Playground ("playground"): the prototypes playground's corners: one is shown at a time (its
// place, its camera, its behaviours and its part of the interface), chosen by the tabs. Showing a
// corner switches the others off first, so that its camera is the main one, highlights its tab, and
// gives the system cursor back (the mouse drag hides it); so does leaving the playground.
#include <vector>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/UiRect.h"

namespace game {

class Playground final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<Playground>& c);

  std::vector<eng::Ref<eng::SceneObject>> corners;
  std::vector<eng::Ref<eng::Image>> tabs;
  eng::ColorRGBA tabColor{0.25f, 0.27f, 0.3f, 1};
  eng::ColorRGBA chosenTabColor{0.95f, 0.6f, 0.15f, 1};
  int first = 0;

  void begin() override;
  void destroyed() override;

  // Shows corner `index` (0 is the first); another number changes nothing.
  void Show(int index);

  int shown() const { return shown_; }

 private:
  int shown_ = -1;
};

}  // namespace game
