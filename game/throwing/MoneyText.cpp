/*
 * Polls the stored money each tick, rewrites both labels and plays the particles when the amount
 * went up or down.
 */
#include "game/throwing/MoneyText.h"

#include "engine/core/NumberText.h"
#include "game/state/Keys.h"

namespace game {

// Starting from the stored amount keeps it from counting as a change.
void moneyTextScript::begin() { moneySum = read(prefs(), key::money); }

void moneyTextScript::tick() {
  currentMoney = read(prefs(), key::money);
  if (moneySum != currentMoney) {
    MoneyPart->play();
    moneySum = currentMoney;
  }
  const std::string text = "$ " + eng::fixedText(currentMoney);
  MainText->text = text;
  BackText->text = text;
}

}  // namespace game
