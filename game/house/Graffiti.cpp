/*
 * Adds pay to the stored money, which the label reads afresh every frame.
 */
#include "game/house/Graffiti.h"

#include "engine/core/NumberText.h"
#include "game/state/Keys.h"

namespace game {

void graffiti::tick() {
  money = read(prefs(), key::money);
  Bar->fillAmount = Fill;
  Fill = Fill + kFillPerFrame;
  // A hundred float additions of 0.01 end just under 1, hence the 101st frame; num blocks repeats
  // while Fill keeps growing.
  if (Fill >= 1 && num == 1) {
    num = 0;
    money = money + kPay;
    write(prefs(), key::money, money);
  }
}

void monyeText::tick() {
  money = read(prefs(), key::money);
  moneyText->text = "Money:" + eng::fixedText(money);
}

}  // namespace game
