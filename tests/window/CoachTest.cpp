// The coach plays the first battle through a finger of the test's own: every piece of advice is
// turned into pointer events six frames later (as a page's touches reach the game), and the
// wave is cleared by a carried throwable. The coach itself queues nothing, and taps PLAY once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/bot/Coach.h"
#include "engine/core/Scene.h"
#include "support/GameWorld.h"

namespace {
using app::bot::Advice;
using eng::InputEvent;

TEST(Coach, AFingerThatFollowsItClearsTheFirstWave) {
  test::GameWorld w;
  w.open("FirstLocation");
  app::bot::Coach coach(1);
  constexpr int kLag = 6;  // a tenth of a second: a page's touch on its way to the game
  std::vector<std::pair<int, InputEvent>> late;  // what the finger does, and the frame it reaches the game
  std::vector<std::string> taps, takes;
  int moves = 0;
  for (int frame = 0; frame < 60 * 40 && w.runtime->prefs().getFloat("wave") < 2; ++frame) {
    std::erase_if(late, [&](const std::pair<int, InputEvent>& e) {
      if (e.first > frame) return false;
      w.runtime->input().queue(e.second);
      return true;
    });
    w.frame();
    const Advice a = coach.advise(*w.runtime);
    EXPECT_TRUE(w.runtime->input().queued().empty()) << "the coach queued input";
    auto pointer = [&](InputEvent::Kind kind) {
      InputEvent e;
      e.kind = kind;
      e.pos = a.at;
      late.emplace_back(frame + kLag, e);
    };
    switch (a.kind) {
      case Advice::Kind::Tap:
        taps.push_back(a.what);
        pointer(InputEvent::Kind::PointerDown);
        pointer(InputEvent::Kind::PointerUp);
        break;
      case Advice::Kind::Take:
        takes.push_back(a.what);
        pointer(InputEvent::Kind::PointerDown);
        break;
      case Advice::Kind::Move:
        ++moves;
        pointer(InputEvent::Kind::PointerMove);
        break;
      case Advice::Kind::Lift:
        pointer(InputEvent::Kind::PointerMove);
        pointer(InputEvent::Kind::PointerUp);
        break;
      case Advice::Kind::Wait: break;
    }
  }
  EXPECT_EQ(w.runtime->prefs().getFloat("wave"), 2) << "the first wave was not cleared";
  ASSERT_FALSE(taps.empty());
  EXPECT_EQ(taps.front(), "StartButton");
  EXPECT_EQ(std::count(taps.begin(), taps.end(), "StartButton"), 1) << "PLAY once: the leaving panel takes no second tap";
  ASSERT_FALSE(takes.empty());
  EXPECT_NE(takes.front().find("hanger"), std::string::npos) << takes.front() << " is not a throwable";
  EXPECT_GT(moves, 0);
  EXPECT_EQ(w.log().errorCount(), 0u);
}

}  // namespace
