#pragma once
// The UI layer of a frame: a Dear ImGui context with the DejaVu fonts, whose background draw
// list the UiPainter fills with the canvases and drawGui labels, drawn over the cameras' pictures,
// clipped to the game's screen. It draws ImGui's triangles itself, with the renderer's state
// set rather than read back: ImGui's own GL backend asks the GL for some twenty values a frame to
// restore them, and in a browser each such question waits for the GPU.
#include <memory>

#include "platform/gl/GlApi.h"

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

class Program;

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
  // fonts into their atlas, then the UI's shader, buffers and the atlas's texture (drawn once
  // into the framebuffer's bottom-left pixel, which the frame clears).
  void buildFonts();
  void createDeviceObjects();
  bool ready() const { return program_ != nullptr; }

 private:
  void render(int framebufferWidth, int framebufferHeight);

  ImGuiContext* context_ = nullptr;
  std::unique_ptr<UiFonts> fonts_;
  std::unique_ptr<UiPainter> painter_;
  std::unique_ptr<Program> program_;
  GLuint vao_ = 0, vertices_ = 0, indices_ = 0, atlas_ = 0;
  int drawCalls_ = 0;
};

}  // namespace eng::gl
