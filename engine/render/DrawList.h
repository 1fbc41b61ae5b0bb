#pragma once
// What a camera draws in one frame, grouped for instanced drawing: one batch per mesh and
// material (and shader, when a replacement shader is in force), holding the placement matrix
// and tint of every object drawn with it. The cost of a frame therefore grows with meshes times
// materials, not with objects. Batches come in drawing order: by queue (opaque, transparent,
// outline mask, outline fill, see-through mask, see-through fill); opaque batches nearest first,
// each with its instances nearest first (by how far along the view each object reaches), so what
// stands in front hides what is behind it before the pixels behind are shaded (the ground,
// reaching far, comes late); the other queues by shader, then material, then mesh. A renderer
// under a SeeThrough is drawn twice more, in the see-through queues, with the render system's two
// see-through materials: the mask marks where it is in view, the fill (tinted by the SeeThrough's
// colour) draws where it is hidden and not marked.
#include <array>
#include <memory>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ViewCamera.h"

namespace eng {

class Scene;
class RenderSystem;
class LinePath;
class ParticleEffect;

// Drawing queues by shader: lower draws first.
enum RenderQueue : int {
  kQueueOpaque = 2000,
  kQueueTransparent = 3000,
  kQueueOutlineMask = 3100,
  kQueueOutlineFill = 3110,
  kQueueSeeThroughMask = 3200,
  kQueueSeeThroughFill = 3210
};
int shaderQueue(std::string_view shader);

struct InstanceData {
  std::array<float, 16> model;  // column-major placement matrix
  ColorRGBA tint;
};
static_assert(sizeof(InstanceData) == 80);

struct Batch {
  int queue = kQueueOpaque;
  std::string shader;
  const Material* material = nullptr;
  std::shared_ptr<Mesh> mesh;
  std::vector<InstanceData> instances;
  std::vector<float> depths;  // how far along the view each instance reaches
  float nearest = 0;          // the smallest of them (opaque batches)
};

struct DrawList {
  std::vector<Batch> batches;  // in drawing order
  std::vector<const LinePath*> lines;
  std::vector<const ParticleEffect*> particles;
  std::size_t objectsDrawn = 0;
  std::size_t objectsCulled = 0;
};

// How big a bounding sphere of this radius at `centre` shows through the lens: about its
// diameter in pixels of the lens's viewport (infinite around the camera).
float projectedSize(const CameraLens& lens, Vec3 centre, float radius);
// The level of detail (Mesh.h) a shape is drawn with at that size: full from kFullDetailPixels
// up, the middle one from kHalfDetailPixels, else the coarsest.
inline constexpr float kFullDetailPixels = 48;
inline constexpr float kHalfDetailPixels = 16;
int detailFor(float pixels);

// Collects what the camera sees: active objects on layers of `cullingMask` whose bounds meet
// the view volume, each round shape at the level of detail its size on the screen asks for. With
// a replacement shader every mesh is drawn with it (one batch per mesh and material, keeping the
// material's properties). Reuses `out`'s memory.
class DrawListBuilder {
 public:
  void build(Scene& scene, RenderSystem& render, const CameraLens& lens, std::uint32_t cullingMask,
             std::string_view replacementShader, DrawList& out);

 private:
  struct Key {
    const Material* material;
    const Mesh* mesh;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.material) * 31 + std::hash<const void*>()(k.mesh);
    }
  };
  // Orders an opaque batch's instances nearest first (reusing the builder's scratch memory).
  void sortNearestFirst(Batch& b);

  std::unordered_map<Key, std::size_t, KeyHash> index_;
  std::vector<std::pair<float, std::uint32_t>> order_;
  std::vector<InstanceData> sortedInstances_;
  std::vector<float> sortedDepths_;
};

}  // namespace eng
