#pragma once
// ViewCamera: what a camera sees and how it is drawn. Perspective (vertical field of view) or
// orthographic (half height), kept wide enough on a narrow screen (minAspect); near and far planes; a viewport rect in normalised screen
// coordinates (a minimap takes a corner); a culling mask of layers; a clear colour, or depth
// only, or nothing; a depth that orders cameras (lower first); and a render target (the name of
// an image; empty for the screen). A camera `overInterface` draws after the interface, over it:
// with clear "nothing" it draws on the picture and the depth the cameras before it left, so what it
// shows is hidden by the world as usual but never by a caption or a button.
//
// Screen coordinates are pixels of the runtime's screen, origin bottom-left; viewport
// coordinates are 0..1 across the camera's viewport rect. The camera looks along its +z with +y
// up (left-handed). Depths are distances along the view axis.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Part.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"

namespace eng {

class Scene;

enum class CameraClear { Color, DepthOnly, Nothing };

// A camera's view for a target of a given size: the matrices and every conversion.
struct CameraLens {
  bool orthographic = false;
  float fieldOfView = 60;
  float orthographicSize = 5;
  float nearClip = 0.3f;
  float farClip = 1000;
  Rect pixelRect{0, 0, 1080, 1920};  // where the viewport lies on the target, in pixels
  Vec3 position;
  Quat rotation;

  float aspect() const { return pixelRect.h > 0 ? pixelRect.w / pixelRect.h : 1.0f; }
  Mat4 worldToCamera() const;
  Mat4 projection() const;
  Mat4 viewProjection() const { return projection() * worldToCamera(); }

  Vec3 viewportToScreen(Vec3 v) const { return {pixelRect.x + v.x * pixelRect.w, pixelRect.y + v.y * pixelRect.h, v.z}; }
  Vec3 screenToViewport(Vec3 s) const { return {(s.x - pixelRect.x) / pixelRect.w, (s.y - pixelRect.y) / pixelRect.h, s.z}; }
  Vec3 viewportToWorld(Vec3 v) const;
  Vec3 worldToViewport(Vec3 p) const;
  Vec3 screenToWorld(Vec3 s) const { return viewportToWorld(screenToViewport(s)); }
  Vec3 worldToScreen(Vec3 p) const { return viewportToScreen(worldToViewport(p)); }
  Ray viewportPointToRay(Vec2 v) const;
  Ray screenPointToRay(Vec2 s) const {
    Vec3 v = screenToViewport({s.x, s.y, 0});
    return viewportPointToRay({v.x, v.y});
  }
  // The view volume's planes: left, right, bottom, top, near, far; normals point inwards.
  std::array<Plane, 6> planes() const;

  bool operator==(const CameraLens&) const = default;
};

class ViewCamera : public Part {
 public:
  static constexpr const char* kTypeName = "ViewCamera";
  using Part::Part;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override { return clonePart(*this, to); }
  void activeChanged(bool active) override;
  void removed() override { activeChanged(false); }

  bool enabled = true;
  bool orthographic = false;
  float fieldOfView = 60;      // vertical, degrees
  float orthographicSize = 5;  // half the view's height in world units
  // The narrowest viewport (width / height) that shows the view as set. A narrower one (a tall
  // phone) keeps the width the view has at this shape and shows more above and below: the field
  // of view (or the orthographic size) widens. 0: the view keeps its height on every shape.
  float minAspect = 0;
  float nearClip = 0.3f;
  float farClip = 1000;
  Rect viewport{0, 0, 1, 1};
  std::uint32_t cullingMask = 0xFFFFFFFFu;
  CameraClear clear = CameraClear::Color;
  ColorRGBA background{0.19f, 0.30f, 0.47f, 1};
  float depth = 0;
  std::string targetImage;
  bool overInterface = false;

  bool drawsLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u); }
  // Takes every setting of another camera (not its placement, nor whether it is enabled).
  void copySettings(const ViewCamera& other);

  // The lens for the runtime's screen, or for a target of the given size.
  CameraLens lens() const;
  CameraLens lens(Vec2 targetSize) const;
  Vec2 screenSize() const;
  Rect pixelRect() const { return lens().pixelRect; }
  float aspect() const { return lens().aspect(); }

  Vec3 screenToWorld(float x, float y, float depth) const { return lens().screenToWorld({x, y, depth}); }
  Vec3 screenToWorld(Vec3 screen) const { return lens().screenToWorld(screen); }
  // Screen pixels of a world point, with its depth along the view axis as z.
  Vec3 worldToScreen(Vec3 world) const { return lens().worldToScreen(world); }
  Vec3 worldToViewport(Vec3 world) const { return lens().worldToViewport(world); }
  Vec3 viewportToWorld(Vec3 viewport) const { return lens().viewportToWorld(viewport); }
  Ray screenPointToRay(Vec2 screen) const { return lens().screenPointToRay(screen); }
  Ray viewportPointToRay(Vec2 viewport) const { return lens().viewportPointToRay(viewport); }
  // Worked out again only when the lens changed (every walker's arrow asks each frame).
  std::array<Plane, 6> planes() const;

  // Renders this camera once now (inside postRender), with a replacement shader if given.
  // False when nothing draws (headless runs).
  bool render(std::string_view replacementShader = {});

 private:
  mutable std::optional<CameraLens> planesLens_;  // the lens planes_ belong to
  mutable std::array<Plane, 6> planes_{};
};

// The first active, enabled camera on an object tagged "MainCamera", else the first active,
// enabled camera; null if there is none.
ViewCamera* mainCamera(const Scene& scene);

}  // namespace eng
