// A carry that ends over a battle's button presses nothing: lifting the finger that carries the
// barrel over the pause button does not pause, and over the end panel's SHOP (shown when the
// castle fell in mid-carry) does not open the shop. A tap on those buttons still presses them.
#include <gtest/gtest.h>

#include "engine/core/GameClock.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiRect.h"
#include "game/defence/Castle.h"
#include "game/throwing/GrabController.h"
#include "support/CaseName.h"
#include "support/GameWorld.h"
#include "support/Pointer.h"

namespace {
using Kind = eng::InputEvent::Kind;

constexpr eng::Vec2 kBarrel{0.823f, 0.428f};  // the first location's barrel through the battle camera

struct Gesture {
  const char* name;
  const char* button;     // the button's path under the HUD
  bool carry;             // a finger that took the barrel (else a tap on the button)
  bool castleFalls;       // the castle falls while the finger is down
  bool paused, inShop;    // what follows
};

const Gesture kGestures[] = {
    {"a carry let go over the pause button", "PlayingUI/PauseButton", true, false, false, false},
    {"a tap on the pause button", "PlayingUI/PauseButton", false, false, true, false},
    {"a carry let go over SHOP of a castle that fell meanwhile", "EndCont/ShopButton", true, true, false, false},
    {"a tap on SHOP of a fallen castle", "EndCont/ShopButton", false, true, false, true},
};

class CarryOverButtons : public ::testing::TestWithParam<Gesture> {};

TEST_P(CarryOverButtons, PressOnlyWhatBeganOnThem) {
  const Gesture& g = GetParam();
  test::GameWorld w;
  w.open("FirstLocation");
  w.pressPlay();
  w.runUntil(2.5);  // the camera has flown in
  auto& castle = *w.object("castle").behaviour<game::Castle>();
  auto& grab = *w.object("Rig/Player").behaviour<game::GrabController>();
  if (g.castleFalls && !g.carry) {
    castle.HealthMinus(10);
    w.frame();
  }
  const eng::Vec2 button = w.object(std::string("HUD/") + g.button).part<eng::UiRect>()->screenCentre();
  const eng::Vec2 on{button.x / 1080, button.y / 1920};
  test::queuePointer(w, Kind::PointerDown, g.carry ? kBarrel : on);
  w.frames(3);
  if (g.carry) {
    ASSERT_EQ(grab.carried(), &w.object("hanger(Clone)")) << "the finger took the barrel";
    if (g.castleFalls) {
      castle.HealthMinus(10);
      w.frame();
      ASSERT_TRUE(w.object("HUD/EndCont").activeSelf());
    }
    test::queuePointer(w, Kind::PointerMove, on);
    w.frames(2);
  }
  test::queuePointer(w, Kind::PointerUp);
  w.frames(3);
  EXPECT_EQ(w.scene().name(), g.inShop ? "shop" : "FirstLocation");
  if (!g.inShop) {
    EXPECT_EQ(w.object("HUD/PlayingUI/PausePanel").activeSelf(), g.paused);
    EXPECT_TRUE(g.castleFalls || (w.runtime->clock().timeScale == 1.0f) == !g.paused);
  }
}

INSTANTIATE_TEST_SUITE_P(FirstLocation, CarryOverButtons, ::testing::ValuesIn(kGestures), test::caseName<Gesture>);

}  // namespace
