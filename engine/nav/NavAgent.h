#pragma once
// NavAgent: a walker on the scene's navigation mesh, steered by Detour's crowd. It moves its
// object (a kinematic body there follows, so zones and contacts see it) and turns it to face its
// motion. While its object is active it is on the mesh, placed on the nearest mesh point when it
// joins; an object moved by code takes its agent with it.
#include "engine/core/Part.h"
#include "engine/math/Vec3.h"

namespace eng {

class NavSystem;

// The agent's registration with its scene's navigation; copies start unregistered.
struct NavSlot {
  NavSystem* system = nullptr;
  int index = -1;
  NavSlot() = default;
  NavSlot(const NavSlot&) {}
  NavSlot& operator=(const NavSlot&) { return *this; }
  explicit operator bool() const { return system && index >= 0; }
};

class NavAgent : public Part {
 public:
  static constexpr const char* kTypeName = "NavAgent";
  using Part::Part;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override { return clonePart(*this, to); }
  void activeChanged(bool active) override;
  void removed() override;

  // Steering values; changes take effect at the next update.
  float speed = 3.5f;             // m/s; 0 stands (the agent never moves faster than this)
  float angularSpeed = 120.0f;    // degrees/s the object turns towards its motion
  float acceleration = 8.0f;      // m/s²
  float stoppingDistance = 0.0f;  // m: it stops this close to its destination
  float radius = 0.5f;
  float height = 2.0f;
  // How strongly it keeps its distance from the other walkers near it (within twelve radii). A
  // slow walker is held off far from a standing one; 0 lets it walk up to others (until they touch).
  float separation = 2.0f;
  float baseOffset = 0.0f;        // m its object's origin stands above the mesh (a figure centred on its middle)
  // False: it keeps to its own way, neither steering round other agents nor keeping apart from
  // them (it still cannot walk through them); the others still steer round it.
  bool avoidsOthers = true;

  // Walks to the mesh point nearest `point`.
  void setDestination(Vec3 point);
  Vec3 destination() const { return destination_; }
  bool hasDestination() const { return hasDestination_; }
  // Forgets the destination; the agent slows to a stop.
  void resetPath();
  // Along the path to the destination (0 without one).
  float remainingDistance() const;
  Vec3 velocity() const;
  bool isOnNavMesh() const;

  NavSlot& slot() { return slot_; }
  const NavSlot& slot() const { return slot_; }

 private:
  Vec3 destination_{};
  bool hasDestination_ = false;
  NavSlot slot_;
};

}  // namespace eng
