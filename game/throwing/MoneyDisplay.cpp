/*
 * Polls the stored money every frame and rewrites both labels, playing the particles only when the
 * amount differs from the last one shown.
 */
#include "game/throwing/MoneyDisplay.h"

#include <string>

#include "engine/core/NumberText.h"
#include "game/state/Keys.h"

namespace game {

void MoneyDisplay::reflect(eng::ClassBuilder<MoneyDisplay>& c) {
  ENG_FIELD(c, MainText).hint("shows \"$ \" and the money");
  ENG_FIELD(c, BackText).hint("the same text, drawn behind it as its shadow");
  ENG_FIELD(c, MoneyPart).hint("plays whenever the amount changes");
}

// Starting from the stored amount keeps the first tick from celebrating money already held.
void MoneyDisplay::begin() { shown_ = read(prefs(), key::money); }

void MoneyDisplay::tick() {
  money_ = read(prefs(), key::money);
  if (shown_ != money_) {
    MoneyPart->play();
    shown_ = money_;
  }
  const std::string text = "$ " + eng::fixedText(money_);
  MainText->text = text;
  BackText->text = text;
}

}  // namespace game
