#pragma once
// Graphics: the drawing services a behaviour may use while a frame is drawn (in `postRender`):
// temporary images, copying an image (through a material), and rendering a camera once, with a
// replacement shader if asked. Only the window front end has one (the GL backend); headless runs
// draw nothing and call no `postRender`.
#include <string_view>

namespace eng {

class Material;
class RenderImage;
class ViewCamera;

class Graphics {
 public:
  virtual ~Graphics() = default;

  // An image of its own until released; named "temporary <n>" so a camera can target it.
  virtual RenderImage& temporaryImage(int width, int height, bool depth) = 0;
  virtual void releaseTemporary(RenderImage& image) = 0;
  // A named image (a camera's render target), made at the screen's size on first use.
  virtual RenderImage& image(std::string_view name) = 0;
  // Copies source into destination; with a material its shader draws the copy, reading the
  // source as "_MainTex" and the material's properties ("pass" picks a pass of the shader).
  virtual void copy(const RenderImage& source, RenderImage& destination, const Material* material = nullptr,
                    int pass = 0) = 0;
  // Renders the camera now into its target; with a replacement shader every object is drawn
  // with that shader (and its own materials' properties).
  virtual void render(ViewCamera& camera, std::string_view replacementShader = {}) = 0;
};

}  // namespace eng
