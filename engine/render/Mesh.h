#pragma once
// Mesh: triangles with positions, normals and four texture-coordinate channels. The built-in
// shapes are low-poly and flat-shaded: every triangle has vertices of its own, so its normals are
// the face's normal. Channel 3 carries smoothed normals (the average normal of all vertices at a
// position), along which outlines are extruded without gaps at the corners.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec3.h"

namespace eng {

struct Bounds {
  Vec3 min, max;
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 extents() const { return (max - min) * 0.5f; }
};

struct Mesh {
  static constexpr int kChannels = 4;
  static constexpr int kSmoothNormalChannel = 3;

  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  // Texture coordinates per channel (x, y used by images; channel 3 holds smoothed normals).
  std::array<std::vector<Vec3>, kChannels> uv;
  std::vector<std::uint32_t> indices;  // three per triangle, wound clockwise seen from the front

  std::size_t vertexCount() const { return positions.size(); }
  std::size_t triangleCount() const { return indices.size() / 3; }
  // The box around the positions (kept until the next markChanged()).
  Bounds bounds() const;

  // Bumped by markChanged() after an edit, so copies held elsewhere (GPU buffers) refresh.
  std::uint64_t version() const { return version_; }
  void markChanged() { ++version_; }

 private:
  std::uint64_t version_ = 1;
  mutable std::uint64_t boundsVersion_ = 0;
  mutable Bounds bounds_;
};

// The average normal of all vertices sharing each vertex's position (positions closer than
// 1e-5 count as one), normalised; what outlines extrude along.
std::vector<Vec3> smoothedNormals(const Mesh& mesh);
// Stores smoothedNormals(mesh) in channel 3 and marks the mesh changed.
void storeSmoothedNormals(Mesh& mesh);

// The built-in shapes, centred on the origin:
//   box       1 x 1 x 1
//   sphere    diameter 1 (a twice-subdivided icosahedron)
//   capsule   radius 0.5, height 2 along y
//   cylinder  radius 0.5, height 2 along y
//   cone      base radius 0.5 at y = -0.5, apex at y = 0.5
//   plane     10 x 10 in x and z, facing up
//   quad      1 x 1 in x and y, facing -z (towards a camera looking along +z)
// Each comes with smoothed normals in channel 3.
const std::vector<std::string>& builtInMeshNames();
bool isBuiltInMesh(std::string_view name);
// The shape, or an empty mesh for an unknown name.
Mesh makeBuiltInMesh(std::string_view name);

}  // namespace eng
