/*
 * Turns a scene's static colliders into Detour mesh data in two stages. The first flattens the
 * colliders into one list of world-space triangles, each flagged as ground or obstacle. The second
 * voxelises that list with Recast, filters out what a walker can't stand on, traces the remaining
 * regions into polygons and packs them for Detour. Bad settings throw ContentError when they are
 * read, whereas a failed build returns empty data and a reason. The build depends on its arguments
 * alone, so its result can be kept and reused for equal input.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"

namespace eng {
namespace {

// Keeps up to eight significant digits without trailing zeros, so messages show 0.01 and 4194304
// rather than 0.010000 or an exponent.
std::string shortText(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.8g", v);
  return buf;
}

// One deleter with an overload for each Recast type, since each must go back through its own free
// function.
struct RecastFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RcPtr = std::unique_ptr<T, RecastFree>;

class Collector {
 public:
  explicit Collector(NavInput& out) : out_(out) {}

  // Returns the new vertex's index: the first one makes the list 3 floats long, and 3 / 3 - 1 is
  // 0.
  int vertex(Vec3 v) {
    out_.vertices.insert(out_.vertices.end(), {v.x, v.y, v.z});
    return static_cast<int>(out_.vertices.size() / 3 - 1);
  }
  // Adds one flag for every three indices; triangleCount() counts the flags, so the two lists must
  // grow together.
  void triangle(int a, int b, int c, bool walkable) {
    out_.triangles.insert(out_.triangles.end(), {a, b, c});
    out_.walkable.push_back(walkable ? 1 : 0);
  }
  // A box of the given local centre and size on a placement.
  void box(const Placement& p, Vec3 center, Vec3 size, bool walkable) {
    int v[8];
    for (int i = 0; i < 8; ++i) {
      // The bits of i choose the corner: bit 0 is x, bit 1 is y, bit 2 is z. Corner 5 is (+0.5,
      // -0.5, +0.5).
      Vec3 corner{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f};
      v[i] = vertex(p.transformPoint(center + scale(corner, size)));
    }
    // Each row goes round the edge of its face, so the cut from first to third corner gives two
    // triangles that cover it: 0, 1, 3, 2 becomes 0, 1, 3 and 0, 3, 2.
    static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (auto& f : kFaces) {
      triangle(v[f[0]], v[f[1]], v[f[2]], walkable);
      triangle(v[f[0]], v[f[2]], v[f[3]], walkable);
    }
  }

 private:
  NavInput& out_;
};

void addCollider(Collector& into, const Collider& c) {
  const Placement& p = c.object().placement();
  const bool walkable = c.walkable();
  // The shape decides the static_cast below, which checks nothing at run time, so a collider's
  // shape() must agree with its class.
  switch (c.shape()) {
    case ColliderShape::Box:
      into.box(p, c.center(), static_cast<const BoxCollider&>(c).size(), walkable);
      return;
    case ColliderShape::Sphere: {
      float d = 2 * static_cast<const SphereCollider&>(c).radius();
      into.box(p, c.center(), {d, d, d}, walkable);
      return;
    }
    case ColliderShape::Capsule: {
      const auto& cap = static_cast<const CapsuleCollider&>(c);
      Vec3 size{2 * cap.radius(), 2 * cap.radius(), 2 * cap.radius()};
      // The height includes the round ends, so it can't be less than the diameter: radius 0.5 with
      // height 0.6 gives a box 1.0 long.
      const float h = std::max(cap.height(), 2 * cap.radius());
      if (cap.direction() == 0) size.x = h;
      else if (cap.direction() == 1) size.y = h;
      else size.z = h;
      into.box(p, c.center(), size, walkable);
      return;
    }
    case ColliderShape::Plane: {
      // The plane lies in its local x and z, so s.y is its length along z.
      const Vec2 s = static_cast<const PlaneCollider&>(c).size();
      int v[4];
      for (int i = 0; i < 4; ++i)
        v[i] = into.vertex(p.transformPoint(c.center() + Vec3{i & 1 ? s.x / 2 : -s.x / 2, 0, i & 2 ? s.y / 2 : -s.y / 2}));
      into.triangle(v[0], v[2], v[3], walkable);
      into.triangle(v[0], v[3], v[1], walkable);
      return;
    }
    case ColliderShape::Mesh: {
      const auto& m = static_cast<const MeshCollider&>(c);
      // Maps the mesh's own vertex numbers to those in the shared list, where other colliders'
      // vertices may come first.
      std::vector<int> ids;
      ids.reserve(m.vertices().size());
      for (Vec3 v : m.vertices()) ids.push_back(into.vertex(p.transformPoint(c.center() + v)));
      const auto& idx = m.indices();
      // The bound leaves out an incomplete last triple and copes with an empty list. Triangles
      // that name a vertex out of range are skipped.
      for (std::size_t i = 0; i + 2 < idx.size(); i += 3)
        if (idx[i] < ids.size() && idx[i + 1] < ids.size() && idx[i + 2] < ids.size())
          into.triangle(ids[idx[i]], ids[idx[i + 1]], ids[idx[i + 2]], walkable);
      return;
    }
  }
}

// A missing key leaves v at its present value. A value that is not a number becomes NaN, which
// fails the range test and so gives the same error as a number out of range.
void readFloat(const nlohmann::json& j, const char* key, float& v, double min, double max, const std::string& file) {
  auto it = j.find(key);
  if (it == j.end()) return;
  const double d = it->is_number() ? it->get<double>() : std::nan("");
  if (!(d >= min && d <= max))
    throw ContentError(file, std::string("/settings/navigation/") + key,
                       "a number from " + shortText(min) + " to " + shortText(max));
  v = static_cast<float>(d);
}

// Recast keeps heights and distances in cells in 8 bits in places.
constexpr double kMaxCellsAcross = 255;

}  // namespace

void NavSettings::read(const nlohmann::json& j, const std::string& file) {
  if (!j.is_object()) throw ContentError(file, "/settings/navigation", "an object");
  static const char* const kKeys[] = {"agentRadius", "agentHeight", "maxClimb", "maxSlope", "cellSize", "cellHeight"};
  // Unknown keys are refused before a setting is changed; otherwise a misspelt one would quietly
  // leave its default in force.
  for (auto& [k, v] : j.items()) {
    bool known = false;
    for (const char* key : kKeys) known = known || k == key;
    if (!known)
      throw ContentError(file, "/settings/navigation/" + k,
                         "one of the keys agentRadius, agentHeight, maxClimb, maxSlope, cellSize, cellHeight");
  }
  readFloat(j, "agentRadius", agentRadius, 0, 50, file);
  readFloat(j, "agentHeight", agentHeight, 0.01, 100, file);
  readFloat(j, "maxClimb", maxClimb, 0, 100, file);
  readFloat(j, "maxSlope", maxSlope, 0, 90, file);
  readFloat(j, "cellSize", cellSize, 0.01, 100, file);
  readFloat(j, "cellHeight", cellHeight, 0.01, 100, file);
  // Rounds up, so a part of a cell counts as a whole one.
  auto cells = [](float metres, float cell) { return std::ceil(static_cast<double>(metres) / cell); };
  // These limits join two settings, either of which may be a default, so they are tested after all
  // the reads. An agentHeight of 3 at a cellHeight of 0.01 needs about 300 cells and is refused.
  if (cells(agentHeight, cellHeight) > kMaxCellsAcross || cells(maxClimb, cellHeight) > kMaxCellsAcross)
    throw ContentError(file, "/settings/navigation/cellHeight",
                       "a cellHeight that spans agentHeight and maxClimb in at most 255 cells");
  if (cells(agentRadius, cellSize) > kMaxCellsAcross)
    throw ContentError(file, "/settings/navigation/cellSize", "a cellSize that spans agentRadius in at most 255 cells");
}

std::string navGridProblem(const NavInput& in, const NavSettings& s) {
  // rcCalcBounds starts from the first vertex, so it needs at least one.
  if (in.vertices.empty()) return {};
  float lo[3], hi[3];
  rcCalcBounds(in.vertices.data(), static_cast<int>(in.vertices.size() / 3), lo, hi);
  for (int i = 0; i < 3; ++i)
    if (!std::isfinite(lo[i]) || !std::isfinite(hi[i]))
      return "static colliders of a finite size (one reaches infinity)";
  // Recast adds 0.5 and truncates; rounding up instead never gives a smaller count. 100 m at 0.25
  // gives 401 here. Doubles keep the span of very distant corners from overflowing.
  const double w = std::ceil((static_cast<double>(hi[0]) - lo[0]) / s.cellSize + 0.5);
  const double d = std::ceil((static_cast<double>(hi[2]) - lo[2]) / s.cellSize + 0.5);
  // Each side has its own limit because a long, thin strip can pass the limit on the product:
  // 70000 x 1 cells is far below kMaxNavCells.
  if (w * d > kMaxNavCells || w > 65535 || d > 65535)
    return "a navigation grid of at most " + shortText(kMaxNavCells) + " cells: the static colliders span " +
           shortText(hi[0] - lo[0]) + " x " + shortText(hi[2] - lo[2]) + " m, which at cellSize " +
           shortText(s.cellSize) + " is " + shortText(w) + " x " + shortText(d) +
           " cells (a larger cellSize or smaller ground)";
  return {};
}

NavInput collectNavInput(const Scene& scene) {
  NavInput out;
  Collector into(out);
  // Triangles follow the order in which objects and their parts are visited. NavMeshCache compares
  // the lists in order, so the same colliders visited differently count as new input.
  scene.forEachObject([&](const SceneObject& o) {
    if (!o.activeInHierarchy()) return;
    for (const Collider* c : o.partsOf<Collider>())
      if (!c->isTrigger() && !c->body()) addCollider(into, *c);
  });
  return out;
}

// Frees the old block before taking the other's, and empties the source so that just one of them
// frees it. The self test matters: without it the object would free its own data and then keep the
// pointer.
NavMeshData& NavMeshData::operator=(NavMeshData&& o) noexcept {
  if (this != &o) {
    if (data) dtFree(data);
    data = o.data;
    size = o.size;
    o.data = nullptr;
  }
  return *this;
}

NavMeshData::~NavMeshData() {
  if (data) dtFree(data);
}

// whyNot is written on failure and left untouched on success, so the caller should pass it empty.
// Each early return hands back data that is still null.
NavMeshData buildNavMesh(const NavInput& in, const NavSettings& s, std::string& whyNot) {
  NavMeshData out;
  bool anyGround = false;
  for (unsigned char w : in.walkable) anyGround = anyGround || w;
  if (!anyGround) {
    whyNot = "no walkable collider";
    return out;
  }
  // Done before anything is allocated, so a huge or infinite scene ends with a message, and the
  // grid sizes below fit an int.
  if (std::string problem = navGridProblem(in, s); !problem.empty()) {
    whyNot = "it needs " + problem;
    return out;
  }
  // False turns off Recast's logging and timers.
  rcContext ctx(false);
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.maxSlope;
  // Height and radius round up and climb rounds down, so the voxels never allow more than the
  // settings do. A maxClimb of 0.5 at a cellHeight of 0.2 becomes 2 cells, or 0.4 m; a radius of
  // 0.6 at a cellSize of 0.25 becomes 3 cells, or 0.75 m.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Areas are in cells, so they change with cellSize. At 0.25 m, an isolated region under 64 cells
  // (4 square metres) is dropped, and one under 400 cells (25 square metres) is merged into a
  // neighbour where possible.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  // Detour refuses polygons with more corners than this.
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  cfg.detailSampleDist = 6 * cfg.cs;
  cfg.detailSampleMaxError = cfg.ch;

  const int nv = static_cast<int>(in.vertices.size() / 3);
  const int nt = static_cast<int>(in.triangleCount());
  rcCalcBounds(in.vertices.data(), nv, cfg.bmin, cfg.bmax);
  // Recast puts a surface one cell above where it is when the surface lies on a cell boundary;
  // with the grid aligned to whole cells, the mesh is lowered by one cell below, so ground at
  // y = 0 is walked at y = 0.
  cfg.bmin[1] = std::floor(cfg.bmin[1] / cfg.ch) * cfg.ch - cfg.ch;
  cfg.bmax[1] += s.agentHeight;
  // In Recast's grid the height is the number of cells along z, not upwards.
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  // Ground smaller than one cell still gets one (Recast reads outside a grid of none).
  cfg.width = std::max(cfg.width, 1);
  cfg.height = std::max(cfg.height, 1);
  cfg.maxEdgeLen = std::max(cfg.maxEdgeLen, 0);

  // Ground flat enough to walk on; obstacles never.
  const float flat = std::cos(s.maxSlope / 180.0f * 3.14159265f);
  // Triangles start as unwalkable, and those that stay so are still rasterised below: this is how
  // obstacles and steep ground block the space they fill.
  std::vector<unsigned char> areas(static_cast<std::size_t>(nt), RC_NULL_AREA);
  for (int t = 0; t < nt; ++t) {
    if (!in.walkable[static_cast<std::size_t>(t)]) continue;
    const float* a = &in.vertices[static_cast<std::size_t>(in.triangles[static_cast<std::size_t>(3 * t)]) * 3];
    const float* b = &in.vertices[static_cast<std::size_t>(in.triangles[static_cast<std::size_t>(3 * t + 1)]) * 3];
    const float* c = &in.vertices[static_cast<std::size_t>(in.triangles[static_cast<std::size_t>(3 * t + 2)]) * 3];
    const Vec3 e0{b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const Vec3 e1{c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    const Vec3 n = cross(e0, e1).normalized();
    // The absolute value makes the winding irrelevant. With maxSlope 45 the limit is about 0.707:
    // a 30 degree slope has 0.866 and passes, a 60 degree one has 0.5 and does not.
    if (std::fabs(n.y) >= flat) areas[static_cast<std::size_t>(t)] = RC_WALKABLE_AREA;
  }

  RcPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    whyNot = "the heightfield could not be made";
    return out;
  }
  if (!rcRasterizeTriangles(&ctx, in.vertices.data(), nv, in.triangles.data(), areas.data(), nt, *solid,
                            cfg.walkableClimb)) {
    whyNot = "the triangles could not be rasterised";
    return out;
  }
  // The order counts. This filter first makes walkable again what rises no more than walkableClimb
  // above walkable ground, such as a kerb; the next two then remove ledges and places with too
  // little headroom, including among those just restored.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  // The chain stops at the first failure, and each step works on the result of the one before: the
  // area is shrunk by the agent's radius before distances are measured, and the regions grow from
  // those distances.
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) ||
      !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    whyNot = "the walkable regions could not be found";
    return out;
  }
  // The compact field has replaced the solid one, so its memory goes back before the polygon
  // stages.
  solid.reset();
  RcPtr<rcContourSet> contours(rcAllocContourSet());
  RcPtr<rcPolyMesh> poly(rcAllocPolyMesh());
  RcPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (!contours || !poly || !detail ||
      !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
      !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly) ||
      !rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
    whyNot = "the polygons could not be built";
    return out;
  }
  // Ground can exist and still vanish here: a walkway 0.9 m wide loses 0.5 m from each side at the
  // default radius.
  if (poly->npolys == 0) {
    whyNot = "no area is wide and high enough to walk";
    return out;
  }
  // Detour numbers vertices in 16 bits and would refuse the data anyway; testing here gives a
  // reason the user can act on.
  if (poly->nverts >= 0xffff) {
    whyNot = "the mesh has too many vertices (make cellSize larger)";
    return out;
  }
  // Detour's default query filter accepts a polygon only if it has a flag set, so one left at 0
  // could not be walked on.
  for (int i = 0; i < poly->npolys; ++i) poly->flags[i] = poly->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

  dtNavMeshCreateParams p{};
  // The parameters borrow the arrays of poly and detail, which must stay alive until
  // dtCreateNavMeshData has copied them.
  p.verts = poly->verts;
  p.vertCount = poly->nverts;
  p.polys = poly->polys;
  p.polyAreas = poly->areas;
  p.polyFlags = poly->flags;
  p.polyCount = poly->npolys;
  p.nvp = poly->nvp;
  p.detailMeshes = detail->meshes;
  p.detailVerts = detail->verts;
  p.detailVertsCount = detail->nverts;
  p.detailTris = detail->tris;
  p.detailTriCount = detail->ntris;
  // These three are in metres, unlike their namesakes in cfg, which are in cells.
  p.walkableHeight = s.agentHeight;
  p.walkableRadius = s.agentRadius;
  p.walkableClimb = s.maxClimb;
  rcVcopy(p.bmin, poly->bmin);
  rcVcopy(p.bmax, poly->bmax);
  // Takes off the extra cell of height. Polygon vertices are stored in cells from bmin, so moving
  // the bounds moves them all; detail vertices hold world heights and are lowered one by one.
  // Moving just one of the two would set the detail surface apart from its polygons.
  p.bmin[1] -= cfg.ch;
  p.bmax[1] -= cfg.ch;
  for (int i = 0; i < detail->nverts; ++i) detail->verts[3 * i + 1] -= cfg.ch;
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  // The tree lets Detour find the polygons near a point without testing every one in the tile.
  p.buildBvTree = true;
  // Detour allocates the block with dtAlloc, which matches the dtFree in NavMeshData.
  if (!dtCreateNavMeshData(&p, &out.data, &out.size)) {
    whyNot = "Detour refused the mesh data";
    out = NavMeshData{};
  }
  return out;
}

}  // namespace eng
