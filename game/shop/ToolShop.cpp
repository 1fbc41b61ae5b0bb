/*
 * The offers mirror the preference store every frame, so after Buy or Select writes to it the next
 * tick shows the result, also on an offer that has just lost the choice. The browser keeps its
 * position in a member alone, and the page switch acts at once, without a tick.
 */
#include "game/shop/ToolShop.h"

#include "game/state/Keys.h"

namespace game {

void thingsChooseAndBuy::tick() {
  BuythingNum = prefs().getFloat(name);
  if (BuythingNum == 0) BuyBut->setActive(true);
  if (BuythingNum == 1) {
    ChooseToolNum = read(prefs(), key::ChooseToolNum);
    const bool chosen = ChooseToolNum == thingNum;
    SelectBut->setActive(!chosen);
    SelectedBut->setActive(chosen);
  }
}

void thingsChooseAndBuy::Buy() {
  BuythingNum = 1;
  prefs().setFloat(name, 1);
}

void thingsChooseAndBuy::Select() {
  ChooseToolNum = thingNum;
  write(prefs(), key::ChooseToolNum, thingNum);
}

void thingsToBuy::begin() { tool1->setActive(true); }

void thingsToBuy::tick() {
  if (select == 0) {
    tool1->setActive(true);
    tool2->setActive(false);
  } else if (select == 1) {
    tool1->setActive(false);
    tool2->setActive(true);
  }
}

void thingsToBuy::Next() {
  if (select < 1) select += 1;
  else if (select == 1) select = 0;
}

// With two views, a step back from 0 wraps to 1, where Next leads as well.
void thingsToBuy::Prev() {
  if (select > 0) select -= 1;
  else if (select == 0) select = 1;
}

void ThroughPagesShop::skins() {
  SkinsPage->setActive(true);
  ToolsPage->setActive(false);
}

void ThroughPagesShop::tools() {
  SkinsPage->setActive(false);
  ToolsPage->setActive(true);
}

}  // namespace game
