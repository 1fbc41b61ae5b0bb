#pragma once
// ViewportFrame: an interface element that a camera draws into. Each layout pass sets the
// camera's viewport to the element's rect on the screen, so a picture framed by the interface
// (a tile's turning piece, a minimap, the room above a menu) stays in its frame on every shape
// of screen, wherever the layout puts the frame.
#include "engine/core/Part.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace eng {

class ViewCamera;

class ViewportFrame : public Part {
 public:
  static constexpr const char* kTypeName = "ViewportFrame";
  using Part::Part;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override;
  void remap(const CloneMap& map) override;

  Ref<ViewCamera> camera;  // the camera that draws in the frame

  // The UI system, after laying the element out: the camera's viewport becomes its rect.
  void frame(Vec2 screen) const;
};

}  // namespace eng
