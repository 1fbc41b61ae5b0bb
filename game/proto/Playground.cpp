/*
 * Switches between corners by index, keeping objects, tab colours and the recorded index in step.
 */
#include "game/proto/Playground.h"

#include "engine/input/Input.h"

namespace game {

void playground::begin() { Show(first); }

void playground::destroyed() { input().cursorVisible = true; }

void playground::Show(int index) {
  // The negative test must precede the cast, which would turn -1 into a huge number. If first is
  // out of range, shown_ stays -1.
  if (index < 0 || static_cast<std::size_t>(index) >= corners.size()) return;
  const auto chosen = static_cast<std::size_t>(index);
  for (std::size_t i = 0; i < corners.size(); ++i)
    if (i != chosen) corners[i]->setActive(false);
  corners[chosen]->setActive(true);
  for (std::size_t i = 0; i < tabs.size(); ++i) tabs[i]->color = i == chosen ? chosenTabColor : tabColor;
  input().cursorVisible = true;
  shown_ = index;
}

}  // namespace game
