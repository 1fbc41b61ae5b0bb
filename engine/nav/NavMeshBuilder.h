#pragma once
// Internal to engine/nav: the triangles a scene's navigation mesh is built from, and the Recast
// build that turns them into Detour's mesh data.
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class Scene;

// Scene settings "navigation": {...}; defaults suit human-sized walkers on a field some tens of
// metres across.
struct NavSettings {
  float agentRadius = 0.5f;  // m: how far the mesh keeps from walls and obstacles
  float agentHeight = 2.0f;  // m: the clearance a walker needs
  float maxClimb = 0.4f;     // m: the highest step a walker takes
  float maxSlope = 45.0f;    // degrees
  float cellSize = 0.25f;    // m: the voxel size across
  float cellHeight = 0.2f;   // m: the voxel size up
  // Reads the keys present; a misspelt key or a value out of its range throws ContentError.
  void read(const nlohmann::json& j, const std::string& file);
};

// The largest grid a mesh is built on (2048 × 2048 cells: half a kilometre square at the default
// cell size); a larger one would take minutes and gigabytes.
constexpr double kMaxNavCells = 2048.0 * 2048.0;

// World-space triangles: walkable ground and the obstacles that carve it.
struct NavInput {
  std::vector<float> vertices;          // x, y, z
  std::vector<int> triangles;           // three vertex indices each
  std::vector<unsigned char> walkable;  // per triangle: 1 ground (if flat enough), 0 obstacle
  std::size_t triangleCount() const { return walkable.size(); }
};

// The static, solid colliders of the active objects of the scene: those marked walkable are
// ground, the others obstacles (spheres and capsules by their boxes). Only reads the scene.
NavInput collectNavInput(const Scene& scene);

// Detour mesh data (allocated with dtAlloc, as Detour frees it).
struct NavMeshData {
  unsigned char* data = nullptr;
  int size = 0;
  NavMeshData() = default;
  NavMeshData(NavMeshData&& o) noexcept : data(o.data), size(o.size) { o.data = nullptr; }
  NavMeshData& operator=(NavMeshData&& o) noexcept;
  ~NavMeshData();
  unsigned char* release() {
    unsigned char* d = data;
    data = nullptr;
    return d;
  }
};

// Why the mesh cannot be built on a sane grid (ground that is not finite, more than kMaxNavCells
// cells, sizes in cells past what Recast holds); empty when it can.
std::string navGridProblem(const NavInput& input, const NavSettings& settings);

// Builds the mesh; on failure the data is empty and `whyNot` says why.
NavMeshData buildNavMesh(const NavInput& input, const NavSettings& settings, std::string& whyNot);

}  // namespace eng
