#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/Scene.h"
#include "engine/media/MediaSystem.h"
#include "engine/media/ParticleEffect.h"
#include "engine/render/RenderParts.h"
#include "engine/render/RenderSystem.h"

namespace eng {

int shaderQueue(std::string_view shader) {
  if (shader == "Transparent") return kQueueTransparent;
  if (shader == "OutlineMask") return kQueueOutlineMask;
  if (shader == "OutlineFill") return kQueueOutlineFill;
  if (shader == kSeeThroughMaskShader) return kQueueSeeThroughMask;
  if (shader == kSeeThroughFillShader) return kQueueSeeThroughFill;
  return kQueueOpaque;
}

// Gives the sphere's approximate diameter in pixels. With a 90 degree field of view, radius 1 at
// depth 10 in a 1000 pixel high view gives 1 / (10 * 1) * 1000 = 100.
float projectedSize(const CameraLens& lens, Vec3 centre, float radius) {
  const float height = lens.pixelRect.h;
  if (lens.orthographic) return radius / std::max(lens.orthographicSize, 1e-6f) * height;
  const float depth = dot(centre - lens.position, lens.rotation * Vec3::forward());
  if (depth <= radius) return std::numeric_limits<float>::infinity();  // around the camera
  const float tanHalf = std::tan(lens.fieldOfView * std::numbers::pi_v<float> / 360.0f);
  return radius / (depth * tanHalf) * height;
}

int detailFor(float pixels) { return pixels >= kFullDetailPixels ? 0 : pixels >= kHalfDetailPixels ? 1 : 2; }

void DrawListBuilder::sortNearestFirst(Batch& b) {
  const std::size_t n = b.instances.size();
  if (n < 2 || std::is_sorted(b.depths.begin(), b.depths.end())) return;
  // Sorted by (depth, place) held side by side, then gathered into the scratch lists, which the
  // batch takes in a swap (its old lists are the next batch's scratch).
  order_.resize(n);
  for (std::size_t i = 0; i < n; ++i) order_[i] = {b.depths[i], static_cast<std::uint32_t>(i)};
  std::sort(order_.begin(), order_.end());
  sortedInstances_.resize(n);
  sortedDepths_.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    sortedInstances_[i] = b.instances[order_[i].second];
    sortedDepths_[i] = order_[i].first;
  }
  b.instances.swap(sortedInstances_);
  b.depths.swap(sortedDepths_);
}

void DrawListBuilder::build(Scene& scene, RenderSystem& render, const CameraLens& lens, std::uint32_t mask,
                            std::string_view replacement, DrawList& out) {
  for (Batch& b : out.batches) {
    b.instances.clear();
    b.depths.clear();
  }
  out.lines.clear();
  out.particles.clear();
  out.objectsDrawn = out.objectsCulled = 0;
  const auto planes = lens.planes();
  const Vec3 viewAxis = lens.rotation * Vec3::forward();
  const Material* fallback = render.defaultMaterial().get();

  // Batches of earlier frames keep their slots (and their memory) while their key is still in use.
  auto batchFor = [&](const Material* m, const std::shared_ptr<Mesh>& mesh) -> Batch& {
    Key k{m, mesh.get()};
    auto it = index_.find(k);
    if (it != index_.end() && it->second < out.batches.size()) {
      Batch& b = out.batches[it->second];
      if (b.material == m && b.mesh == mesh) {
        b.shader = replacement.empty() ? m->shader() : std::string(replacement);
        b.queue = shaderQueue(b.shader);
        return b;
      }
    }
    index_[k] = out.batches.size();
    Batch& b = out.batches.emplace_back();
    b.material = m;
    b.mesh = mesh;
    b.shader = replacement.empty() ? m->shader() : std::string(replacement);
    b.queue = shaderQueue(b.shader);
    return b;
  };

  for (MeshRenderer* r : render.renderers()) {
    SceneObject& o = r->object();
    if (!r->visible || !((mask >> (o.layer() & 31)) & 1u)) continue;
    auto mesh = render.mesh(r->mesh);
    if (!mesh || mesh->indices.empty()) continue;
    Mat4 model = o.placement().localToWorld();
    // Cull by the bounding sphere.
    Bounds bounds = mesh->bounds();
    Vec3 centre = model.transformPoint(bounds.center());
    Vec3 s = o.placement().lossyScale();
    float radius = bounds.extents().length() * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    if (std::any_of(planes.begin(), planes.end(), [&](const Plane& p) { return p.signedDistance(centre) < -radius; })) {
      ++out.objectsCulled;
      continue;
    }
    ++out.objectsDrawn;
    // What shows small is drawn with fewer triangles (the same shape within a pixel or two).
    if (const int detail = detailFor(projectedSize(lens, centre, radius)); detail > 0) mesh = render.mesh(r->mesh, detail);
    std::size_t n = replacement.empty() ? std::max<std::size_t>(r->materials.size(), 1) : 1;
    // How far along the view the object reaches: the ground, reaching far away, comes after
    // what stands on it, though its centre may be near.
    const float depth = dot(centre - lens.position, viewAxis) + radius;
    auto add = [&](const Material* m, ColorRGBA tint) {
      Batch& b = batchFor(m, mesh);
      b.instances.push_back({model.m, tint});
      b.depths.push_back(depth);
    };
    for (std::size_t i = 0; i < n; ++i) {
      // A replacement pass draws each object once, with its look's material.
      const Material* m = i < r->materials.size() && r->materials[i] ? r->materials[i].get() : fallback;
      add(m, i == 0 ? r->color : ColorRGBA::white());
    }
    if (!replacement.empty()) continue;
    if (const SeeThrough* see = seeThroughOf(o)) {
      add(render.seeThroughMask().get(), ColorRGBA::white());
      add(render.seeThroughFill().get(), see->color);
    }
  }
  if (replacement.empty()) {
    for (LinePath* l : render.lines())
      if (l->visible && l->pointCount() >= 2 && ((mask >> (l->object().layer() & 31)) & 1u)) out.lines.push_back(l);
    if (auto* media = scene.system<MediaSystem>())
      for (const auto& e : media->effects())
        if (const ParticleEffect* p = e.get(); p && p->isPlaying() && ((mask >> (p->object().layer() & 31)) & 1u))
          out.particles.push_back(p);
  }

  // Drop empty batches, forget their slots, and order the rest for drawing.
  std::erase_if(out.batches, [](const Batch& b) { return b.instances.empty(); });
  for (Batch& b : out.batches) {
    if (b.queue != kQueueOpaque) continue;
    sortNearestFirst(b);
    b.nearest = b.depths.front();
  }
  std::stable_sort(out.batches.begin(), out.batches.end(), [](const Batch& a, const Batch& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.queue == kQueueOpaque && a.nearest != b.nearest) return a.nearest < b.nearest;
    if (a.shader != b.shader) return a.shader < b.shader;
    if (a.material != b.material) return a.material < b.material;
    return a.mesh.get() < b.mesh.get();
  });
  index_.clear();
  for (std::size_t i = 0; i < out.batches.size(); ++i) index_[{out.batches[i].material, out.batches[i].mesh.get()}] = i;
}

}  // namespace eng
