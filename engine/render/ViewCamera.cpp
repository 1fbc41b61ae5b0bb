/*
 * Turns a camera's fields and its object's placement into a CameraLens and does the view
 * mathematics on that value. The camera's conversions go through lens(), where the viewport,
 * target size and minAspect are combined, so they agree with each other. A lens is a snapshot and
 * does not follow later changes to the camera.
 */
#include "engine/render/ViewCamera.h"

#include <cmath>
#include <numbers>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"

namespace eng {
namespace {
// Half the angle in radians is degrees * pi / 360. For 60 degrees this gives tan 30, about 0.577:
// half the view's height at depth 1.
float tanHalf(float fovDegrees) { return std::tan(fovDegrees * std::numbers::pi_v<float> / 360.0f); }
}  // namespace

Mat4 CameraLens::worldToCamera() const { return Mat4::trs(position, rotation, Vec3::one()).inverse(); }

Mat4 CameraLens::projection() const {
  return orthographic ? Mat4::orthographic(orthographicSize, aspect(), nearClip, farClip)
                      : Mat4::perspective(fieldOfView, aspect(), nearClip, farClip);
}

Vec3 CameraLens::viewportToWorld(Vec3 v) const {
  float nx = v.x * 2 - 1, ny = v.y * 2 - 1, d = v.z;
  // nx and ny run from -1 to 1, with 0 in the middle. In perspective the offset grows with depth:
  // at 60 degrees and depth 10 the top edge is about 5.77 units up.
  Vec3 local = orthographic ? Vec3{nx * orthographicSize * aspect(), ny * orthographicSize, d}
                            : Vec3{nx * d * tanHalf(fieldOfView) * aspect(), ny * d * tanHalf(fieldOfView), d};
  return position + rotation * local;
}

Vec3 CameraLens::worldToViewport(Vec3 p) const {
  Vec3 local = rotation.inverse() * (p - position);
  float hx, hy;  // half the view's width and height at this depth
  if (orthographic) {
    hy = orthographicSize;
  } else {
    // Behind the camera z is negative and so are hy and hx, which mirrors x and y; callers must
    // check the returned z before using them.
    hy = local.z * tanHalf(fieldOfView);
  }
  hx = hy * aspect();
  return {(local.x / hx) * 0.5f + 0.5f, (local.y / hy) * 0.5f + 0.5f, local.z};
}

Ray CameraLens::viewportPointToRay(Vec2 v) const {
  Vec3 onNear = viewportToWorld({v.x, v.y, nearClip});
  if (orthographic) return Ray(onNear, rotation * Vec3::forward());
  return Ray(onNear, onNear - position);
}

std::array<Plane, 6> CameraLens::planes() const {
  Mat4 m = viewProjection();
  auto row = [&](int r) { return Vec4{m.at(r, 0), m.at(r, 1), m.at(r, 2), m.at(r, 3)}; };
  Vec4 w = row(3);
  auto make = [&](Vec4 r, float sign) {
    Vec3 n{w.x + sign * r.x, w.y + sign * r.y, w.z + sign * r.z};
    float d = w.w + sign * r.w;
    float len = n.length();
    return len > 0 ? Plane(n / len, d / len) : Plane(n, d);
  };
  // A point is inside when -w <= x <= w, and likewise for y and z, so each plane is row 3 plus or
  // minus another row. Taking the near plane this way needs a projection whose clip depth runs
  // from -w to w.
  return {make(row(0), 1), make(row(0), -1), make(row(1), 1), make(row(1), -1), make(row(2), 1), make(row(2), -1)};
}

std::array<Plane, 6> ViewCamera::planes() const {
  const CameraLens now = lens();
  // The whole lens is compared, so moving the object or resizing the screen refreshes the planes
  // without any notice being sent.
  if (!planesLens_ || !(*planesLens_ == now)) {
    planes_ = now.planes();
    planesLens_ = now;
  }
  return planes_;
}

void ViewCamera::activeChanged(bool active) {
  if (auto* rs = scene().system<RenderSystem>()) rs->track(*this, active);
}

// A setting added to the class must be added here by hand, or copies will lack it.
void ViewCamera::copySettings(const ViewCamera& o) {
  orthographic = o.orthographic;
  fieldOfView = o.fieldOfView;
  minAspect = o.minAspect;
  orthographicSize = o.orthographicSize;
  nearClip = o.nearClip;
  farClip = o.farClip;
  viewport = o.viewport;
  cullingMask = o.cullingMask;
  clear = o.clear;
  background = o.background;
  depth = o.depth;
  targetImage = o.targetImage;
  overInterface = o.overInterface;
}

Vec2 ViewCamera::screenSize() const { return object().scene().world().screenSize(); }

CameraLens ViewCamera::lens() const { return lens(screenSize()); }

CameraLens ViewCamera::lens(Vec2 target) const {
  CameraLens l;
  l.orthographic = orthographic;
  l.fieldOfView = fieldOfView;
  l.orthographicSize = orthographicSize;
  l.nearClip = nearClip;
  l.farClip = farClip;
  l.pixelRect = {viewport.x * target.x, viewport.y * target.y, viewport.w * target.x, viewport.h * target.y};
  // Needs pixelRect set first, as aspect() reads it. With minAspect 0.5625 and aspect 0.45, widen
  // is 1.25: size 5 becomes 6.25 and the half width stays 2.8125. The field of view is widened
  // through its tangent, since width follows the tangent and not the angle; 60 becomes about 71.6
  // degrees.
  if (const float aspect = l.aspect(); minAspect > 0 && aspect > 0 && aspect < minAspect) {
    const float widen = minAspect / aspect;
    l.orthographicSize = orthographicSize * widen;
    l.fieldOfView = std::atan(tanHalf(fieldOfView) * widen) * 360.0f / std::numbers::pi_v<float>;
  }
  const Placement& p = object().placement();
  l.position = p.position();
  l.rotation = p.rotation();
  return l;
}

bool ViewCamera::render(std::string_view replacementShader) {
  auto* rs = object().scene().system<RenderSystem>();
  Graphics* g = rs ? rs->graphics() : nullptr;
  if (!g) return false;
  g->render(*this, replacementShader);
  return true;
}

ViewCamera* mainCamera(const Scene& scene) {
  auto* rs = scene.system<RenderSystem>();
  if (!rs) return nullptr;
  ViewCamera* any = nullptr;
  for (ViewCamera* c : rs->cameras()) {
    if (!c->enabled) continue;
    if (c->object().compareTag("MainCamera")) return c;
    // Remembers the first enabled camera in activation order, while the search goes on for a
    // tagged one.
    if (!any) any = c;
  }
  return any;
}

}  // namespace eng
