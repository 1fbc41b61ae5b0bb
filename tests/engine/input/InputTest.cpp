// The input state of a frame: edges of buttons, the first touch as the primary button, axes.
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace {
using eng::InputEvent;
using eng::Touch;
using eng::TouchPhase;

// The sides differ so that swapped axes would show. Event positions are fractions of the screen,
// which applyQueued scales by this size: {0.5, 0.25} becomes 0.5 * 1000 and 0.25 * 2000, that is
// {500, 500}.
const eng::Vec2 kScreen{1000, 2000};

InputEvent touches(std::vector<Touch> t) {
  InputEvent e;
  e.kind = InputEvent::Kind::Touches;
  e.touches = std::move(t);
  return e;
}

TEST(Input, ButtonEdgesLastOneFrame) {
  eng::Input in;
  InputEvent down;
  down.kind = InputEvent::Kind::PointerDown;
  down.pos = {0.5f, 0.25f};
  in.queue(down);
  in.applyQueued(kScreen);
  EXPECT_TRUE(in.mouseButton(0));
  EXPECT_TRUE(in.mouseButtonDown(0));
  EXPECT_EQ(in.mousePosition(), (eng::Vec2{500, 500}));
  // Nothing is queued, yet the call still counts as a frame: it clears the down edge while the
  // held state stays until a PointerUp arrives.
  in.applyQueued(kScreen);
  EXPECT_TRUE(in.mouseButton(0));
  EXPECT_FALSE(in.mouseButtonDown(0));
  InputEvent up;
  up.kind = InputEvent::Kind::PointerUp;
  in.queue(up);
  in.applyQueued(kScreen);
  EXPECT_FALSE(in.mouseButton(0));
  EXPECT_TRUE(in.mouseButtonUp(0));
  EXPECT_TRUE(in.pointerReleased());
}

TEST(Input, TheFirstTouchIsThePrimaryButton) {
  eng::Input in;
  // The two fingers land at {100, 200} and {900, 1800}, so the mouse position checked below tells
  // which of them drives the primary button.
  in.queue(touches({{0, TouchPhase::Began, {0.1f, 0.1f}, {}}, {1, TouchPhase::Began, {0.9f, 0.9f}, {}}}));
  in.applyQueued(kScreen);
  EXPECT_EQ(in.touchCount(), 2);
  EXPECT_TRUE(in.mouseButtonDown(0));
  EXPECT_EQ(in.mousePosition(), (eng::Vec2{100, 200}));
  in.applyQueued(kScreen);  // no news: the touches stay, standing still
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.touch(1).phase, TouchPhase::Stationary);
  // Only finger 0 is in this list. The count still falls to 0 one frame after, so a finger left
  // out of a new list goes too, while a frame with no list at all keeps them both.
  in.queue(touches({{0, TouchPhase::Ended, {0.1f, 0.1f}, {}}}));
  in.applyQueued(kScreen);
  EXPECT_TRUE(in.mouseButtonUp(0));
  in.applyQueued(kScreen);
  EXPECT_EQ(in.touchCount(), 0);  // an ended touch is gone the frame after
}

TEST(Input, AxesComeFromMovementAndTheWheel) {
  eng::Input in;
  InputEvent move;
  move.kind = InputEvent::Kind::PointerMove;
  move.pos = {0.1f, 0.1f};
  in.queue(move);
  // This frame only gives the next move a place to start from, {100, 200}. The second move ends at
  // {200, 200}, which makes 100 pixels in x and none in y.
  in.applyQueued(kScreen);
  move.pos = {0.2f, 0.1f};
  in.queue(move);
  InputEvent wheel;
  wheel.kind = InputEvent::Kind::Scroll;
  wheel.scroll = 2;
  in.queue(wheel);
  in.applyQueued(kScreen);
  EXPECT_FLOAT_EQ(in.axis("Mouse X"), 100 * eng::Input::kMouseAxisPerPixel);
  EXPECT_FLOAT_EQ(in.axis("Mouse Y"), 0);
  EXPECT_FLOAT_EQ(in.axis("Mouse ScrollWheel"), 2 * eng::Input::kScrollAxisPerNotch);
  // An axis holds the change of one frame, so with no new wheel event it reads 0 again instead of
  // keeping the last notches.
  in.applyQueued(kScreen);
  EXPECT_FLOAT_EQ(in.axis("Mouse ScrollWheel"), 0);
  // An unknown axis name reads as 0 and is no failure.
  EXPECT_FLOAT_EQ(in.axis("No Such Axis"), 0);
}

}  // namespace

// Every finger and the mouse are pointers of their own; the first finger's drive of the primary
// button is not a second pointer.
TEST(Input, EachFingerAndTheMouseArePointersOfTheirOwn) {
  eng::Input in;
  in.queue(touches({{0, TouchPhase::Began, {0.1f, 0.1f}, {}}}));
  in.applyQueued(kScreen);
  // Finger 0 only moves, which makes no pointer event; the single event expected below is finger 1
  // going down.
  in.queue(touches({{0, TouchPhase::Moved, {0.2f, 0.1f}, {}}, {1, TouchPhase::Began, {0.9f, 0.9f}, {}}}));
  in.applyQueued(kScreen);
  ASSERT_EQ(in.pointerEvents().size(), 1u);
  EXPECT_EQ(in.pointerEvents()[0].id, 1);
  EXPECT_TRUE(in.pointerEvents()[0].down);
  // Filled in by pointerHeld. For finger 0 it is the place after the move, {0.2 * 1000, 0.1 *
  // 2000}, and not where the finger began.
  eng::Vec2 at;
  EXPECT_TRUE(in.pointerHeld(0, at));
  EXPECT_EQ(at, (eng::Vec2{200, 200}));
  EXPECT_FALSE(in.pointerHeld(eng::Input::kMousePointer, at)) << "the first finger drives the button, not the mouse";
  // The release has a place of its own, {300, 200}, which differs from the last move, so the event
  // must carry the position of the Ended touch. The stationary finger adds no event.
  in.queue(touches({{0, TouchPhase::Ended, {0.3f, 0.1f}, {}}, {1, TouchPhase::Stationary, {0.9f, 0.9f}, {}}}));
  in.applyQueued(kScreen);
  ASSERT_EQ(in.pointerEvents().size(), 1u);
  EXPECT_EQ(in.pointerEvents()[0].id, 0);
  EXPECT_FALSE(in.pointerEvents()[0].down);
  EXPECT_EQ(in.pointerEvents()[0].position, (eng::Vec2{300, 200}));

  // A new Input, so that no finger still held above can drive the button here.
  eng::Input mouse;
  InputEvent down;
  down.kind = InputEvent::Kind::PointerDown;
  down.pos = {0.5f, 0.5f};
  InputEvent up;
  up.kind = InputEvent::Kind::PointerUp;
  mouse.queue(down);
  mouse.queue(up);
  // Both edges are applied in one call. The events keep the order of the queue, so a reader that
  // walks the list sees the press first even though the button is already up again.
  mouse.applyQueued(kScreen);
  ASSERT_EQ(mouse.pointerEvents().size(), 2u) << "a tap within one frame still goes down before it comes up";
  EXPECT_EQ(mouse.pointerEvents()[0].id, eng::Input::kMousePointer);
  EXPECT_TRUE(mouse.pointerEvents()[0].down);
  EXPECT_FALSE(mouse.pointerEvents()[1].down);
}
