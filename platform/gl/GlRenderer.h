#pragma once
// The OpenGL 3.3 renderer. Each frame it draws the scene's enabled cameras in depth order into
// their targets (the screen's area of the framebuffer, or named images), each through the
// `postRender` hooks of the behaviours on the camera's object; then the UI on top. Objects are
// drawn instanced, one draw per mesh and material. Only the window front end makes one (and the
// window tests and benchmarks), with an OpenGL 3.3 context current.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/ui/UiRect.h"

namespace eng {
class Log;
class Scene;
}  // namespace eng

namespace eng::gl {

struct FrameTarget {
  int width = 540, height = 960;  // the framebuffer drawn on (the window's drawable)
  Rect screen{0, 0, 540, 960};    // where the game's screen lies on it, pixels from the bottom-left
};

struct FrameStats {
  int drawCalls = 0;  // of the cameras (the UI's are counted in uiDrawCalls)
  int uiDrawCalls = 0;
  int batches = 0;
  int cameras = 0;
  std::size_t objectsDrawn = 0;
  std::size_t objectsCulled = 0;
  int programsBuilt = 0;   // shaders compiled and linked while the frame was drawn
  int meshesUploaded = 0;  // meshes whose buffers the frame had to fill
};

class Renderer final : public Graphics {
 public:
  explicit Renderer(Log& log);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws one frame of the scene: cameras, postRender effects, canvases, drawGui labels.
  void drawFrame(Scene& scene, const FrameTarget& target);
  const FrameStats& stats() const;
  // Makes ready what drawing the scene will need, for `budgetSeconds` (at least one step): the
  // UI's fonts, the meshes of its renderers and templates, and every shader it may draw with,
  // built and drawn once with its render state; first what it shows as it starts (its active
  // renderers with the lights that are on), then what it may show later. True once the scope is
  // ready; calls for another scene start over for that one. (Drawing a scene that is not warm
  // builds what it needs as it goes.)
  enum class WarmUp { ToShow, Everything };
  bool warmUp(Scene& scene, double budgetSeconds, WarmUp scope = WarmUp::Everything);
  // Off: one draw per object instead of one per batch (the benchmarks' baseline).
  void setInstancing(bool on);
  // Waits until the GPU has drawn everything asked of it (benchmarks).
  void finish() const;
  // RGBA bytes of an area of the framebuffer (pixels from the bottom-left), rows from the top.
  std::vector<std::uint8_t> readPixels(const Rect& area) const;

  RenderImage& temporaryImage(int width, int height, bool depth) override;
  void releaseTemporary(RenderImage& image) override;
  RenderImage& image(std::string_view name) override;
  void copy(const RenderImage& source, RenderImage& destination, const Material* material, int pass) override;
  void render(ViewCamera& camera, std::string_view replacementShader) override;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng::gl
