/*
 * Carries the drawn parts through cloning, activation and dumping, and handles their materials and
 * points. When a part turns active or inactive, activeChanged() passes it to the scene's
 * RenderSystem, which keeps its place in `listSlot`; clones therefore start unlisted. Materials
 * are matched by address, and point access is bounds-checked so that only setPointCount() changes
 * a line's length.
 */
#include "engine/render/RenderParts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderSystem.h"

namespace eng {

std::unique_ptr<Part> MeshRenderer::clone(SceneObject& to) const {
  auto p = clonePart(*this, to);
  // A copy carrying the original's slot would count as listed already: PartList::set would skip
  // adding it, and taking it out would overwrite the original's entry.
  static_cast<MeshRenderer&>(*p).listSlot = kNotListed;
  return p;
}

std::unique_ptr<Part> SeeThrough::clone(SceneObject& to) const { return clonePart(*this, to); }

const SeeThrough* seeThroughOf(const SceneObject& o) {
  // The walk starts at the object itself, so its own SeeThrough wins over an ancestor's.
  for (const Placement* p = &o.placement(); p; p = p->parent())
    if (const auto* s = p->object().part<SeeThrough>()) return s;
  return nullptr;
}

// The colour it is drawn in: its look's colour tinted by the renderer's.
void MeshRenderer::addToDump(nlohmann::ordered_json& entry) const {
  // White stands in for a missing look, leaving the tint unchanged; otherwise red 0.5 tinted by
  // 0.5 gives 0.25.
  const ColorRGBA base = material() ? material()->color("_Color") : ColorRGBA::white();
  entry["color"] = colorText({base.r * color.r, base.g * color.g, base.b * color.b, base.a * color.a});
}

void MeshRenderer::activeChanged(bool active) {
  if (auto* rs = scene().system<RenderSystem>()) rs->track(*this, active);
}

std::unique_ptr<Part> LinePath::clone(SceneObject& to) const {
  auto p = clonePart(*this, to);
  static_cast<LinePath&>(*p).listSlot = kNotListed;
  return p;
}

void LinePath::activeChanged(bool active) {
  if (auto* rs = scene().system<RenderSystem>()) rs->track(*this, active);
}

bool MeshRenderer::removeMaterial(const Material* m) {
  // Compares addresses, so an instance() of the material stays in the list.
  auto n = std::erase_if(materials, [&](const std::shared_ptr<Material>& p) { return p.get() == m; });
  return n > 0;
}

bool MeshRenderer::hasMaterial(const Material* m) const {
  return std::any_of(materials.begin(), materials.end(), [&](const std::shared_ptr<Material>& p) { return p.get() == m; });
}

void LinePath::setPointCount(int n) { points_.resize(static_cast<std::size_t>(std::max(n, 0))); }

Vec3 LinePath::point(int i) const { return i >= 0 && i < pointCount() ? points_[static_cast<std::size_t>(i)] : Vec3{}; }

void LinePath::setPoint(int i, Vec3 p) {
  if (i >= 0 && i < pointCount()) points_[static_cast<std::size_t>(i)] = p;
}

void LinePath::setPoints(std::span<const Vec3> points) {
  // Never lengthens the line: five points given to a line of three set three.
  std::size_t n = std::min(points.size(), points_.size());
  std::copy_n(points.begin(), n, points_.begin());
}

std::vector<Vec3> LinePath::worldPoints() const {
  if (worldSpace) return points_;
  std::vector<Vec3> out;
  out.reserve(points_.size());
  const Placement& pl = object().placement();
  for (Vec3 p : points_) out.push_back(pl.transformPoint(p));
  return out;
}

}  // namespace eng
