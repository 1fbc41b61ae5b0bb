#pragma once
// The window front end: an SDL2 window with OpenGL, the game's screen filling it (the screen
// takes the window's shape when it changes; letterboxed only while the two differ),
// window input, sound and screenshots, around the same frame step as the headless loop. The
// desktop runs its passes in a loop of its own (FrontEnd::runWindow); the browser calls one
// pass per animation frame.
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "app/FrameWork.h"
#include "app/Options.h"
#include "app/WindowAudio.h"
#include "app/WindowInput.h"
#include "engine/render/Letterbox.h"

namespace eng::gl {
class GlWindow;
class Renderer;
}  // namespace eng::gl

namespace app {

class FrontEnd;
struct Program;

class WindowLoop {
 public:
  // The window, its renderer and sound; null (and the reason on stderr) when there is no window.
  static std::unique_ptr<WindowLoop> open(FrontEnd& front, Program& program);
  ~WindowLoop();

  // Makes what the current scene shows as it starts ready to draw (the renderer's warm-up) for
  // about `budgetSeconds`: true once done. The desktop runs it to the end before the first frame,
  // the browser a step an animation frame; scenes loaded later are warmed so behind their loading
  // screens, and what a scene may show later is warmed in its first frames, a step each.
  bool warmUp(double budgetSeconds);
  // What a warm-up step behind a loading screen may take of a frame.
  static constexpr double kWarmUpBudget = 0.006;

  // One pass: window events, a frame, drawing, screenshots, sound. True once the run ends
  // (the window closed, or the front end stops), with `code` set.
  bool pass(int& code);
  // The next pass's frame time counts from now (after the browser held the frames back while
  // the page was hidden: that time is not played).
  void restartClock();
  // After the last pass: the dumps at exit, and a warning for each screenshot never taken.
  int finish(int code);

  // Where a point of the screen (0..1 from its bottom-left) lies in the window, in points from
  // its top-left, as the last pass laid the screen out.
  eng::Vec2 windowPoint(eng::Vec2 normalised) const { return input_.windowPoint(normalised); }
  // How long each frame took to make.
  FrameWork& frameWork() { return work_; }

 private:
  WindowLoop(FrontEnd& front, Program& program, std::unique_ptr<eng::gl::GlWindow> window,
             std::unique_ptr<eng::gl::Renderer> renderer);

  // The game's screen takes the window's shape (in the browser the canvas's pixels and the
  // page's safe area; on the desktop the window's shape once it is resized).
  void fitScreen(eng::Vec2 framebuffer, eng::Vec2 window);

  FrontEnd& front_;
  Program& program_;
  std::unique_ptr<eng::gl::GlWindow> window_;
  std::unique_ptr<eng::gl::Renderer> renderer_;
  WindowAudio audio_;
  WindowInput input_;
  std::vector<TimedName> shots_;
  std::size_t nextShot_ = 0;
  bool cursorShown_ = true;
#ifdef __EMSCRIPTEN__
  bool safeAreaRead_ = false;  // the page's safe area read once
  int safeAreaAge_ = 0;        // passes since it was read
#else
  std::optional<eng::Vec2> openedAt_;  // the framebuffer's size in the first pass
  float pixelScale_ = 1;               // screen pixels per framebuffer pixel then
#endif
  double frequency_ = 1;
  std::uint64_t last_ = 0;
  std::chrono::steady_clock::time_point due_;  // when the next frame starts, without vsync
  FrameWork work_;
};

}  // namespace app
