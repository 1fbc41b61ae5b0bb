/*
 * Rereads the saved money every tick and rewrites the label, so a payout shows without anyone
 * notifying it.
 */
#include "game/house/HouseMoneyText.h"

#include "engine/core/NumberText.h"
#include "game/state/Keys.h"

namespace game {

void HouseMoneyText::reflect(eng::ClassBuilder<HouseMoneyText>& c) { ENG_FIELD(c, moneyText); }

void HouseMoneyText::tick() {
  money_ = read(prefs(), key::money);
  moneyText->text = "Money:" + eng::fixedText(money_);
}

}  // namespace game
