#include "game/shop/SkinShop.h"

#include <algorithm>

#include "engine/content/SceneLoader.h"
#include "game/state/Keys.h"
#include "game/state/LocationForWave.h"

namespace game {

void shopScript::begin() {
  GirlNum = read(prefs(), key::GirlNum);
  if (GirlNum != 1) {
    GirlNum = 0;
    write(prefs(), key::GirlNum, 0);
  }
  write(prefs(), key::margoBuy, 1);
  clotheNum_ = read(prefs(), key::clotheNum);
  bound_ = clotheNum_;
}

void shopScript::tick() {
  select_ = read(prefs(), key::select);
  write(prefs(), key::clotheNum, clotheNum_);
  if (GirlNum == 0) {
    margo->setActive(true);
    viola->setActive(false);
    margoChar->setActive(true);
    violaChar->setActive(false);
  } else if (GirlNum == 1) {
    viola->setActive(true);
    margo->setActive(false);
    margoChar->setActive(false);
    violaChar->setActive(true);
  }
}

void shopScript::flipGirl() {
  if (GirlNum == 0) callLater("GN1", kFlipDelay);
  else if (GirlNum == 1) callLater("GN0", kFlipDelay);
}

void shopScript::Next() { flipGirl(); }
void shopScript::Prev() { flipGirl(); }

void shopScript::NextHat() {
  if (bound_ >= 0 && bound_ < kLastHat) {
    callLater("Hplus", kFlipDelay);
    bound_ = std::min(bound_ + 1, kLastHat);
  } else if (bound_ == kLastHat) {
    callLater("H0", kFlipDelay);
    bound_ = 0;
  }
}

void shopScript::PrevHat() {
  if (bound_ > 0 && bound_ <= kLastHat) {
    callLater("Hminus", kFlipDelay);
    bound_ = std::max(bound_ - 1, 0.0f);
  } else if (bound_ == 0) {
    callLater("H6", kFlipDelay);
    bound_ = kLastHat;
  }
}

// The steps are made in the order of the presses (one delay for all), each from the hat the one
// before it left; the bounds only matter for a fraction read from the save.
void shopScript::Hplus() { clotheNum_ = std::min(clotheNum_ + 1, kLastHat); }
void shopScript::Hminus() { clotheNum_ = std::max(clotheNum_ - 1, 0.0f); }

void shopScript::BuyViola() {
  write(prefs(), key::violaBuy, 1);
  GirlNum = 1;
  write(prefs(), key::GirlNum, 1);
}

// Back to the battle of the saved wave: the first location would stand idle with a later wave.
void shopScript::back() { loader().loadScene(locationForWave(read(prefs(), key::wave))); }

void buychecker::begin() {
  if (read(prefs(), key::select) == selectNumber) selected->setActive(true);
}

void buychecker::tick() {
  clotheNum_ = read(prefs(), key::clotheNum);
  num_ = prefs().getFloat(name);
  const float chosen = read(prefs(), key::select);
  if (num_ == 0) ButBuy->setActive(true);
  if (num_ == 1) ButBought->setActive(true);
  selected->setActive(chosen == selectNumber);
  showHat(hats, clotheNum_);
}

void buychecker::buy() {
  num_ = 1;
  prefs().setFloat(name, 1);
}

void buychecker::select() {
  if (num_ == 1) write(prefs(), key::select, selectNumber);
}

}  // namespace game
