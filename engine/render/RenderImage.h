#pragma once
// RenderImage: an image the renderer draws into or reads from: a camera's target, a temporary
// image of an image effect, the source and destination of `postRender`. Headless code sees only
// its name and size; the GL backend derives from it to hold the texture and framebuffer.
#include <string>

namespace eng {

class Graphics;

class RenderImage {
 public:
  RenderImage(Graphics& graphics, std::string name, int width, int height, bool depth)
      : graphics_(&graphics), name_(std::move(name)), width_(width), height_(height), depth_(depth) {}
  virtual ~RenderImage() = default;
  RenderImage(const RenderImage&) = delete;
  RenderImage& operator=(const RenderImage&) = delete;

  // The drawing services that made it (temporary images, copies, camera renders).
  Graphics& graphics() const { return *graphics_; }
  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool hasDepth() const { return depth_; }

 private:
  Graphics* graphics_;
  std::string name_;
  int width_, height_;
  bool depth_;
};

}  // namespace eng
