#include "platform/gl/GlWindow.h"

#include <SDL.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace eng::gl {

namespace {
std::string envText(const char* name) {
  const char* v = SDL_getenv(name);
  return v ? v : "";
}

// Why no window can open on the display the environment names.
std::runtime_error noDisplay(const std::string& x11, const std::string& wayland) {
  if (x11.empty() && wayland.empty())
    return std::runtime_error("no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)");
  const std::string which = !x11.empty() ? "DISPLAY=" + x11 : "WAYLAND_DISPLAY=" + wayland;
  return std::runtime_error("no display to open a window on: the display " + which + " refused the connection");
}

#ifndef __EMSCRIPTEN__
// Wayland's library reaches its display through XDG_RUNTIME_DIR (an absolute folder); without one
// it can only print a complaint of its own on the way to failing.
bool waylandReachable(const std::string& wayland) {
  const std::string runtime = envText("XDG_RUNTIME_DIR");
  std::error_code e;
  return (!wayland.empty() && wayland.front() == '/') ||
         (!runtime.empty() && runtime.front() == '/' && std::filesystem::is_directory(runtime, e));
}
#endif
}  // namespace

GlWindow::GlWindow(const Options& o) {
  const std::string asked = envText("SDL_VIDEODRIVER");
#ifndef __EMSCRIPTEN__
  // Said before SDL is asked, so the game's message is the first thing said: SDL's tries of the
  // video drivers let their libraries print first.
  const std::string x11 = envText("DISPLAY"), wayland = envText("WAYLAND_DISPLAY");
  if (asked.empty()) {
    if (x11.empty() && wayland.empty()) throw noDisplay(x11, wayland);
    // Over an empty SDL_VIDEODRIVER too, which a plain hint would give way to.
    if (!waylandReachable(wayland)) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
  }
#else
  const std::string x11, wayland;
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (asked.empty() && (!x11.empty() || !wayland.empty())) throw noDisplay(x11, wayland);
    throw std::runtime_error(std::string("no display: ") + SDL_GetError());
  }
  // With no display SDL falls back to drawing off-screen, as fast as it can and seen by nobody:
  // that is no window, unless someone asked for it by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
      SDL_strcasecmp(asked.c_str(), driver) != 0) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw noDisplay(x11, wayland);
  }
  // OpenGL 3.3 core on the desktop, OpenGL ES 3.0 (WebGL 2) in the browser.
#ifdef __EMSCRIPTEN__
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= o.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
  if (!window_) {
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open a window: " + why);
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("no OpenGL 3.3 core (or WebGL 2) context: " + why);
  }
  SDL_GL_MakeCurrent(window_, context_);
  vsync_ = o.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!o.vsync) SDL_GL_SetSwapInterval(0);
}

GlWindow::~GlWindow() {
  // The context goes before the window it was made for, and the video subsystem last.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 GlWindow::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

// On a high-DPI display this exceeds windowSize(): 540 points at a factor of 2 are 1080 pixels.
Vec2 GlWindow::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void GlWindow::swap() { SDL_GL_SwapWindow(window_); }

Vec2 GlWindow::usableDisplaySize() {
  SDL_Rect r;
  if (SDL_GetDisplayUsableBounds(0, &r) != 0) return {};
  return {static_cast<float>(r.w), static_cast<float>(r.h)};
}

}  // namespace eng::gl
