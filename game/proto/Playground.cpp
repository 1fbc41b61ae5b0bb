/*
 * Routes the opening corner and later choices through Show, which keeps corners, tab colours and
 * `shown_` in step.
 */
#include "game/proto/Playground.h"

#include "engine/input/Input.h"

namespace game {

void Playground::reflect(eng::ClassBuilder<Playground>& c) {
  ENG_FIELD(c, corners).hint("the corners, one shown at a time");
  ENG_FIELD(c, tabs).hint("each corner's tab, in the same order");
  ENG_FIELD(c, tabColor).hint("colour of the other tabs");
  ENG_FIELD(c, chosenTabColor).hint("colour of the shown corner's tab");
  ENG_FIELD(c, first).hint("the corner shown when the playground opens (0 is the first)");
  ENG_OP(c, Show);
}

void Playground::begin() { Show(first); }

void Playground::destroyed() { input().cursorVisible = true; }

void Playground::Show(int index) {
  // A rejected index returns before anything is touched, so the current corner stays; with no
  // corners at all, `shown_` remains -1.
  if (index < 0 || static_cast<std::size_t>(index) >= corners.size()) return;
  const auto chosen = static_cast<std::size_t>(index);
  for (std::size_t i = 0; i < corners.size(); ++i)
    if (i != chosen) corners[i]->setActive(false);
  corners[chosen]->setActive(true);
  // Runs over the tabs' own count, so the list may be shorter or longer than the corners.
  for (std::size_t i = 0; i < tabs.size(); ++i) tabs[i]->color = i == chosen ? chosenTabColor : tabColor;
  input().cursorVisible = true;
  shown_ = index;
}

}  // namespace game
