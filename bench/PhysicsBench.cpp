// Physics and navigation through the engine against the same world driven directly through
// Bullet and Detour, stepped at 60 frames a second (physics in 0.02 s steps, the crowd once a
// frame).
//   scale:  1,000 walkers crossing a 100 x 100 m field with obstacles while 2,000 boxes fall
//           and come to rest;
//   battle: 50 walkers and 300 boxes on a 40 x 40 m field.
// Walkers are agents with a kinematic capsule that follows them, crossing in a band through the
// obstacles; boxes are dynamic bodies, most of them dropped beside the band, one in ten into it.
// Each run plays the same 10 s; the figures are the best of its repetitions. The last line:
//   engine_ms=<scale, per frame> raw_ms=<same> ratio=<engine/raw> battle_ms=<battle, engine>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineSetup.h"
#include "engine/content/Catalogue.h"
#include "engine/content/Registry.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/SceneLoader.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefStore.h"
#include "engine/runtime/Runtime.h"

namespace {

// The frame count also divides the measured time in play, so the figures stay per frame if it
// changes.
constexpr int kFrames = 600;  // 10 s at 60 frames a second
constexpr double kFrame = 1.0 / 60.0;
// RawWorld steps Bullet with this. The engine's scene text does not set a step, so the two runs
// match only while the engine's own step is 0.02 s as well.
constexpr float kStep = 0.02f;
constexpr float kBox = 0.5f;
constexpr float kObstacle = 2.0f;
// RawWorld reads the agent constants from here down, while EngineWorld writes speed, radius and
// height as literals in its scene text. Change both together, or the two runs no longer play the
// same world.
constexpr float kAgentRadius = 0.4f;
constexpr float kAgentHeight = 1.8f;
constexpr float kAgentSpeed = 3.5f;
constexpr float kAcceleration = 8.0f;
constexpr float kTurnSpeed = 120.0f;

struct WorldSize {
  int walkers;
  int boxes;
  float half;  // half the field's side
  int obstacleColumns, obstacleRows;
};
// 8 columns by 6 rows make 48 obstacles, against 4 by 2, so 8, in the battle.
constexpr WorldSize kScale{1000, 2000, 50, 8, 6};
constexpr WorldSize kBattle{50, 300, 20, 4, 2};

// Where everything starts: the same for both runs.
// Where everything starts, the same for both runs: walkers cross the field in a band through
// the obstacles; most boxes fall beside the band, one in ten into it, in the walkers' way.
struct Layout {
  // Built by arithmetic alone, with no random numbers, so two layouts of the same size are
  // identical. walkers[i] and goals[i] belong together. Obstacle and box positions are centres,
  // walker positions are at the feet.
  std::vector<eng::Vec3> obstacles, walkers, goals, boxes;
  explicit Layout(const WorldSize& s) {
    // For kBattle, half 20 gives a band from x = -9 to 9, and inner keeps the obstacles within z =
    // -12 to 12, clear of the walkers' first rows.
    const float band = 0.45f * s.half;  // half its width
    const float inner = s.half - 8;
    for (int r = 0; r < s.obstacleRows; ++r)
      for (int c = 0; c < s.obstacleColumns; ++c) {
        const float x = -band + 2 * band * (static_cast<float>(c) + 0.5f) / static_cast<float>(s.obstacleColumns);
        const float z = -inner + 2 * inner * (static_cast<float>(r) + 0.5f) / static_cast<float>(s.obstacleRows);
        // Since 7r + 3c leaves the same remainder by 3 as r, a whole row shifts together: row 0 by
        // -1, row 1 by 0, row 2 by +1, then again from -1. In kBattle the first obstacle has x =
        // -6.75 - 1 = -7.75 and z = -6. Half the obstacle's height as y stands it on the ground.
        obstacles.push_back({x + static_cast<float>((r * 7 + c * 3) % 3) - 1, kObstacle / 2, z});
      }
    // Places 0.9 m apart, with one more place than there are gaps: a band 18 m wide has 20 gaps
    // and 21 walkers to a row, so 50 walkers fill rows of 21, 21 and 8.
    const int perRow = static_cast<int>(2 * band / 0.9f) + 1;
    for (int i = 0; i < s.walkers; ++i) {
      const float x = -band + static_cast<float>(i % perRow) * 0.9f;
      const float row = static_cast<float>(i / perRow);
      walkers.push_back({x, 0, -s.half + 2 + row});
      // The goal mirrors the start in z, so the rearmost row is sent the farthest. In kScale the
      // shortest way is 58 m, and 10 s at 3.5 m/s cover at most 35 m, so the walkers are still
      // under way when the run ends.
      goals.push_back({x, 0, s.half - 2 - row});
    }
    const int inBand = s.boxes / 10;
    // Spreads count boxes over a rectangle, or over it and its mirror image at -x. Each box gets a
    // square share of the area with side step. For the 270 boxes beside the battle's band: 7 x 36
    // m on two sides is 504 square metres, step is about 1.37 and 5 boxes go across.
    auto grid = [&](int count, float x0, float x1, float z0, float z1, bool mirrored) {
      const float area = (x1 - x0) * (z1 - z0) * (mirrored ? 2 : 1);
      const float step = std::sqrt(area / static_cast<float>(count));
      const int across = std::max(1, static_cast<int>((x1 - x0) / step));
      for (int i = 0; i < count; ++i) {
        // Mirrored boxes come in pairs that share one cell: i = 0 and 1 both take cell 0, the odd
        // one at -x.
        const int k = mirrored ? i / 2 : i;
        const float x = x0 + (static_cast<float>(k % across) + 0.5f) * (x1 - x0) / static_cast<float>(across);
        const float z = z0 + (static_cast<float>(k / across) + 0.5f) * step;
        // Heights cycle through eleven levels from 3 to 18 m, so the boxes land over a stretch of
        // time and not all in one step.
        boxes.push_back({mirrored && i % 2 ? -x : x, 3 + 1.5f * static_cast<float>(i % 11), z});
      }
    };
    grid(s.boxes - inBand, band + 2, s.half - 2, -s.half + 2, s.half - 2, true);
    grid(inBand, -band, band, -inner, inner, false);
  }
};

// A JSON array for the scene text. %g keeps six significant digits, so the engine's positions can
// differ from RawWorld's in the last places.
std::string vec(eng::Vec3 v) {
  char b[96];
  std::snprintf(b, sizeof b, "[%g,%g,%g]", static_cast<double>(v.x), static_cast<double>(v.y), static_cast<double>(v.z));
  return b;
}

// ---- through the engine: a scene file, its parts and systems, the frame loop ----

class EngineWorld {
 public:
  // Writes the layout as scene text and builds it through the engine's parser and loader. All of
  // this happens in the constructor, which play runs before its clock starts.
  explicit EngineWorld(const WorldSize& size) {
    eng::registerEngineParts(registry_);
    runtime_ = std::make_unique<eng::Runtime>(registry_, prefs_, catalogue_);
    runtime_->log().setEcho(false);
    eng::installSceneSystems(*runtime_);
    const Layout l(size);
    // agentRadius and cellSize repeat the values RawWorld gives its NavSettings; the two meshes
    // are comparable only while they agree.
    std::string s = R"({"settings":{"navigation":{"agentRadius":0.4,"cellSize":0.3}},"objects":[)";
    s += R"({"name":"ground","parts":[{"type":"PlaneCollider","walkable":true,"size":[)" + std::to_string(2 * size.half) +
         "," + std::to_string(2 * size.half) + "]}]}";
    for (std::size_t i = 0; i < l.obstacles.size(); ++i)
      s += R"(,{"name":"rock","position":)" + vec(l.obstacles[i]) + R"(,"parts":[{"type":"BoxCollider","size":[2,2,2]}]})";
    // The object's origin is at the walker's feet, so the capsule's centre sits at 0.9, half its
    // height.
    for (std::size_t i = 0; i < l.walkers.size(); ++i)
      s += R"(,{"name":"walker","position":)" + vec(l.walkers[i]) +
           R"(,"parts":[{"type":"NavAgent","speed":3.5,"radius":0.4,"height":1.8,"destination":)" + vec(l.goals[i]) +
           R"(},{"type":"PhysicsBody","isKinematic":true},{"type":"CapsuleCollider","center":[0,0.9,0],"radius":0.4,"height":1.8}]})";
    for (std::size_t i = 0; i < l.boxes.size(); ++i)
      s += R"(,{"name":"box","position":)" + vec(l.boxes[i]) +
           R"(,"parts":[{"type":"PhysicsBody"},{"type":"BoxCollider","size":[0.5,0.5,0.5]}]})";
    s += "]}";
    auto parsed = eng::parseSceneText(catalogue_, "Bench", s);
    auto scene = runtime_->loader().build(parsed);
    // The scene is built by hand here, so its systems are prepared by hand too, before the runtime
    // takes the scene over.
    for (auto& sys : scene->systems()) sys->prepare();
    runtime_->switchTo(std::move(scene));
  }
  void frame() { runtime_->frame(kFrame); }
  std::size_t bodies() const { return runtime_->scene()->system<eng::PhysicsWorld>()->bodyCount(); }

 private:
  // runtime_ comes last so that it is destroyed first, while the registry, store and catalogue it
  // was made with still exist.
  eng::Registry registry_;
  eng::Catalogue catalogue_;
  eng::PrefStore prefs_{""};
  std::unique_ptr<eng::Runtime> runtime_;
};

// ---- directly: Bullet's world and Detour's crowd, the game's copies in plain arrays ----

class RawWorld {
 public:
  // Sets up the Bullet bodies first, then the navigation mesh, then the crowd with one kinematic
  // capsule per agent. The crowd needs the finished mesh, and the capsules need the places the
  // mesh gives their agents.
  explicit RawWorld(const WorldSize& size) : layout_(size) {
    world_.setGravity(btVector3(0, -9.81f, 0));
    const float h = size.half;
    // Bullet's box shapes take half extents: this slab is 1 m thick and its centre lies 0.5 m
    // down, so its top is at y = 0.
    addStatic(std::make_unique<btBoxShape>(btVector3(h, 0.5f, h)), {0, -0.5f, 0});
    for (auto o : layout_.obstacles) addStatic(std::make_unique<btBoxShape>(btVector3(1, 1, 1)), o);

    boxShape_ = std::make_unique<btBoxShape>(btVector3(kBox / 2, kBox / 2, kBox / 2));
    btVector3 inertia;
    // All boxes share one shape and the inertia of 1 kg. Without the inertia Bullet would let them
    // fall but not turn.
    boxShape_->calculateLocalInertia(1, inertia);
    for (auto p : layout_.boxes) {
      btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, boxShape_.get(), inertia);
      info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
      info.m_angularDamping = 0.05f;
      boxes_.push_back(std::make_unique<btRigidBody>(info));
      world_.addRigidBody(boxes_.back().get());
    }
    boxPose_.resize(boxes_.size());

    // The same mesh from the same triangles.
    eng::NavInput input;
    // Adds a box of centre c and size s as 8 corners and 12 triangles. The bits of i pick the
    // corner's side on x, y and z: corner 5 (binary 101) is at +x, -y, +z. The ground has height
    // 0, so its box collapses into a flat sheet.
    auto quad = [&](eng::Vec3 c, eng::Vec3 s, bool walkable) {
      // Taken before the corners are added, since the triangles index the shared vertex list,
      // which has three floats to a vertex.
      const int base = static_cast<int>(input.vertices.size() / 3);
      for (int i = 0; i < 8; ++i) {
        eng::Vec3 v{c.x + (i & 1 ? s.x : -s.x) / 2, c.y + (i & 2 ? s.y : -s.y) / 2, c.z + (i & 4 ? s.z : -s.z) / 2};
        input.vertices.insert(input.vertices.end(), {v.x, v.y, v.z});
      }
      static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
      for (auto& f : kFaces)
        for (int t : {0, 1}) {
          // Splits a face into two triangles from its first corner: corners 0, 1, 2 and then 0, 2,
          // 3. walkable gets one flag per triangle and must stay in step with them.
          input.triangles.insert(input.triangles.end(), {base + f[0], base + f[1 + t], base + f[2 + t]});
          input.walkable.push_back(walkable ? 1 : 0);
        }
    };
    quad({0, 0, 0}, {2 * h, 0, 2 * h}, true);
    for (auto o : layout_.obstacles) quad(o, {kObstacle, kObstacle, kObstacle}, false);
    eng::NavSettings settings;
    settings.agentRadius = kAgentRadius;
    settings.cellSize = 0.3f;
    std::string why;
    eng::NavMeshData data = eng::buildNavMesh(input, settings, why);
    mesh_ = dtAllocNavMesh();
    // DT_TILE_FREE_DATA makes the mesh the owner of the tile's bytes, so data must let go of them
    // afterwards or they would be freed twice.
    mesh_->init(data.data, data.size, DT_TILE_FREE_DATA);
    data.release();
    crowd_ = dtAllocCrowd();
    crowd_->init(static_cast<int>(layout_.walkers.size()), kAgentRadius, mesh_);
    // Slot 0 is the one the agents use, as their zero-initialised parameters leave
    // obstacleAvoidanceType at 0.
    dtObstacleAvoidanceParams oa = *crowd_->getObstacleAvoidanceParams(0);
    oa.adaptiveDivs = 5;
    oa.adaptiveRings = 2;
    oa.adaptiveDepth = 2;
    crowd_->setObstacleAvoidanceParams(0, &oa);

    // Bullet's capsule height leaves out the two round ends: 1.8 - 2 * 0.4 = 1.0 m of cylinder.
    capsule_ = std::make_unique<btCapsuleShape>(kAgentRadius, kAgentHeight - 2 * kAgentRadius);
    const dtNavMeshQuery* q = crowd_->getNavMeshQuery();
    // Half extents of the search for the nearest polygon: 2 m to each side and 4 m up and down.
    const float ext[3] = {2, 4, 2};
    for (std::size_t i = 0; i < layout_.walkers.size(); ++i) {
      dtCrowdAgentParams p{};
      p.radius = kAgentRadius;
      p.height = kAgentHeight;
      p.maxAcceleration = kAcceleration;
      p.maxSpeed = kAgentSpeed;
      p.collisionQueryRange = kAgentRadius * 12;
      p.pathOptimizationRange = kAgentRadius * 30;
      p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                      DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
      p.separationWeight = 2;
      const eng::Vec3 w = layout_.walkers[i], g = layout_.goals[i];
      float at[3], pos[3] = {w.x, w.y, w.z}, goal[3] = {g.x, g.y, g.z}, goalAt[3];
      dtPolyRef ref, goalRef;
      q->findNearestPoly(pos, ext, crowd_->getFilter(0), &ref, at);
      // Agents join an empty crowd in layout order, so agent i, walkers_[i] and walkerPose_[i] are
      // the same walker; frame relies on this.
      const int idx = crowd_->addAgent(at, &p);
      q->findNearestPoly(goal, ext, crowd_->getFilter(0), &goalRef, goalAt);
      crowd_->requestMoveTarget(idx, goalRef, goalAt);
      btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, capsule_.get());
      info.m_startWorldTransform.setOrigin(btVector3(at[0], at[1] + kAgentHeight / 2, at[2]));
      walkers_.push_back(std::make_unique<btRigidBody>(info));
      btRigidBody& b = *walkers_.back();
      b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      // frame moves these bodies by hand, so Bullet must not put them to sleep.
      b.setActivationState(DISABLE_DEACTIVATION);
      world_.addRigidBody(&b);
      walkerPose_.push_back({eng::Vec3{at[0], at[1], at[2]}, eng::Quat::identity()});
    }
  }
  // The bodies are declared after world_ and so are destroyed before it; they are removed here so
  // that the world does not end up with pointers to dead bodies. The crowd goes before the mesh it
  // refers to.
  ~RawWorld() {
    for (auto& b : walkers_) world_.removeRigidBody(b.get());
    for (auto& b : boxes_) world_.removeRigidBody(b.get());
    for (auto& b : statics_) world_.removeRigidBody(b.get());
    dtFreeCrowd(crowd_);
    dtFreeNavMesh(mesh_);
  }
  RawWorld(const RawWorld&) = delete;
  RawWorld& operator=(const RawWorld&) = delete;

  // Physics first, then the crowd: a step places the capsules where the crowd left the walkers in
  // the frame before.
  void frame() {
    accumulator_ += kFrame;
    // Five steps fit into six frames: the first frame makes none, the next five one each, 500 in
    // the whole run. The 1e-9 lets a step through when rounding leaves the sum a hair short.
    while (accumulator_ + 1e-9 >= kStep) {
      accumulator_ -= kStep;
      for (std::size_t i = 0; i < walkers_.size(); ++i) {
        const Pose& p = walkerPose_[i];
        walkers_[i]->setWorldTransform(
            btTransform(btQuaternion(p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w),
                        btVector3(p.position.x, p.position.y + kAgentHeight / 2, p.position.z)));
      }
      // With 0 substeps Bullet advances by exactly kStep, without its own accumulator or
      // interpolation.
      world_.stepSimulation(kStep, 0);
      for (std::size_t i = 0; i < boxes_.size(); ++i) {
        // A sleeping box has not moved, so the pose copied while it was last active still holds.
        if (!boxes_[i]->isActive()) continue;
        const btTransform& t = boxes_[i]->getWorldTransform();
        const btQuaternion r = t.getRotation();
        boxPose_[i] = {{t.getOrigin().x(), t.getOrigin().y(), t.getOrigin().z()}, {r.x(), r.y(), r.z(), r.w()}};
      }
    }
    const float dt = static_cast<float>(kFrame);
    crowd_->update(dt, nullptr);
    for (std::size_t i = 0; i < walkerPose_.size(); ++i) {
      const dtCrowdAgent* a = crowd_->getAgent(static_cast<int>(i));
      Pose& p = walkerPose_[i];
      p.position = {a->npos[0], a->npos[1], a->npos[2]};
      const eng::Vec3 flat{a->vel[0], 0, a->vel[2]};
      // Below 0.1 m/s the direction means little, so the walker keeps its facing.
      if (flat.lengthSquared() > 0.01f) {
        const eng::Quat face = eng::Quat::lookRotation(flat);
        const float gap = eng::angle(p.rotation, face);
        // Turns by at most 120 / 60 = 2 in a frame, in the unit eng::angle returns: a gap of 90 is
        // closed by 2/90 of itself, and a gap of 1 at once. The check on gap also avoids dividing
        // by almost nothing.
        if (gap > 0.01f) p.rotation = eng::slerp(p.rotation, face, std::min(1.0f, kTurnSpeed * dt / gap));
      }
    }
  }

 private:
  // The position is the feet for a walker and the centre for a box.
  struct Pose {
    eng::Vec3 position;
    eng::Quat rotation;
  };
  // Mass 0 makes the body static. The body keeps only a plain pointer to the shape, so shapes_
  // takes ownership and must outlive statics_, as the order of the members ensures.
  void addStatic(std::unique_ptr<btCollisionShape> shape, eng::Vec3 at) {
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape.get());
    info.m_startWorldTransform.setOrigin(btVector3(at.x, at.y, at.z));
    statics_.push_back(std::make_unique<btRigidBody>(info));
    world_.addRigidBody(statics_.back().get());
    shapes_.push_back(std::move(shape));
  }

  Layout layout_;
  btDefaultCollisionConfiguration config_;
  // world_ is given pointers to the dispatcher, broadphase, solver and configuration, so these
  // must stay declared before it.
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::unique_ptr<btCollisionShape> boxShape_, capsule_;
  std::vector<std::unique_ptr<btRigidBody>> statics_, boxes_, walkers_;
  std::vector<Pose> boxPose_, walkerPose_;
  dtNavMesh* mesh_ = nullptr;
  dtCrowd* crowd_ = nullptr;
  double accumulator_ = 0;
};

// ---- the runs and the summary ----

struct Best {
  double engineScale = 0, rawScale = 0, engineBattle = 0, rawBattle = 0;
  // 0 means nothing measured yet. Repetitions of 5.2, 4.9 and 5.0 ms leave 4.9.
  static void keep(double& slot, double ms) { slot = slot == 0 ? ms : std::min(slot, ms); }
  // Runs when the program's statics are destroyed, after the benchmarks' own output. If a filter
  // leaves out the raw run, rawScale is still 0 and the ratio prints as 0.
  ~Best() {
    std::printf("battle raw_ms=%.3f\n", rawBattle);
    std::printf("engine_ms=%.3f raw_ms=%.3f ratio=%.3f battle_ms=%.3f\n", engineScale, rawScale,
                rawScale > 0 ? engineScale / rawScale : 0.0, engineBattle);
    std::fflush(stdout);
  }
};
Best best;

// World needs a constructor from WorldSize and a frame(). The slot is a field of best.
template <class World>
void play(benchmark::State& state, const WorldSize& size, double& slot) {
  // Built outside the timed loop, and once per call: with more than one iteration, the second
  // would go on from the settled world, and ms would keep only the last one's figure.
  World world(size);
  double ms = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) world.frame();
    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kFrames;
  }
  Best::keep(slot, ms);
  state.counters["ms_per_frame"] = ms;
}

void BM_EngineScale(benchmark::State& s) { play<EngineWorld>(s, kScale, best.engineScale); }
void BM_RawScale(benchmark::State& s) { play<RawWorld>(s, kScale, best.rawScale); }
void BM_EngineBattle(benchmark::State& s) { play<EngineWorld>(s, kBattle, best.engineBattle); }
void BM_RawBattle(benchmark::State& s) { play<RawWorld>(s, kBattle, best.rawBattle); }

// One iteration plays the 10 s once, from a freshly built world.
BENCHMARK(BM_EngineScale)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawScale)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineBattle)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawBattle)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace
