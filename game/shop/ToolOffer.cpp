/*
 * Next to the store the buttons keep no state of their own: Buy and Select write to it, and each
 * tick turns what it reads back into visible buttons. The choice is one key shared by the offers,
 * so choosing tool 2 makes the offer of tool 1 swap its mark for the choose button at its next
 * tick.
 */
#include "game/shop/ToolOffer.h"

#include "game/state/Keys.h"

namespace game {

void ToolOffer::reflect(eng::ClassBuilder<ToolOffer>& c) {
  ENG_FIELD(c, name).hint("the key of this tool's owned flag");
  ENG_FIELD(c, BuythingNum).hint("the owned flag as read in the last frame");
  ENG_FIELD(c, ChooseToolNum).hint("the chosen tool as read in the last frame");
  ENG_FIELD(c, thingNum).hint("the tool: 1 fire, 2 barrier, 3 decoy");
  ENG_FIELD(c, BuyBut).hint("the take button");
  ENG_FIELD(c, SelectBut).hint("the choose button, laid over it once owned");
  ENG_FIELD(c, SelectedBut).hint("the chosen mark, in the same place");
  ENG_OP(c, Buy);
  ENG_OP(c, Select);
}

void ToolOffer::tick() {
  BuythingNum = prefs().getFloat(name);
  if (BuythingNum == 0) BuyBut->setActive(true);
  if (BuythingNum == 1) {
    ChooseToolNum = read(prefs(), key::ChooseToolNum);
    const bool chosen = ChooseToolNum == thingNum;
    SelectBut->setActive(!chosen);
    SelectedBut->setActive(chosen);
  }
}

void ToolOffer::Buy() {
  BuythingNum = 1;
  prefs().setFloat(name, 1);
}

void ToolOffer::Select() {
  ChooseToolNum = thingNum;
  write(prefs(), key::ChooseToolNum, thingNum);
}

}  // namespace game
