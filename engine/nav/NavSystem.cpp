/*
 * Builds a scene's navigation mesh from its colliders and walks agents over it with a Detour
 * crowd, whose positions are written back to the objects. prepare() builds ahead and throws on bad
 * settings; without it, the first update with an agent builds, and logs instead. Each update
 * brings the records in line with their parts, steps the crowd, then moves the objects. An agent's
 * slot holds its record's index, and the record its index in the crowd. A new mesh or crowd voids
 * the crowd indices, so agents must join again.
 */
#include "engine/nav/NavSystem.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "engine/content/ContentError.h"
#include "engine/content/SceneSettings.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/physics/Collider.h"

namespace eng {
namespace {

struct DetourFree {
  void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
  void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
  void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
};
template <class T>
using DtPtr = std::unique_ptr<T, DetourFree>;

constexpr int kQueryNodes = 2048;
constexpr int kMaxPathPolys = 256;
constexpr std::uint64_t kNever = ~std::uint64_t{0};
// How far from the mesh a point may be and still find its nearest mesh point.
constexpr float kNearExtents[3] = {2, 4, 2};
// Searched only when the near box finds nothing. The values reach each way from the point, so 20 m
// above or below the mesh is still near enough.
constexpr float kFarExtents[3] = {10, 20, 10};
// A destination that moved less than this is the same destination (no new path).
constexpr float kSameDestination = 1e-3f;

Vec3 vec(const float* p) { return {p[0], p[1], p[2]}; }

// What the crowd was last told about an agent, compared whole with the part's present values to
// spot a change. stoppingDistance, angularSpeed and baseOffset are not here, as they are read
// straight from the part.
struct Steering {
  float speed = -1, acceleration = -1, radius = -1, height = -1, separation = -1;
  bool avoids = true;
  bool operator==(const Steering&) const = default;
};

Steering steeringOf(const NavAgent& a) {
  return {std::max(0.0f, a.speed), a.acceleration, a.radius, a.height, a.separation, a.avoidsOthers};
}

// Ranges grow with the radius: at 0.5 m an agent looks 6 m around for neighbours and 15 m along
// for path shortcuts. Without avoidance, separation is off too, whatever its weight.
dtCrowdAgentParams paramsOf(const Steering& s) {
  dtCrowdAgentParams p{};
  p.radius = s.radius;
  p.height = s.height;
  p.maxAcceleration = s.acceleration;
  p.maxSpeed = s.speed;
  p.collisionQueryRange = s.radius * 12.0f;
  p.pathOptimizationRange = s.radius * 30.0f;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  if (s.avoids) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
  if (s.avoids && s.separation > 0) p.updateFlags |= DT_CROWD_SEPARATION;
  p.obstacleAvoidanceType = 0;
  p.separationWeight = s.separation;
  p.queryFilterType = 0;
  return p;
}

}  // namespace

// Record indices are stable, as agents' slots keep them: a removed agent's record is emptied and
// reused, not erased. live counts records with a part, joined those with a crowd index.
struct NavSystem::Impl {
  struct AgentRec {
    NavAgent* part = nullptr;  // null: a free record
    int crowd = -1;            // index in the crowd; -1 while off the mesh
    Steering applied;
    std::uint64_t seenChange = kNever;
    Vec3 written{};
    bool requested = false;  // a path to the destination was asked for
    bool arrived = false;    // stopped within its stopping distance
    Vec3 requestedPoint{};
  };

  Scene& scene;
  NavMeshCache& meshes;  // the run's, taken here on the main thread (prepare() may run off it)
  NavSettings settings;
  DtPtr<dtNavMesh> mesh;
  DtPtr<dtNavMeshQuery> query;
  DtPtr<dtCrowd> crowd;
  int capacity = 0;
  float crowdRadius = 0;
  dtQueryFilter filter;
  std::vector<AgentRec> agents;
  std::vector<int> freeAgents;
  std::size_t live = 0;
  int joined = 0;  // agents in the crowd
  bool warnedNoMesh = false;

  explicit Impl(Scene& s) : scene(s), meshes(s.world().shared<NavMeshCache>()) {}

  AgentRec& rec(int i) { return agents[static_cast<std::size_t>(i)]; }
  const AgentRec& rec(int i) const { return agents[static_cast<std::size_t>(i)]; }

  // Replaces the mesh and leaves every agent off it, to come back through join(). Returns false,
  // with no mesh, when the data is empty or Detour refuses it.
  bool setMesh(NavMeshData data) {
    for (auto& a : agents)
      if (a.part) a.crowd = -1;
    joined = 0;
    // The crowd and the query point into the mesh, so they go before it.
    crowd.reset();
    query.reset();
    mesh.reset();
    capacity = 0;
    if (!data.data) return false;
    DtPtr<dtNavMesh> m(dtAllocNavMesh());
    // DT_TILE_FREE_DATA makes the mesh free the data, but only once init has succeeded. Until then
    // NavMeshData owns it, so release() comes after.
    if (!m || dtStatusFailed(m->init(data.data, data.size, DT_TILE_FREE_DATA))) return false;
    data.release();  // the mesh owns it now
    DtPtr<dtNavMeshQuery> q(dtAllocNavMeshQuery());
    if (!q || dtStatusFailed(q->init(m.get(), kQueryNodes))) return false;
    mesh = std::move(m);
    query = std::move(q);
    return true;
  }

  bool nearest(Vec3 p, const float* extents, dtPolyRef& ref, Vec3& out) const {
    if (!query) return false;
    float pt[3] = {p.x, p.y, p.z};
    float res[3];
    ref = 0;
    // Detour can report success with no polygon in the box, leaving ref 0, so both are checked.
    if (dtStatusFailed(query->findNearestPoly(pt, extents, &filter, &ref, res)) || !ref) return false;
    out = vec(res);
    return true;
  }
  bool nearest(Vec3 p, dtPolyRef& ref, Vec3& out) const {
    return nearest(p, kNearExtents, ref, out) || nearest(p, kFarExtents, ref, out);
  }

  // The crowd holds at least `needed` agents of up to `radius`; growing it re-adds everyone.
  bool ensureCrowd(int needed, float radius) {
    if (!mesh) return false;
    if (crowd && needed <= capacity && radius <= crowdRadius) return true;
    // Capacity starts at 64 and doubles: a 65th agent makes it 128. The radius doesn't shrink
    // either, so agents already in still fit.
    int cap = std::max(64, capacity);
    while (cap < needed) cap *= 2;
    const float r = std::max({crowdRadius, radius, settings.agentRadius});
    DtPtr<dtCrowd> c(dtAllocCrowd());
    if (!c || !c->init(cap, r, mesh.get())) return false;
    dtObstacleAvoidanceParams oa = *c->getObstacleAvoidanceParams(0);
    oa.adaptiveDivs = 5;
    oa.adaptiveRings = 2;
    oa.adaptiveDepth = 2;
    c->setObstacleAvoidanceParams(0, &oa);
    std::vector<int> rejoin;
    // Old indices mean nothing in the new crowd, so all are cleared, and joined with them, before
    // anyone joins again.
    for (std::size_t i = 0; i < agents.size(); ++i)
      if (agents[i].part && agents[i].crowd >= 0) {
        agents[i].crowd = -1;
        rejoin.push_back(static_cast<int>(i));
      }
    crowd = std::move(c);
    capacity = cap;
    crowdRadius = r;
    joined = 0;
    for (int i : rejoin) join(i);
    return true;
  }

  // Puts the agent on the nearest mesh point and moves its object there. Each early return leaves
  // it off the mesh, and prepareAgents tries again at the next update.
  void join(int i) {
    AgentRec& a = rec(i);
    if (!mesh) {
      if (!warnedNoMesh) {
        scene.world().log().warning("navigation: \"" + a.part->object().path() +
                                    "\" has no navigation mesh to walk on");
        warnedNoMesh = true;
      }
      return;
    }
    a.applied = steeringOf(*a.part);
    if (!ensureCrowd(joined + 1, a.applied.radius)) return;
    Placement& pl = a.part->object().placement();
    // Taken off for the search and put back after: with an offset of 1, an object at height 3
    // searches from 2, and mesh found at 2.1 puts it at 3.1.
    const Vec3 lift{0, a.part->baseOffset, 0};
    dtPolyRef ref;
    Vec3 at;
    if (!nearest(pl.position() - lift, ref, at)) return;  // too far from the mesh; tried again next frame
    const dtCrowdAgentParams p = paramsOf(a.applied);
    const float pos[3] = {at.x, at.y, at.z};
    const int idx = crowd->addAgent(pos, &p);
    if (idx < 0) return;
    a.crowd = idx;
    ++joined;
    pl.setPosition(at + lift);
    // Read after setPosition; otherwise this move would pass for one made by code, and the agent
    // would leave and join again.
    a.seenChange = pl.changeCount();
    a.written = at;
    a.requested = false;
    a.arrived = false;
    if (a.part->hasDestination()) request(a);
  }

  void leave(AgentRec& a) {
    if (a.crowd >= 0 && crowd) {
      crowd->removeAgent(a.crowd);
      --joined;
    }
    a.crowd = -1;
  }

  void request(AgentRec& a) {
    a.requested = false;
    a.arrived = false;
    if (a.crowd < 0) return;
    if (!a.part->hasDestination()) {
      crowd->resetMoveTarget(a.crowd);
      return;
    }
    dtPolyRef ref;
    Vec3 at;
    // The point as asked for, not as snapped to the mesh, since destinationChanged compares it
    // with the next one asked for.
    a.requestedPoint = a.part->destination();
    if (!nearest(a.requestedPoint, ref, at)) return;
    const float pos[3] = {at.x, at.y, at.z};
    a.requested = crowd->requestMoveTarget(a.crowd, ref, pos);
  }

  float remaining(const AgentRec& a) const {
    if (a.crowd < 0 || !a.requested) return 0;
    const dtCrowdAgent* ag = crowd->getAgent(a.crowd);
    if (a.arrived) return distance(vec(ag->npos), vec(ag->targetPos));
    float d = 0;
    Vec3 p = vec(ag->npos);
    // The crowd keeps only the next few corners. Unless the last one ends the path, the rest
    // counts as a straight line to the target, so the result can be too short where the way bends.
    for (int i = 0; i < ag->ncorners; ++i) {
      const Vec3 c = vec(&ag->cornerVerts[3 * i]);
      d += distance(p, c);
      p = c;
    }
    if (ag->ncorners == 0 || !(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
      d += distance(p, vec(ag->targetPos));
    return d;
  }

  // Before the crowd moves: joins, teleports, new steering values, arrivals.
  void prepareAgents() {
    for (std::size_t i = 0; i < agents.size(); ++i) {
      AgentRec& a = agents[i];
      if (!a.part) continue;
      if (a.crowd < 0) {
        join(static_cast<int>(i));
        continue;
      }
      const Placement& pl = a.part->object().placement();
      if (pl.changeCount() != a.seenChange) {  // moved by code: the agent goes with its object
        leave(a);
        join(static_cast<int>(i));
        if (a.crowd < 0) continue;
      }
      const Steering now = steeringOf(*a.part);
      if (!(now == a.applied)) {
        // A radius beyond the crowd's forces a new crowd that everyone joins again, so this
        // agent's index may have changed or be gone.
        if (now.radius > crowdRadius) {
          ensureCrowd(capacity + 1, now.radius);
          if (a.crowd < 0) continue;
        }
        a.applied = now;
        const dtCrowdAgentParams p = paramsOf(now);
        crowd->updateAgentParameters(a.crowd, &p);
        // Never faster than the speed: a speed of 0 stands at once.
        dtCrowdAgent* ag = crowd->getEditableAgent(a.crowd);
        // New parameters leave the present velocity as it is, so it is scaled here: at 4 m/s with
        // a new speed of 1, to a quarter.
        const float v = std::sqrt(ag->vel[0] * ag->vel[0] + ag->vel[2] * ag->vel[2]);
        if (v > now.speed) {
          const float k = v > 0 ? now.speed / v : 0;
          for (float* f : {ag->vel, ag->nvel, ag->dvel})
            for (int c = 0; c < 3; ++c) f[c] *= k;
        }
      }
      // Brakes in time to come to rest at its stopping distance.
      if (a.requested && !a.arrived && a.part->stoppingDistance > 0) {
        const float* v = crowd->getAgent(a.crowd)->vel;
        const float v2 = v[0] * v[0] + v[2] * v[2];
        // The distance needed to stop: 3.5 m/s at 8 m/s² takes about 0.77 m, so with a
        // stoppingDistance of 1 the target is dropped 1.77 m short.
        const float braking = now.acceleration > 0 ? v2 / (2 * now.acceleration) : 0;
        if (remaining(a) <= a.part->stoppingDistance + braking) {
          crowd->resetMoveTarget(a.crowd);
          a.arrived = true;
        }
      }
    }
  }

  // After the crowd moved: the objects follow their agents and face their motion.
  void moveObjects(float dt) {
    for (auto& a : agents) {
      if (!a.part || a.crowd < 0) continue;
      const dtCrowdAgent* ag = crowd->getAgent(a.crowd);
      const Vec3 pos = vec(ag->npos);
      Placement& pl = a.part->object().placement();
      if (!(pos == a.written)) {
        pl.setPosition(pos + Vec3{0, a.part->baseOffset, 0});
        a.written = pos;
      }
      const Vec3 flat{ag->vel[0], 0, ag->vel[2]};
      // Below 0.1 m/s (0.01 squared) the object keeps its facing.
      if (flat.lengthSquared() > 0.01f && a.part->angularSpeed > 0) {
        const Quat face = Quat::lookRotation(flat);
        const Quat cur = pl.rotation();
        const float gap = angle(cur, face);
        // Turns by at most angularSpeed * dt: 120 degrees/s over 0.02 s is 2.4 degrees, so a gap
        // of 90 closes by a fraction of 0.027.
        if (gap > 0.01f) pl.setRotation(slerp(cur, face, std::min(1.0f, a.part->angularSpeed * dt / gap)));
      }
      a.seenChange = pl.changeCount();
    }
  }
};

NavSystem::NavSystem(Scene& scene) : SceneSystem(scene), impl_(std::make_unique<Impl>(scene)) {}
NavSystem::~NavSystem() = default;

// Strict throws on bad settings or an impossible grid; otherwise these are logged, and the build
// goes on with default settings or ends without a mesh. Missing walkable ground only sets
// buildProblem_ in both cases.
void NavSystem::build(bool strict) {
  // Set before anything can fail, so that update() doesn't repeat a failed build every frame.
  built_ = true;
  buildProblem_.clear();
  NavSettings s;
  const json& settings = sceneSettings(scene());
  if (auto it = settings.find("navigation"); it != settings.end()) {
    try {
      s.read(*it, scene().sourceFile());
    } catch (const std::exception& e) {
      if (strict) throw;
      // read() may have filled some members before it threw, so all go back to their defaults.
      s = NavSettings{};
      scene().world().log().error(std::string("navigation settings: ") + e.what());
    }
  }
  impl_->settings = s;
  NavInput input = collectNavInput(scene());
  if (std::string problem = navGridProblem(input, s); !problem.empty()) {
    const char* where = settings.contains("navigation") ? "/settings/navigation" : "";
    if (strict) throw ContentError(scene().sourceFile(), where, problem);
    scene().world().log().error("navigation of scene \"" + scene().name() + "\": " + problem);
    impl_->setMesh({});
    buildProblem_ = "it needs " + problem;
    return;
  }
  if (input.triangleCount() == 0) {
    impl_->setMesh({});
    buildProblem_ = "no walkable collider";
    return;
  }
  NavMeshData data = impl_->meshes.meshFor(input, s, buildProblem_);
  if (!impl_->setMesh(std::move(data)) && buildProblem_.empty()) buildProblem_ = "Detour could not load the mesh";
}

void NavSystem::prepare() { build(true); }

// Warns only if some collider is marked walkable; a scene without one needs no mesh.
void NavSystem::sceneStarted() {
  if (!built_) return;  // a scene made in code builds when an agent needs it
  if (hasMesh()) return;
  bool walkable = false;
  scene().forEachObject([&](SceneObject& o) {
    for (auto* c : o.partsOf<Collider>()) walkable = walkable || c->walkable();
  });
  if (walkable)
    scene().world().log().warning("navigation: scene \"" + scene().name() + "\" has no mesh: " + buildProblem_);
}

void NavSystem::rebuild() {
  build(false);
  // build() took every agent off the mesh. Those that can't join now are tried again by
  // prepareAgents.
  for (std::size_t i = 0; i < impl_->agents.size(); ++i)
    if (impl_->agents[i].part) impl_->join(static_cast<int>(i));
}

bool NavSystem::hasMesh() const { return impl_->mesh != nullptr; }
std::size_t NavSystem::agentCount() const { return impl_->live; }

std::optional<Vec3> NavSystem::nearestPoint(Vec3 p) const {
  dtPolyRef ref;
  Vec3 at;
  if (impl_->nearest(p, ref, at)) return at;
  return std::nullopt;
}

// Gives the corners between the mesh points nearest both ends; empty when an end is too far from
// the mesh or the search fails. If `to` can't be reached, or not within 256 polygons, Detour
// returns a partial path, so the last point may fall short.
std::vector<Vec3> NavSystem::findPath(Vec3 from, Vec3 to) const {
  std::vector<Vec3> out;
  dtPolyRef a, b;
  Vec3 pa, pb;
  if (!impl_->nearest(from, a, pa) || !impl_->nearest(to, b, pb)) return out;
  dtPolyRef polys[kMaxPathPolys];
  int n = 0;
  const float s[3] = {pa.x, pa.y, pa.z};
  const float e[3] = {pb.x, pb.y, pb.z};
  if (dtStatusFailed(impl_->query->findPath(a, b, s, e, &impl_->filter, polys, &n, kMaxPathPolys)) || n == 0) return out;
  float corners[kMaxPathPolys * 3];
  int nc = 0;
  impl_->query->findStraightPath(s, e, polys, n, corners, nullptr, nullptr, &nc, kMaxPathPolys);
  for (int i = 0; i < nc; ++i) out.push_back(vec(&corners[3 * i]));
  return out;
}

void NavSystem::update(float dt) {
  Impl& im = *impl_;
  if (!built_ && im.live > 0) rebuild();
  if (im.live == 0) return;
  im.prepareAgents();
  // With dt 0 the crowd rests, but joins and moves made by code still take effect.
  if (dt > 0 && im.crowd) im.crowd->update(dt, nullptr);
  if (im.crowd) im.moveObjects(dt);
}

void NavSystem::addAgent(NavAgent& a) {
  if (a.slot()) return;
  Impl& im = *impl_;
  int i;
  if (!im.freeAgents.empty()) {
    i = im.freeAgents.back();
    im.freeAgents.pop_back();
    im.rec(i) = Impl::AgentRec{};
  } else {
    i = static_cast<int>(im.agents.size());
    im.agents.emplace_back();
  }
  im.rec(i).part = &a;
  ++im.live;
  a.slot().system = this;
  a.slot().index = i;
  // Before the first build the record just waits; update() builds and joins it.
  if (built_) im.join(i);
}

void NavSystem::removeAgent(NavAgent& a) {
  if (!a.slot() || a.slot().system != this) return;
  Impl& im = *impl_;
  const int i = a.slot().index;
  // Needs the record's crowd index, so it comes before the record is cleared.
  im.leave(im.rec(i));
  im.rec(i) = Impl::AgentRec{};
  im.freeAgents.push_back(i);
  --im.live;
  a.slot().system = nullptr;
  a.slot().index = -1;
}

void NavSystem::destinationChanged(NavAgent& a) {
  if (!a.slot() || a.slot().system != this) return;
  Impl::AgentRec& r = impl_->rec(a.slot().index);
  if (r.crowd < 0) return;  // asked for when it joins
  // Setting the same destination every frame costs no new path, and an agent that has arrived
  // stays stopped.
  if (a.hasDestination() && r.requested && distance(a.destination(), r.requestedPoint) < kSameDestination) return;
  impl_->request(r);
}

float NavSystem::remainingDistance(const NavAgent& a) const {
  if (!a.slot() || a.slot().system != this) return 0;
  return impl_->remaining(impl_->rec(a.slot().index));
}

Vec3 NavSystem::velocity(const NavAgent& a) const {
  if (!a.slot() || a.slot().system != this) return {};
  const auto& r = impl_->rec(a.slot().index);
  if (r.crowd < 0) return {};
  return vec(impl_->crowd->getAgent(r.crowd)->vel);
}

bool NavSystem::onMesh(const NavAgent& a) const {
  return a.slot() && a.slot().system == this && impl_->rec(a.slot().index).crowd >= 0;
}

}  // namespace eng
