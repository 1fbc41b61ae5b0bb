/*
 * Generates the built-in shapes and holds the vertex tools they rely on. makeBuiltInMesh picks a
 * shape function, which feeds triangles to a FlatBuilder; its finish() runs shareVertices, which
 * asks smoothedNormals for the normals and then merges equal vertices. Both steps compare
 * positions through keyOf, so corners that differ only by float rounding still meet. Code that
 * edits a mesh's positions must call markChanged() afterwards, or bounds() keeps returning the old
 * box.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

namespace eng {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Adds triangles, turned so that their normals point outwards; finish() shares the vertices that
// triangles have in common (the same position and texture coordinate), so a shape's corners are
// shaded once each. The faces stay flat: the renderer lights each by its own plane.
class FlatBuilder {
 public:
  explicit FlatBuilder(std::string name) { mesh_.name = std::move(name); }

  // `outward` is any vector on the outer side of the triangle.
  void triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward, Vec3 ta = {}, Vec3 tb = {}, Vec3 tc = {}) {
    // The cross product gives the side the triangle faces; if that is against `outward`, swapping
    // two corners reverses the winding. The texture coordinates are swapped along with them so
    // that each stays with its corner.
    Vec3 n = cross(b - a, c - a);
    if (n.lengthSquared() < 1e-14f) return;  // degenerate (a pole of a lathe)
    if (dot(n, outward) < 0) {
      std::swap(b, c);
      std::swap(tb, tc);
    }
    // Every triangle gets three vertices of its own here; merging waits for finish().
    auto base = static_cast<std::uint32_t>(mesh_.positions.size());
    for (auto [p, t] : {std::pair{a, ta}, std::pair{b, tb}, std::pair{c, tc}}) {
      mesh_.positions.push_back(p);
      mesh_.uv[0].push_back(t);
    }
    mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2});
  }
  // A convex shape around the origin: outward is the direction from the origin.
  void convex(Vec3 a, Vec3 b, Vec3 c, Vec3 ta = {}, Vec3 tb = {}, Vec3 tc = {}) {
    // The centroid serves as the outward direction, which holds only while the origin lies inside
    // the shape.
    triangle(a, b, c, (a + b + c) * (1.0f / 3.0f), ta, tb, tc);
  }
  void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward) {
    // Two triangles along the diagonal a-c; the corners must be given in order around the edge,
    // and they take texture coordinates (0,0), (1,0), (1,1), (0,1).
    triangle(a, b, c, outward, {0, 0, 0}, {1, 0, 0}, {1, 1, 0});
    triangle(a, c, d, outward, {0, 0, 0}, {1, 1, 0}, {0, 1, 0});
  }

  // Moves the mesh out, so a builder is good for one shape.
  Mesh finish() {
    shareVertices(mesh_);
    return std::move(mesh_);
  }

 private:
  Mesh mesh_;
};

Mesh box() {
  FlatBuilder b("box");
  const float h = 0.5f;
  for (int axis = 0; axis < 3; ++axis)
    for (float s : {-1.0f, 1.0f}) {
      // Maps face coordinates u, v to the two axes after `axis`, wrapping round: for axis 1 (y), u
      // runs along z and v along x. The faces at s = -1 and s = 1 list their corners in the same
      // order, and triangle() turns the one that would face inwards.
      auto p = [&](float u, float v) {
        float c[3];
        c[axis] = s * h;
        c[(axis + 1) % 3] = u * h;
        c[(axis + 2) % 3] = v * h;
        return Vec3{c[0], c[1], c[2]};
      };
      float n[3] = {0, 0, 0};
      n[axis] = s;
      b.quad(p(-1, -1), p(1, -1), p(1, 1), p(-1, 1), {n[0], n[1], n[2]});
    }
  return b.finish();
}

Mesh sphere(int splits) {
  // An icosahedron, each face split in four `splits` times, pushed out to radius 0.5.
  const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
  std::vector<Vec3> v = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                         {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
  struct Tri {
    Vec3 a, b, c;
  };
  const int faces[20][3] = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                            {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                            {3, 8, 9},  {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
  std::vector<Tri> tris;
  for (auto& f : faces) tris.push_back({v[f[0]].normalized(), v[f[1]].normalized(), v[f[2]].normalized()});
  for (int level = 0; level < splits; ++level) {
    std::vector<Tri> next;
    for (const Tri& tr : tris) {
      // Edge midpoints lie inside the sphere, so each is pushed back to unit length before it is
      // used. Every level multiplies the triangles by four: 20, 80, 320.
      Vec3 ab = ((tr.a + tr.b) * 0.5f).normalized(), bc = ((tr.b + tr.c) * 0.5f).normalized(),
           ca = ((tr.c + tr.a) * 0.5f).normalized();
      next.push_back({tr.a, ab, ca});
      next.push_back({tr.b, bc, ab});
      next.push_back({tr.c, ca, bc});
      next.push_back({ab, bc, ca});
    }
    tris = std::move(next);
  }
  FlatBuilder b("sphere");
  auto tex = [](Vec3 p) {
    // Longitude and latitude mapped to 0..1. The clamp is there because rounding can leave y
    // slightly above 1, where asin gives NaN.
    return Vec3{0.5f + std::atan2(p.z, p.x) / (2 * kPi), 0.5f + std::asin(std::clamp(p.y, -1.0f, 1.0f)) / kPi, 0};
  };
  for (const Tri& tr : tris) b.convex(tr.a * 0.5f, tr.b * 0.5f, tr.c * 0.5f, tex(tr.a), tex(tr.b), tex(tr.c));
  return b.finish();
}

// A surface of revolution about y through the profile points (radius, height), bottom to top.
Mesh lathe(std::string name, const std::vector<std::pair<float, float>>& profile, int segments) {
  // The profile needs at least two points, since tex divides by their number less one, and the
  // solid must contain the origin for convex() to orient its faces.
  FlatBuilder b(std::move(name));
  auto at = [&](std::size_t i, int s) {
    // s = segments comes round to the same place as s = 0, and keyOf rounds away the tiny
    // difference. Their u stays 1 against 0, so the seam keeps separate vertices with the same
    // smoothed normal.
    float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
    auto [r, y] = profile[i];
    return Vec3{r * std::cos(a), y, r * std::sin(a)};
  };
  auto tex = [&](std::size_t i, int s) {
    return Vec3{static_cast<float>(s) / static_cast<float>(segments),
                static_cast<float>(i) / static_cast<float>(profile.size() - 1), 0};
  };
  for (std::size_t i = 0; i + 1 < profile.size(); ++i)
    for (int s = 0; s < segments; ++s) {
      // Where a profile point has radius 0, the band's quad shrinks to a triangle; its other half
      // has no area and triangle() drops it.
      b.convex(at(i, s), at(i, s + 1), at(i + 1, s + 1), tex(i, s), tex(i, s + 1), tex(i + 1, s + 1));
      b.convex(at(i, s), at(i + 1, s + 1), at(i + 1, s), tex(i, s), tex(i + 1, s + 1), tex(i + 1, s));
    }
  return b.finish();
}

Mesh capsule(int steps, int segments) {
  std::vector<std::pair<float, float>> profile;
  for (int i = 0; i <= steps; ++i) {  // lower half sphere, from the pole up to the equator
    float a = -kPi / 2 + kPi / 2 * static_cast<float>(i) / static_cast<float>(steps);
    profile.push_back({0.5f * std::cos(a), -0.5f + 0.5f * std::sin(a)});
  }
  // The equator appears twice in the profile, at y = -0.5 and y = 0.5, and the band between the
  // two is the straight wall.
  for (int i = 0; i <= steps; ++i) {  // upper half sphere
    float a = kPi / 2 * static_cast<float>(i) / static_cast<float>(steps);
    profile.push_back({0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  return lathe("capsule", profile, segments);
}

Mesh cylinder(int segments) { return lathe("cylinder", {{0, -1}, {0.5f, -1}, {0.5f, 1}, {0, 1}}, segments); }
Mesh cone(int segments) { return lathe("cone", {{0, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}, segments); }

Mesh plane() {
  FlatBuilder b("plane");
  const int cells = 10;
  for (int i = 0; i < cells; ++i)
    for (int j = 0; j < cells; ++j) {
      float x0 = -5.0f + static_cast<float>(i), z0 = -5.0f + static_cast<float>(j);
      b.quad({x0, 0, z0}, {x0 + 1, 0, z0}, {x0 + 1, 0, z0 + 1}, {x0, 0, z0 + 1}, Vec3::up());
    }
  return b.finish();
}

Mesh quad() {
  FlatBuilder b("quad");
  b.quad({-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
  return b.finish();
}
}  // namespace

Bounds Mesh::bounds() const {
  if (boundsVersion_ == version_) return bounds_;
  // Set before the empty check, so an empty mesh's default box is cached as well. boundsVersion_
  // starts at 0 and version_ at 1, so the first call computes.
  boundsVersion_ = version_;
  bounds_ = {};
  if (positions.empty()) return bounds_;
  Bounds& b = bounds_;
  b = {positions[0], positions[0]};
  for (Vec3 p : positions) {
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
  }
  return b;
}

namespace {
using Key = std::tuple<long long, long long, long long>;
// Rounds each coordinate to a whole number of 1e-5 steps: 0.5 and 0.500001 both give 50000.
Key keyOf(Vec3 p) { return Key{std::llround(p.x * 1e5), std::llround(p.y * 1e5), std::llround(p.z * 1e5)}; }
}  // namespace

std::vector<Vec3> smoothedNormals(const Mesh& mesh) {
  // The distinct normals of the faces met at each position: a corner counts each face once,
  // however many triangles of that face touch it.
  std::map<Key, std::vector<Vec3>> seen;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const Vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
               c = mesh.positions[mesh.indices[t + 2]];
    const Vec3 n = cross(b - a, c - a).normalized();
    for (Vec3 p : {a, b, c}) {
      auto& list = seen[keyOf(p)];
      // A dot product above 0.9999 means less than about one degree apart, taken as the same face.
      // At a box corner this leaves three normals, so the average points evenly along the diagonal
      // even where a face touches the corner with two triangles.
      if (std::none_of(list.begin(), list.end(), [&](Vec3 m) { return dot(m, n) > 0.9999f; })) list.push_back(n);
    }
  }
  std::vector<Vec3> out(mesh.positions.size());
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    auto it = seen.find(keyOf(mesh.positions[i]));
    // A vertex that no triangle uses keeps the default vector.
    if (it == seen.end()) continue;
    Vec3 sum;
    for (Vec3 n : it->second) sum += n;
    out[i] = sum.normalized();
  }
  return out;
}

// Touches channel 3 alone; `normals` and the vertex order stay as they were.
void storeSmoothedNormals(Mesh& mesh) {
  mesh.uv[Mesh::kSmoothNormalChannel] = smoothedNormals(mesh);
  mesh.markChanged();
}

void shareVertices(Mesh& mesh) {
  // Smoothed normals first, from the faces as they are.
  const std::vector<Vec3> smooth = smoothedNormals(mesh);
  std::map<std::pair<Key, Key>, std::uint32_t> kept;
  std::vector<std::uint32_t> to(mesh.positions.size());
  Mesh out;
  out.name = std::move(mesh.name);
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3 uv = i < mesh.uv[0].size() ? mesh.uv[0][i] : Vec3{};
    // The index offered is the next free slot, taken only if the pair is new; otherwise the
    // earlier vertex is reused. A quad's six corners become four vertices, while neighbouring
    // plane cells stay apart because their texture coordinates differ, giving 400 vertices for 100
    // cells.
    auto [it, fresh] = kept.try_emplace({keyOf(mesh.positions[i]), keyOf(uv)}, static_cast<std::uint32_t>(out.positions.size()));
    to[i] = it->second;
    if (!fresh) continue;
    out.positions.push_back(mesh.positions[i]);
    out.normals.push_back(smooth[i]);
    out.uv[0].push_back(uv);
    out.uv[Mesh::kSmoothNormalChannel].push_back(smooth[i]);
  }
  // Channels 1 and 2 are reset to the new vertex count; what the mesh held there is not carried
  // over.
  for (int ch = 1; ch < Mesh::kSmoothNormalChannel; ++ch) out.uv[ch].assign(out.positions.size(), Vec3{});
  out.indices.reserve(mesh.indices.size());
  for (std::uint32_t i : mesh.indices) out.indices.push_back(to[i]);
  out.markChanged();
  mesh = std::move(out);
}

const std::vector<std::string>& builtInMeshNames() {
  static const std::vector<std::string> names = {"box", "sphere", "capsule", "cylinder", "cone", "plane", "quad"};
  return names;
}

bool isBuiltInMesh(std::string_view name) {
  const auto& n = builtInMeshNames();
  return std::find(n.begin(), n.end(), name) != n.end();
}

int builtInMeshDetails(std::string_view name) {
  return name == "sphere" || name == "capsule" || name == "cylinder" || name == "cone" ? 3 : 1;
}

Mesh makeBuiltInMesh(std::string_view name, int detail) {
  // Keeps the index into kSegments and the shift below in range: detail 5 becomes 2 for a sphere
  // and 0 for a box. A shape given more levels in builtInMeshDetails needs more entries here.
  detail = std::clamp(detail, 0, builtInMeshDetails(name) - 1);
  static constexpr int kSegments[] = {12, 8, 6};
  if (name == "box") return box();
  if (name == "sphere") return sphere(2 - detail);
  // Half-sphere steps go 4, 2, 1 as the detail number rises.
  if (name == "capsule") return capsule(4 >> detail, kSegments[detail]);
  if (name == "cylinder") return cylinder(kSegments[detail]);
  if (name == "cone") return cone(kSegments[detail]);
  if (name == "plane") return plane();
  if (name == "quad") return quad();
  Mesh empty;
  empty.name = std::string(name);
  return empty;
}

}  // namespace eng
