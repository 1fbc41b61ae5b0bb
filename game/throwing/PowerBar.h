#pragma once
// PowerBar ("powerBar"): the bar that empties while the player carries objects by hand (0.06 a
// second of carrying, so a full bar lasts about 17 s of carrying). Once it is empty the level
// switches from hand control to joystick control (JoyWalker), and stays switched while it is
// empty. The switch sets the game running once; afterwards the pause button and a fallen castle
// freeze it as in hand control. The switch is logged with the wave it came in ("hands tired at
// wave 4").
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace game {

class PowerBar final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<PowerBar>& c);

  eng::Ref<eng::SceneObject> handcam;
  eng::Ref<eng::SceneObject> handcanv;
  eng::Ref<eng::SceneObject> joycam;
  eng::Ref<eng::SceneObject> joycanv;
  eng::Ref<eng::SceneObject> handbutton;
  eng::Ref<eng::FillImage> Bar;
  eng::Ref<eng::SceneObject> player1;
  eng::Ref<eng::SceneObject> player2;

  // The bar's level, 1 full, 0 empty: one value for the whole program, kept across scene loads
  // (a level without a power bar leaves it as the last one left it). The grab controller lowers
  // it while it carries something; the begin of a power bar fills it again.
  static float& fill(eng::Runtime& runtime);

  void begin() override;
  void tick() override;

  bool joystick() const { return switched_; }

 private:
  bool switched_ = false;
};

}  // namespace game
