// The window front end: an SDL2 window with OpenGL, the game's screen letterboxed into it,
// window input, sound and screenshots, around the same frame step as the headless loop.
#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <thread>

#include "app/FrontEnd.h"
#include "app/Program.h"
#include "app/Screenshot.h"
#include "app/WindowAudio.h"
#include "app/WindowInput.h"
#include "engine/core/Scene.h"
#include "engine/render/Letterbox.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"

namespace app {
namespace {

// The window's size in points: half the game's screen (540 x 960 for the default screen),
// smaller if the display cannot hold it.
eng::Vec2 windowSizeFor(eng::Vec2 screen) {
  eng::Vec2 size = screen * 0.5f;
  eng::Vec2 display = eng::gl::GlWindow::usableDisplaySize();
  if (display.x > 0 && display.y > 0) {
    // The smallest factor wins, and 1 stops the window from growing. On a 1366 x 768 display, 540
    // x 960 gets min(1, 2.40, 0.72) and becomes about 389 x 691.
    float fit = std::min({1.0f, display.x * 0.95f / size.x, display.y * 0.9f / size.y});
    size = size * fit;
  }
  // The floor comes last, so it holds even where the display asked for less.
  return {std::max(size.x, 160.0f), std::max(size.y, 160.0f)};
}

}  // namespace

// Needs a runtime with its scene loaded. Each turn passes on the window's events, steps the game,
// draws, takes the screenshots that are due, mixes sound and swaps, until the window is closed or
// step ends the run.
int FrontEnd::runWindow() {
  eng::Runtime& rt = *program_.runtime;
  const Options& o = program_.options;
  const eng::Vec2 screen = rt.screenSize();

  // Declared before the renderer so that it is destroyed after it.
  std::unique_ptr<eng::gl::GlWindow> window;
  std::unique_ptr<eng::gl::Renderer> renderer;
  try {
    eng::Vec2 size = windowSizeFor(screen);
    window = std::make_unique<eng::gl::GlWindow>(eng::gl::GlWindow::Options{
        "castledrop", static_cast<int>(size.x), static_cast<int>(size.y), true, true, true});
    renderer = std::make_unique<eng::gl::Renderer>(rt.log());
  } catch (const std::exception& e) {
    std::cerr << "castledrop: " << e.what() << "\n"
              << "  the game needs a display: start it from a desktop session, or run it without a window\n"
              << "  (--headless), or under a virtual display: xvfb-run -a ./play\n";
    return kExitBadArguments;
  }
  WindowAudio audio(rt.log(), o.mute);
  WindowInput windowInput;

  std::vector<TimedName> shots = o.screenshots;
  // The loop looks only at the next shot, so they must be in time order; shots with equal times
  // keep the order they were given in.
  std::stable_sort(shots.begin(), shots.end(), [](const TimedName& a, const TimedName& b) { return a.time < b.time; });
  std::size_t nextShot = 0;
  bool cursorShown = true;

  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  int code = kExitOk;
  for (;;) {
    // The screen's place in the window, for input and drawing.
    eng::Vec2 fb = window->drawableSize(), win = window->windowSize();
    eng::Rect box = eng::letterbox(fb, screen);
    // The last argument is pixels per point: a window 540 points wide with 1080 pixels gives 2. A
    // zero size falls back to 1 instead of dividing by zero.
    windowInput.setLayout(fb, box, {win.x > 0 ? fb.x / win.x : 1, win.y > 0 ? fb.y / win.y : 1});

    bool quit = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      // The queue is still drained after a quit, but the loop then ends before another step.
      if (e.type == SDL_QUIT) quit = true;
      windowInput.translate(e, rt.input());
    }
    windowInput.flushTouches(rt.input());
    if (quit) break;

    Uint64 now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - last) / frequency;
    // Taken from now, not from a fresh reading, so no time is lost between one frame's dt and the
    // next.
    last = now;
    if (step(dt, code)) break;

    eng::Scene* scene = rt.scene();
    if (scene) renderer->drawFrame(*scene, {static_cast<int>(fb.x), static_cast<int>(fb.y), box});
    // A loop, since one long frame can pass several shot times; those shots all show the same
    // picture. It runs before the swap because OpenGL leaves the back buffer undefined afterwards.
    while (nextShot < shots.size() && rt.clock().realTime() >= shots[nextShot].time - 1e-9) {
      const TimedName& shot = shots[nextShot++];
      if (!writePng(shot.name, static_cast<int>(box.w), static_cast<int>(box.h), renderer->readPixels(box)))
        rt.log().warning("cannot write the screenshot " + shot.name);
    }
    if (scene) audio.update(*scene, dt);
    // SDL is called only when the game's wish changes, not every frame.
    if (rt.input().cursorVisible != cursorShown) {
      cursorShown = rt.input().cursorVisible;
      SDL_ShowCursor(cursorShown ? SDL_ENABLE : SDL_DISABLE);
    }
    window->swap();
    // Without vsync, keep to about 60 frames a second.
    if (!window->vsync()) {
      // Measured from the start of the step: after 0.010 s of work it sleeps about 0.0067 s.
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
      if (spent < 1.0 / 60) std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / 60 - spent));
    }
  }
  dumps_.atExit(rt);
  // Sorted order means everything from nextShot on was never reached, so each gets a warning
  // instead of silently missing.
  for (; nextShot < shots.size(); ++nextShot)
    rt.log().warning("no screenshot " + shots[nextShot].name + ": the run ended before " +
                     std::to_string(shots[nextShot].time) + " s");
  return code;
}

}  // namespace app
