/*
 * Keeps a shop card in line with the saved values by rereading them every frame. buy and select
 * only write values, and tick then shows the result, so a change of "select" made by another card
 * also moves the chosen mark here.
 */
#include "game/shop/FigureCard.h"

#include "game/state/Keys.h"

namespace game {

void FigureCard::reflect(eng::ClassBuilder<FigureCard>& c) {
  ENG_FIELD(c, name).hint("the key of this figure's owned flag");
  ENG_FIELD(c, ButBuy).hint("the take button");
  ENG_FIELD(c, ButBought).hint("the owned mark, laid over it");
  ENG_FIELD(c, selected).hint("the chosen mark");
  ENG_FIELD(c, selectNumber).hint("the \"select\" this figure stands for: 0 boy, 1 girl");
  bindHats(c, &FigureCard::hats);
  ENG_OP(c, buy);
  ENG_OP(c, select);
}

void FigureCard::begin() {
  if (read(prefs(), key::select) == selectNumber) selected->setActive(true);
}

void FigureCard::tick() {
  clotheNum_ = read(prefs(), key::clotheNum);
  num_ = prefs().getFloat(name);
  const float chosen = read(prefs(), key::select);
  // Both objects are only switched on here; the owned mark lies over the take button, which stays
  // active beneath it.
  if (num_ == 0) ButBuy->setActive(true);
  if (num_ == 1) ButBought->setActive(true);
  selected->setActive(chosen == selectNumber);
  showHat(hats, clotheNum_);
}

void FigureCard::buy() {
  // Set at once, so a select before the next tick already counts the figure as owned.
  num_ = 1;
  prefs().setFloat(name, 1);
}

void FigureCard::select() {
  if (num_ == 1) write(prefs(), key::select, selectNumber);
}

}  // namespace game
