#pragma once
// The game's window: an SDL2 window with an OpenGL 3.3 core context (depth and stencil bits,
// high-DPI drawable, vsync when the display offers it). Hidden windows serve the window tests
// and benchmarks under a virtual display.
#include <string>

#include "engine/math/Vec3.h"

struct SDL_Window;

namespace eng::gl {

class GlWindow {
 public:
  struct Options {
    std::string title = "castledrop";
    int width = 540, height = 960;  // window size in points
    bool visible = true;
    bool resizable = true;
    bool vsync = true;
  };
  // Throws std::runtime_error with SDL's message when no window or context can be made.
  explicit GlWindow(const Options& options);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* sdl() const { return window_; }
  Vec2 windowSize() const;    // points
  Vec2 drawableSize() const;  // pixels
  bool vsync() const { return vsync_; }
  void swap();
  // Usable size of the display the window is on, in points (0 when unknown).
  static Vec2 usableDisplaySize();

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool vsync_ = false;
};

}  // namespace eng::gl
