#pragma once
// The UI layer of a frame: a Dear ImGui context with the DejaVu fonts, whose background draw
// list the UiPainter fills with the canvases and drawGui labels, drawn by ImGui's OpenGL 3
// backend over the cameras' pictures, clipped to the game's screen.
#include <memory>

#include "engine/ui/Gui.h"
#include "engine/ui/UiPainter.h"

struct ImGuiContext;

namespace eng {
class Log;
class Input;
class UiSystem;
class UiFonts;
class StringTable;
}  // namespace eng

namespace eng::gl {

class UiLayer {
 public:
  explicit UiLayer(Log& log);
  ~UiLayer();
  UiLayer(const UiLayer&) = delete;
  UiLayer& operator=(const UiLayer&) = delete;

  // Draws on the bound framebuffer of the given size; `clip` is the screen's area on it
  // (top-left origin) and `map` how the game's screen lies on it.
  void draw(const UiSystem* ui, const Input& input, const Gui& gui, const StringTable& strings, int framebufferWidth,
            int framebufferHeight, const ScreenMapping& map);
  int drawCalls() const { return drawCalls_; }

  // What the first draw would do otherwise, in two steps a warm-up may run apart: baking the
  // fonts into their atlas, then ImGui's shaders and the atlas's texture.
  void buildFonts();
  void createDeviceObjects();
  bool ready() const { return deviceReady_; }

 private:
  ImGuiContext* context_ = nullptr;
  std::unique_ptr<UiFonts> fonts_;
  std::unique_ptr<UiPainter> painter_;
  int drawCalls_ = 0;
  bool deviceReady_ = false;
};

}  // namespace eng::gl
