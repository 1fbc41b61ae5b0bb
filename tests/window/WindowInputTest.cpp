// Window events as the engine's input: positions through the letterbox, fingers as touches.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "app/WindowInput.h"
#include "engine/input/Input.h"

namespace {
using eng::InputEvent;
using eng::TouchPhase;

struct WindowInputFixture : ::testing::Test {
  app::WindowInput in;
  eng::Input input;
  // A 1000 x 1000 window, the screen 563 wide in its middle (x 218..781).
  void SetUp() override { in.setLayout({1000, 1000}, {218, 0, 563, 1000}, {1, 1}); }
  SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.button = button;
    }
    return e;
  }
  SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
};

TEST_F(WindowInputFixture, MouseEventsArePointerEventsOnTheScreen) {
  in.translate(mouse(SDL_MOUSEBUTTONDOWN, 218 + 563 / 2, 250), input);
  in.translate(mouse(SDL_MOUSEBUTTONDOWN, 218, 0, SDL_BUTTON_RIGHT), input);
  ASSERT_EQ(input.queued().size(), 2u);
  const InputEvent& down = input.queued()[0];
  EXPECT_EQ(down.kind, InputEvent::Kind::PointerDown);
  EXPECT_NEAR(down.pos.x, 0.5f, 0.002f);
  EXPECT_NEAR(down.pos.y, 0.75f, 0.002f);
  const InputEvent& right = input.queued()[1];
  EXPECT_EQ(right.kind, InputEvent::Kind::MouseButton);
  EXPECT_EQ(right.button, 1);
  EXPECT_TRUE(right.down);
  EXPECT_NEAR(right.pos.y, 1.0f, 1e-6f);
}

TEST_F(WindowInputFixture, KeysGoByName) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_r;
  in.translate(e, input);
  e.key.repeat = 1;  // held keys repeat: not new presses
  in.translate(e, input);
  ASSERT_EQ(input.queued().size(), 1u);
  EXPECT_EQ(input.queued()[0].name, "R");
}

TEST_F(WindowInputFixture, FingersBecomeTouchesOnceAFrame) {
  in.translate(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), input);
  in.translate(finger(SDL_FINGERDOWN, 91, 0.6f, 0.5f), input);
  in.flushTouches(input);
  ASSERT_EQ(input.queued().size(), 1u);
  auto touches = input.queued()[0].touches;
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[0].id, 0);
  EXPECT_EQ(touches[1].id, 1);
  EXPECT_EQ(touches[0].phase, TouchPhase::Began);
  EXPECT_NEAR(touches[0].position.x, 0.5f, 0.002f);
  input.applyQueued({1080, 1920});
  EXPECT_EQ(input.touchCount(), 2);
  EXPECT_TRUE(input.mouseButton(0));

  // The second finger moves and the first lifts; a finger that comes down and up within one
  // frame still begins before it ends.
  in.translate(finger(SDL_FINGERMOTION, 91, 0.7f, 0.5f), input);
  in.translate(finger(SDL_FINGERUP, 77, 0.5f, 0.5f), input);
  in.translate(finger(SDL_FINGERDOWN, 12, 0.2f, 0.2f), input);
  in.translate(finger(SDL_FINGERUP, 12, 0.2f, 0.2f), input);
  in.flushTouches(input);
  touches = input.queued()[0].touches;
  ASSERT_EQ(touches.size(), 3u);
  EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
  EXPECT_EQ(touches[0].id, 0);
  EXPECT_EQ(touches[1].phase, TouchPhase::Moved);
  EXPECT_NEAR(touches[1].deltaPosition.x, 0.1f * 1000 / 563, 0.005f);
  EXPECT_EQ(touches[2].phase, TouchPhase::Began);
  EXPECT_EQ(touches[2].id, 2);
  input.applyQueued({1080, 1920});
  in.flushTouches(input);
  touches = input.queued()[0].touches;
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[1].phase, TouchPhase::Ended);
}

// Where a finger must go to touch a screen point (the browser test's taps): back through the
// letterbox and the display's scale to the same point, for points and pixels alike.
TEST_F(WindowInputFixture, WindowPointsLandOnTheScreenPointsTheyStandFor) {
  for (eng::Vec2 ppp : {eng::Vec2{1, 1}, eng::Vec2{2, 2}}) {
    in.setLayout({1000, 1000}, {218, 0, 563, 1000}, ppp);
    for (eng::Vec2 n : {eng::Vec2{0.5f, 0.75f}, eng::Vec2{0.1f, 0.9f}, eng::Vec2{1, 0}}) {
      const eng::Vec2 w = in.windowPoint(n);
      in.translate(mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(std::lround(w.x)), static_cast<int>(std::lround(w.y))), input);
      const InputEvent& down = input.queued().back();
      EXPECT_NEAR(down.pos.x, n.x, 0.002f * ppp.x) << n.x << "," << n.y << " at scale " << ppp.x;
      EXPECT_NEAR(down.pos.y, n.y, 0.002f * ppp.x) << n.x << "," << n.y << " at scale " << ppp.x;
    }
  }
  in.setLayout({1000, 1000}, {218, 0, 563, 1000}, {2, 2});
  EXPECT_NEAR(in.windowPoint({0.5f, 0.75f}).x, (218 + 563 / 2.0f) / 2, 0.01f);
  EXPECT_NEAR(in.windowPoint({0.5f, 0.75f}).y, 250 / 2.0f, 0.01f);
}

}  // namespace
