#include "game/house/Graffiti.h"

#include "game/state/FloatText.h"
#include "game/state/Keys.h"

namespace game {

void graffiti::tick() {
  money = read(prefs(), key::money);
  Bar->fillAmount = Fill;
  Fill = Fill + kFillPerFrame;
  if (Fill >= 1 && num == 1) {
    num = 0;
    money = money + kPay;
    write(prefs(), key::money, money);
  }
}

void monyeText::tick() {
  money = read(prefs(), key::money);
  moneyText->text = "Money:" + shortestText(money);
}

}  // namespace game
