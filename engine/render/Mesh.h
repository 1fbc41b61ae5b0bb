#pragma once
// Mesh: triangles with positions, normals and four texture-coordinate channels. The built-in
// shapes are low-poly and flat-shaded: the renderer lights each triangle by its own plane, so
// triangles share the vertices they have in common (a position with one texture coordinate), and
// a vertex's normal is the smoothed one. Channel 3 carries the smoothed normals too (the average
// of the distinct face normals at a position), along which outlines are extruded without gaps at
// the corners.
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

// At each vertex, the average of the distinct normals of the faces that meet at its position
// (positions closer than 1e-5 count as one), normalised; what outlines extrude along.
std::vector<Vec3> smoothedNormals(const Mesh& mesh);
// Stores smoothedNormals(mesh) in channel 3 and marks the mesh changed.
void storeSmoothedNormals(Mesh& mesh);
// Makes the triangles share the vertices they have in common (the same position and texture
// coordinate), each with the smoothed normal as its normal and in channel 3; marks it changed.
void shareVertices(Mesh& mesh);

// The built-in shapes, centred on the origin:
//   box       1 x 1 x 1
//   sphere    diameter 1 (a twice-subdivided icosahedron)
//   capsule   radius 0.5, height 2 along y
//   cylinder  radius 0.5, height 2 along y
//   cone      base radius 0.5 at y = -0.5, apex at y = 0.5
//   plane     10 x 10 in x and z, facing up
//   quad      1 x 1 in x and y, facing -z (towards a camera looking along +z)
// Each comes with smoothed normals in channel 3. The round ones come in three levels of detail for
// what is drawn small: 0 as above (a sphere of 320 triangles, the lathes of 12 segments), 1 (80;
// 8 segments) and 2 (20; 6 segments); the others have one.
const std::vector<std::string>& builtInMeshNames();
bool isBuiltInMesh(std::string_view name);
// How many levels of detail the shape has (1 for an unknown name).
int builtInMeshDetails(std::string_view name);
// The shape at a level of detail (clamped to those it has), or an empty mesh for an unknown name.
Mesh makeBuiltInMesh(std::string_view name, int detail = 0);

}  // namespace eng
