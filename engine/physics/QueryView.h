#pragma once
// Internal to engine/physics: what the world's queries see. Each collider is kept here with the
// shape its data makes now, placed where its object stands now, and its bounding box; the view
// is refreshed from the scene when a query is asked and is never written into the simulation.
// A query therefore sees the scene as it is (a move by code, a copy made this frame, a resized
// collider) and leaves the next step exactly as it would have been without it: it adds no
// object to Bullet's world, moves none, updates no bounding box of its broadphase and wakes
// nothing.
//
// The simulation's own shape serves when it was built from what the collider is now (the same
// data, scale and kind); otherwise the view builds one of its own (a shape is a pure function of
// those three).
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/physics/BulletShapes.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

class QueryView {
 public:
  // One collider as the simulation holds it.
  struct Source {
    Collider* part = nullptr;
    std::uint64_t version = 0;  // counts changes of the collider's data
    bool movable = false;       // it belongs to a body (meshes are hulls, planes slabs)
    // The simulation's shape and what it was built from (null: none yet).
    const BuiltShape* built = nullptr;
    std::uint64_t builtVersion = 0;
    bool builtMovable = false;
    Vec3 builtScale{1, 1, 1};
  };

  // Brings entry `index` up to date with its collider; called for every live collider before a
  // query.
  void see(std::size_t index, const Source& source);
  // The collider of entry `index` left the world.
  void forget(std::size_t index);

  // The nearest hit within `length` (finite) along the ray among colliders on the mask's layers.
  std::optional<RaycastHit> raycast(const Ray& ray, float length, unsigned layerMask) const;

 private:
  struct Entry {
    Collider* part = nullptr;
    std::uint64_t change = ~std::uint64_t{0};  // the placement's change count it was taken at
    std::uint64_t version = ~std::uint64_t{0};
    bool movable = false;
    Vec3 scale{1, 1, 1};
    btTransform at = btTransform::getIdentity();  // the shape's frame in the world
    btVector3 low{0, 0, 0}, high{0, 0, 0};        // its bounding box
    BuiltShape own;                               // when the simulation's shape is not this one
    const btCollisionShape* shape = nullptr;      // valid from `see` to the end of the query
  };
  std::vector<Entry> entries_;
};

}  // namespace eng
