#pragma once
// SkinBrowser ("shopScript"): the shop's skins page, the figures the player can play as and the
// hat they wear. It browses the two girls, margo and viola, and the seven hats. A press flips the
// girl or steps the hat 0.1 s later (by a delayed call), and the hat shown is written to
// "clotheNum" every frame, so the battles put it on. Taking viola shows her at once and in every
// later visit; once she is taken ("violaBuy" 1, by TAKE VIOLA or the girl's card) her display shows
// `violaTaken` in the place of her take button `violaTake` (both may be absent). Its `back`
// returns to the battle of the saved wave.
//
// Hat presses that come faster than the delay: each press steps on from the hat the earlier
// presses are already bound for, so two quick presses make two steps round the ring
// (5 → 6 → 0 forwards, 0 → 6 → 5 backwards) and the value never leaves 0..6.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/shop/Hats.h"

namespace game {

class SkinBrowser final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<SkinBrowser>& c);

  static constexpr float kFlipDelay = 0.1f;  // seconds from a press to its change

  float GirlNum = 0;
  eng::Ref<eng::SceneObject> margo;
  eng::Ref<eng::SceneObject> viola;
  eng::Ref<eng::SceneObject> margoChar;
  eng::Ref<eng::SceneObject> violaChar;
  eng::Ref<eng::SceneObject> violaTake;
  eng::Ref<eng::SceneObject> violaTaken;

  void begin() override;
  void tick() override;
  // The girl browser's arrows: both flip to the other girl.
  void Next();
  void Prev();
  void NextHat();
  void PrevHat();
  void BuyViola();
  void back();
  // The delayed changes.
  void GN0() { GirlNum = 0; }
  void GN1() { GirlNum = 1; }
  void H0() { clotheNum_ = 0; }
  void H6() { clotheNum_ = kLastHat; }
  void Hplus();
  void Hminus();

  float hat() const { return clotheNum_; }

 private:
  void flipGirl();

  float select_ = 0;     // "select" as read in the last frame
  float clotheNum_ = 0;  // the hat shown, 0..6
  float bound_ = 0;      // the hat once the changes already scheduled are made
};

}  // namespace game
