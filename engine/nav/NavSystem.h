#pragma once
// NavSystem: the scene's navigation mesh (Recast) and its crowd of agents (DetourCrowd), a scene
// system. prepare() builds the mesh from the static colliders marked walkable; the other static
// solid colliders carve it (it only reads the scene, so it may run off the main thread). A scene
// made in code builds its mesh when its first agent needs one, or on rebuild().
// update(dt) (once per frame, scaled time) steers the crowd and moves the agents' objects.
// Settings: "navigation": {"agentRadius", "agentHeight", "maxClimb", "maxSlope", "cellSize",
// "cellHeight"}.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/math/Vec3.h"

namespace eng {

class NavAgent;

class NavSystem : public SceneSystem {
 public:
  explicit NavSystem(Scene& scene);
  ~NavSystem() override;

  void prepare() override;
  void sceneStarted() override;
  void update(float dt) override;

  // Builds the mesh again from the scene's colliders as they are now.
  void rebuild();
  bool hasMesh() const;
  // The mesh point nearest `p` (within a few metres), if any.
  std::optional<Vec3> nearestPoint(Vec3 p) const;
  // The corners of the shortest path on the mesh, from start to end (empty if there is none).
  std::vector<Vec3> findPath(Vec3 from, Vec3 to) const;
  std::size_t agentCount() const;

  // Internal, called by the agents.
  void addAgent(NavAgent& a);
  void removeAgent(NavAgent& a);
  void destinationChanged(NavAgent& a);
  float remainingDistance(const NavAgent& a) const;
  Vec3 velocity(const NavAgent& a) const;
  bool onMesh(const NavAgent& a) const;

 private:
  struct Impl;
  void build(bool strict);

  std::unique_ptr<Impl> impl_;
  bool built_ = false;
  std::string buildProblem_;
};

}  // namespace eng
