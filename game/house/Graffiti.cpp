/*
 * Fills the spray bar frame by frame and pays into the saved money once.
 */
#include "game/house/Graffiti.h"

#include "game/state/Keys.h"

namespace game {

void Graffiti::reflect(eng::ClassBuilder<Graffiti>& c) {
  ENG_FIELD(c, Bar).hint("fills as it is sprayed");
  ENG_FIELD(c, gold).hint("kept for the scene");
}

void Graffiti::tick() {
  money_ = read(prefs(), key::money);
  Bar->fillAmount = fill_;
  fill_ = fill_ + kFillPerFrame;
  // A hundred float steps of 0.01 end just under 1, hence the 101st frame; num_ then blocks a
  // second payout while fill_ keeps growing.
  if (fill_ >= 1 && num_ == 1) {
    num_ = 0;
    money_ = money_ + kPay;
    write(prefs(), key::money, money_);
  }
}

}  // namespace game
