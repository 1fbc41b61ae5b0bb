#pragma once
// Colliders: the shapes of the physics world. A collider belongs to the nearest PhysicsBody up
// its object's hierarchy (on its own object or an ancestor); with no body above it, it is static.
// A trigger collider is a zone: it reports overlaps (zoneEnter/zoneStay/zoneExit) instead of
// pushing things. `walkable` marks static ground the navigation mesh is built on; other static
// solid colliders are obstacles that carve it. The layer is the object's.
#include <cstdint>
#include <vector>

#include "engine/core/Part.h"
#include "engine/math/Vec3.h"

namespace eng {

class PhysicsBody;
class PhysicsWorld;

// A part's registration with its scene's physics world. Copies start unregistered: a copied
// part makes its own library objects when it becomes active.
struct PhysicsSlot {
  PhysicsWorld* world = nullptr;
  int index = -1;
  PhysicsSlot() = default;
  PhysicsSlot(const PhysicsSlot&) {}
  PhysicsSlot& operator=(const PhysicsSlot&) { return *this; }
  explicit operator bool() const { return world && index >= 0; }
};

enum class ColliderShape { Box, Sphere, Capsule, Mesh, Plane };

class Collider : public Part {
 public:
  static constexpr const char* kTypeName = "Collider";
  using Part::Part;
  virtual ColliderShape shape() const = 0;

  // Offset of the shape from the object's origin, in the object's local space.
  Vec3 center() const { return center_; }
  void setCenter(Vec3 c);
  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);
  bool walkable() const { return walkable_; }
  void setWalkable(bool w) { walkable_ = w; }
  int layer() const;

  // The nearest PhysicsBody up the hierarchy (own object first), or null for a static collider.
  PhysicsBody* body() const;
  // The object owning that body, or the collider's own object when it has none.
  SceneObject& bodyObject() const;

  void activeChanged(bool active) override;
  void removed() override;

  // Internal: the physics world's handle.
  PhysicsSlot& slot() { return slot_; }
  const PhysicsSlot& slot() const { return slot_; }

 protected:
  Collider(const Collider&) = default;
  // The shape's data changed: the world rebuilds it before its next step.
  void shapeChanged();

 private:
  Vec3 center_{};
  bool trigger_ = false;
  bool walkable_ = false;
  PhysicsSlot slot_;
};

class BoxCollider : public Collider {
 public:
  static constexpr const char* kTypeName = "BoxCollider";
  using Collider::Collider;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override { return clonePart(*this, to); }
  ColliderShape shape() const override { return ColliderShape::Box; }

  Vec3 size() const { return size_; }
  void setSize(Vec3 s) {
    size_ = s;
    shapeChanged();
  }

 private:
  Vec3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
 public:
  static constexpr const char* kTypeName = "SphereCollider";
  using Collider::Collider;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override { return clonePart(*this, to); }
  ColliderShape shape() const override { return ColliderShape::Sphere; }

  float radius() const { return radius_; }
  void setRadius(float r) {
    radius_ = r;
    shapeChanged();
  }

 private:
  float radius_ = 0.5f;
};

// A capsule along one local axis (0 = x, 1 = y, 2 = z); `height` includes both caps.
class CapsuleCollider : public Collider {
 public:
  static constexpr const char* kTypeName = "CapsuleCollider";
  using Collider::Collider;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override { return clonePart(*this, to); }
  ColliderShape shape() const override { return ColliderShape::Capsule; }

  float radius() const { return radius_; }
  float height() const { return height_; }
  int direction() const { return direction_; }
  void setRadius(float r) {
    radius_ = r;
    shapeChanged();
  }
  void setHeight(float h) {
    height_ = h;
    shapeChanged();
  }
  void setDirection(int axis) {
    direction_ = axis < 0 || axis > 2 ? 1 : axis;
    shapeChanged();
  }

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

// A triangle mesh in the object's local space. Static ground and walls; under a moving body it
// collides as the convex hull of its vertices.
class MeshCollider : public Collider {
 public:
  static constexpr const char* kTypeName = "MeshCollider";
  using Collider::Collider;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override { return clonePart(*this, to); }
  ColliderShape shape() const override { return ColliderShape::Mesh; }

  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  // Three indices per triangle, each below the vertex count (the loader checks).
  void setMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    shapeChanged();
  }

 private:
  std::vector<Vec3> vertices_;
  std::vector<std::uint32_t> indices_;
};

// A flat ground facing the object's +y: a rectangle of `size` (x by z, in local units) whose
// surface lies at `center`, or, when `infinite`, an endless plane through it. Moving bodies
// land on it; the navigation mesh uses the rectangle.
class PlaneCollider : public Collider {
 public:
  static constexpr const char* kTypeName = "PlaneCollider";
  // How far the solid slab under a finite plane reaches down, so fast bodies do not pass it.
  static constexpr float kThickness = 1.0f;
  using Collider::Collider;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override { return clonePart(*this, to); }
  ColliderShape shape() const override { return ColliderShape::Plane; }

  Vec2 size() const { return size_; }
  bool infinite() const { return infinite_; }
  void setSize(Vec2 s) {
    size_ = s;
    shapeChanged();
  }
  void setInfinite(bool i) {
    infinite_ = i;
    shapeChanged();
  }

 private:
  Vec2 size_{10, 10};
  bool infinite_ = false;
};

}  // namespace eng
