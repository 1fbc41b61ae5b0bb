#include "app/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>

#include "app/web/Browser.h"
#endif

#include "app/FrontEnd.h"
#include "app/Program.h"
#include "app/Screenshot.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Scene.h"
#include "game/state/Settings.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"

namespace app {
namespace {

// The window's size in points. On the desktop half the game's screen (540 x 960 for the default
// screen), smaller if the display cannot hold it; in the browser the page's canvas, which fills
// the viewport.
eng::Vec2 windowSizeFor(eng::Vec2 screen) {
#ifdef __EMSCRIPTEN__
  double w = 0, h = 0;
  if (emscripten_get_element_css_size("#canvas", &w, &h) == EMSCRIPTEN_RESULT_SUCCESS && w > 0 && h > 0)
    return {static_cast<float>(w), static_cast<float>(h)};
#endif
  eng::Vec2 size = screen * 0.5f;
  eng::Vec2 display = eng::gl::GlWindow::usableDisplaySize();
  if (display.x > 0 && display.y > 0) {
    float fit = std::min({1.0f, display.x * 0.95f / size.x, display.y * 0.9f / size.y});
    size = size * fit;
  }
  return {std::max(size.x, 160.0f), std::max(size.y, 160.0f)};
}

}  // namespace

std::unique_ptr<WindowLoop> WindowLoop::open(FrontEnd& front, Program& program) {
  try {
    eng::Vec2 size = windowSizeFor(program.runtime->screenSize());
    auto window = std::make_unique<eng::gl::GlWindow>(eng::gl::GlWindow::Options{
        "castledrop", static_cast<int>(size.x), static_cast<int>(size.y), true, true, true});
    auto renderer = std::make_unique<eng::gl::Renderer>(program.runtime->log());
    return std::unique_ptr<WindowLoop>(new WindowLoop(front, program, std::move(window), std::move(renderer)));
  } catch (const std::exception& e) {
    std::cerr << "castledrop: " << e.what() << "\n"
              << "  the game needs a display: start it from a desktop session, or run it without a window\n"
              << "  (--headless), or under a virtual display: xvfb-run -a ./play\n";
    return nullptr;
  }
}

WindowLoop::WindowLoop(FrontEnd& front, Program& program, std::unique_ptr<eng::gl::GlWindow> window,
                       std::unique_ptr<eng::gl::Renderer> renderer)
    : front_(front),
      program_(program),
      window_(std::move(window)),
      renderer_(std::move(renderer)),
      audio_(program.runtime->log(), program.options.mute),
      shots_(program.options.screenshots),
      frequency_(static_cast<double>(SDL_GetPerformanceFrequency())),
      last_(SDL_GetPerformanceCounter()),
      due_(std::chrono::steady_clock::now()) {
  std::stable_sort(shots_.begin(), shots_.end(), [](const TimedName& a, const TimedName& b) { return a.time < b.time; });
  // A loaded scene shows once what it starts with is warm; the rest follows in its first frames.
  program.runtime->sceneWarmUp = [this](eng::Scene& next) {
    return renderer_->warmUp(next, kWarmUpBudget, eng::gl::Renderer::WarmUp::ToShow);
  };
}

WindowLoop::~WindowLoop() { program_.runtime->sceneWarmUp = nullptr; }

bool WindowLoop::warmUp(double budgetSeconds) {
  eng::Scene* scene = program_.runtime->scene();
  if (scene && !renderer_->warmUp(*scene, budgetSeconds, eng::gl::Renderer::WarmUp::ToShow)) return false;
  // The first frame's time starts now, not when the window opened.
  last_ = SDL_GetPerformanceCounter();
  return true;
}

bool WindowLoop::pass(int& code) {
  eng::Runtime& rt = *program_.runtime;
  // The screen's place in the window, for input and drawing: the whole window, once the screen
  // has taken its shape.
  eng::Vec2 fb = window_->drawableSize(), win = window_->windowSize();
  fitScreen(fb, win);
  const eng::Vec2 screen = rt.screenSize();
  eng::Rect box = eng::letterbox(fb, screen);
  input_.setLayout(fb, box, {win.x > 0 ? fb.x / win.x : 1, win.y > 0 ? fb.y / win.y : 1});

  bool quit = false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) quit = true;
    input_.translate(e, rt.input());
    // Browsers start sound only after a gesture: a touch or click resumes it. A phone's browser
    // counts a touch as a gesture only as the finger lifts, so the lift asks again.
    if (e.type == SDL_FINGERDOWN || e.type == SDL_FINGERUP || e.type == SDL_MOUSEBUTTONDOWN ||
        e.type == SDL_MOUSEBUTTONUP || e.type == SDL_KEYDOWN)
      audio_.resume();
  }
  input_.flushTouches(rt.input());
  if (quit) {
    code = kExitOk;
    return true;
  }

  const std::uint64_t now = SDL_GetPerformanceCounter();
  const double measured = static_cast<double>(now - last_) / frequency_;
  const double dt = program_.options.fixedFrames ? 1.0 / program_.options.fps : measured;
  last_ = now;
  const double started = rt.clock().realTime();
  if (front_.step(dt, code)) return true;

  // The frame belongs to the scene it draws (the first frame of a scene is the one that switched to it).
  eng::Scene* scene = rt.scene();
  work_.beginFrame(scene, scene ? scene->name() : std::string(), started);
  if (scene) renderer_->drawFrame(*scene, {static_cast<int>(fb.x), static_cast<int>(fb.y), box});
  // What the scene may show later is warmed in its first frames, a step each, while no load
  // warms the next scene (a loading screen's frames are the loader's).
  if (scene && rt.loader().loadsInFlight() == 0) renderer_->warmUp(*scene, kWarmUpBudget);
  while (nextShot_ < shots_.size() && rt.clock().realTime() >= shots_[nextShot_].time - 1e-9) {
    const TimedName& shot = shots_[nextShot_++];
    if (!writePng(shot.name, static_cast<int>(box.w), static_cast<int>(box.h), renderer_->readPixels(box)))
      rt.log().warning("cannot write the screenshot " + shot.name);
  }
  if (scene) audio_.update(*scene, dt, game::soundOn(rt.prefs()) ? 1.0f : 0.0f);
  if (rt.input().cursorVisible != cursorShown_) {
    cursorShown_ = rt.input().cursorVisible;
    SDL_ShowCursor(cursorShown_ ? SDL_ENABLE : SDL_DISABLE);
  }
  window_->swap();
  // The frame's work: stepped, drawn and shown (the pause to keep to 60 frames a second left
  // out, a vsync's wait in).
  work_.endFrame(static_cast<float>(static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency_),
                 rt.clock().realTime(), rt.loader().loadsInFlight() > 0);
#ifndef __EMSCRIPTEN__
  // Without vsync, keep to 60 frames a second: each frame starts 1/60 s after the one before
  // (after a slow frame, at once). The browser paces its animation frames itself.
  if (!window_->vsync()) {
    due_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / 60));
    if (const auto t = std::chrono::steady_clock::now(); due_ > t) std::this_thread::sleep_until(due_);
    else due_ = t;
  }
#endif
  return false;
}

void WindowLoop::restartClock() { last_ = SDL_GetPerformanceCounter(); }

void WindowLoop::fitScreen(eng::Vec2 fb, eng::Vec2 win) {
  eng::Runtime& rt = *program_.runtime;
  if (fb.x < 1 || fb.y < 1) return;
#ifdef __EMSCRIPTEN__
  // The page: the screen is the canvas's pixels, and the page's safe area (CSS pixels) in them.
  // (The page's style is read twice a second and whenever the canvas changes shape: reading it
  // makes the browser work out its styles again.)
  const eng::Vec2 screen = fb;
  if (screen == rt.screenSize() && safeAreaRead_ && ++safeAreaAge_ < 30) return;
  safeAreaRead_ = true;
  safeAreaAge_ = 0;
  const float k = win.x > 0 ? fb.x / win.x : 1;
  const eng::Insets css = pageSafeArea();
  const eng::Insets safe{css.left * k, css.right * k, css.bottom * k, css.top * k};
  if (!(safe == rt.safeArea())) rt.setSafeArea(safe);
#else
  // The desktop: the screen asked for (--size) in the window it opened in, and once the window
  // is resized the window's shape, at the scale it opened at.
  if (!openedAt_) {
    openedAt_ = fb;
    pixelScale_ = rt.screenSize().x / fb.x;
  }
  if (fb == *openedAt_) return;
  const eng::Vec2 screen{std::max(16.0f, std::round(fb.x * pixelScale_)), std::max(16.0f, std::round(fb.y * pixelScale_))};
#endif
  if (!(screen == rt.screenSize())) rt.setScreenSize(screen);
}

int WindowLoop::finish(int code) {
  eng::Runtime& rt = *program_.runtime;
  work_.log(rt.log());
  front_.dumps().atExit(rt);
  for (; nextShot_ < shots_.size(); ++nextShot_)
    rt.log().warning("no screenshot " + shots_[nextShot_].name + ": the run ended before " +
                     std::to_string(shots_[nextShot_].time) + " s");
  return code;
}

int FrontEnd::runWindow() {
  auto loop = WindowLoop::open(*this, program_);
  if (!loop) return kExitBadArguments;
  while (!loop->warmUp(1.0)) {
  }
  int code = kExitOk;
  while (!loop->pass(code)) {
  }
  return loop->finish(code);
}

}  // namespace app
