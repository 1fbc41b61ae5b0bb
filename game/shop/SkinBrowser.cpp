/*
 * Runs the skins page from two values, the girl shown and the hat worn. begin loads them from the
 * save, presses schedule delayed changes to them, and tick shows the girl and stores the hat.
 * bound_ runs ahead of clotheNum_ by the hat steps still waiting, so NextHat and PrevHat decide by
 * it and not by the hat on show.
 */
#include "game/shop/SkinBrowser.h"

#include <algorithm>

#include "engine/content/SceneLoader.h"
#include "game/state/Keys.h"
#include "game/state/LocationForWave.h"

namespace game {

void SkinBrowser::reflect(eng::ClassBuilder<SkinBrowser>& c) {
  ENG_FIELD(c, GirlNum).hint("the girl shown: 0 margo, 1 viola");
  ENG_FIELD(c, margo).hint("margo's display (her name, her card)");
  ENG_FIELD(c, viola).hint("viola's display (with her take button)");
  ENG_FIELD(c, margoChar).hint("margo's figure");
  ENG_FIELD(c, violaChar).hint("viola's figure");
  ENG_FIELD(c, violaTake).hint("her take button, shown until she is taken (may be absent)");
  ENG_FIELD(c, violaTaken).hint("shown in its place once she is taken (may be absent)");
  ENG_OP(c, Next);
  ENG_OP(c, Prev);
  ENG_OP(c, NextHat);
  ENG_OP(c, PrevHat);
  ENG_OP(c, BuyViola);
  ENG_OP(c, back);
  ENG_OP(c, GN0);
  ENG_OP(c, GN1);
  ENG_OP(c, H0);
  ENG_OP(c, H6);
  ENG_OP(c, Hplus);
  ENG_OP(c, Hminus);
}

void SkinBrowser::begin() {
  GirlNum = read(prefs(), key::GirlNum);
  // Anything but 1 becomes 0, in the save too, so that tick meets one of its two cases.
  if (GirlNum != 1) {
    GirlNum = 0;
    write(prefs(), key::GirlNum, 0);
  }
  // Margo's flag is set on every visit, without a press.
  write(prefs(), key::margoBuy, 1);
  clotheNum_ = read(prefs(), key::clotheNum);
  // No step is waiting yet, so both start equal.
  bound_ = clotheNum_;
}

void SkinBrowser::tick() {
  select_ = read(prefs(), key::select);
  // Overwrites the key every frame, so begin must have read it first, or the saved hat would be
  // replaced by 0.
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
  // Read afresh because the girl's card can set this flag as well as BuyViola.
  const bool taken = read(prefs(), key::violaBuy) == 1;
  if (violaTake) violaTake->setActive(!taken);
  if (violaTaken) violaTaken->setActive(taken);
}

// GirlNum changes only when the call arrives, so a second press within the delay asks for the same
// girl again. Browsing changes the field alone and leaves the saved "GirlNum" as it was.
void SkinBrowser::flipGirl() {
  if (GirlNum == 0) callLater("GN1", kFlipDelay);
  else if (GirlNum == 1) callLater("GN0", kFlipDelay);
}

void SkinBrowser::Next() { flipGirl(); }
void SkinBrowser::Prev() { flipGirl(); }

void SkinBrowser::NextHat() {
  // A saved 5.5 goes to 6, not 6.5, both here and in Hplus, so the next press finds kLastHat
  // exactly and wraps to 0. A value outside 0 to 6 matches neither branch, and the press does
  // nothing.
  if (bound_ >= 0 && bound_ < kLastHat) {
    callLater("Hplus", kFlipDelay);
    bound_ = std::min(bound_ + 1, kLastHat);
  } else if (bound_ == kLastHat) {
    callLater("H0", kFlipDelay);
    bound_ = 0;
  }
}

void SkinBrowser::PrevHat() {
  // The mirror of NextHat: 0.5 stops at 0, and the press after that wraps to 6.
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
void SkinBrowser::Hplus() { clotheNum_ = std::min(clotheNum_ + 1, kLastHat); }
void SkinBrowser::Hminus() { clotheNum_ = std::max(clotheNum_ - 1, 0.0f); }

// Sets the field without the flip delay, so the next tick shows her, and the key, so the next
// begin opens with her.
void SkinBrowser::BuyViola() {
  write(prefs(), key::violaBuy, 1);
  GirlNum = 1;
  write(prefs(), key::GirlNum, 1);
}

// Back to the battle of the saved wave: the first location would stand idle with a later wave.
void SkinBrowser::back() { loader().loadScene(locationForWave(read(prefs(), key::wave))); }

}  // namespace game
