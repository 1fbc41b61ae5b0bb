/*
 * Holds the settings of 2D colliders and bodies and passes changes on to the scene's 2D world. The
 * parts keep plain data; a slot with a world pointer and a record index links a part to the Box2D
 * objects made for it. Setters store the value first and then notify the world through the slot,
 * which does nothing while the part is unregistered. The world reads the values back from the part
 * when it next builds or updates its objects.
 */
#pragma once
// 2D physics parts on Box2D: bodies and colliders in the x/y plane of their objects (the 2D grab
// mode). A 2D collider belongs to the nearest PhysicsBody2D up its hierarchy, or is static.
#include "engine/core/Part.h"
#include "engine/math/Vec3.h"

namespace eng {

class Physics2DWorld;
class PhysicsBody2D;

// A part's registration with its scene's 2D world; copies start unregistered.
struct Physics2DSlot {
  Physics2DWorld* world = nullptr;
  int index = -1;
  Physics2DSlot() = default;
  Physics2DSlot(const Physics2DSlot&) {}
  // Assignment keeps the target's own registration, so overwriting a part's data neither loses its
  // record nor makes two parts share one.
  Physics2DSlot& operator=(const Physics2DSlot&) { return *this; }
  explicit operator bool() const { return world && index >= 0; }
};

class Collider2D : public Part {
 public:
  static constexpr const char* kTypeName = "Collider2D";
  using Part::Part;

  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 o);
  bool isTrigger() const { return trigger_; }
  void setTrigger(bool t);

  // Looked up on each call and not cached, so the result follows changes of the hierarchy.
  PhysicsBody2D* body() const;
  SceneObject& bodyObject() const;

  void activeChanged(bool active) override;
  void removed() override;
  Physics2DSlot& slot() { return slot_; }
  const Physics2DSlot& slot() const { return slot_; }

 protected:
  // Lets the concrete colliders be cloned: offset and trigger are copied, while the slot of the
  // copy starts empty.
  Collider2D(const Collider2D&) = default;
  void shapeChanged();

 private:
  Vec2 offset_{};
  bool trigger_ = false;
  Physics2DSlot slot_;
};

class BoxCollider2D : public Collider2D {
 public:
  static constexpr const char* kTypeName = "BoxCollider2D";
  using Collider2D::Collider2D;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override { return clonePart(*this, to); }
  Vec2 size() const { return size_; }
  void setSize(Vec2 s) {
    size_ = s;
    shapeChanged();
  }

 private:
  Vec2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
 public:
  static constexpr const char* kTypeName = "CircleCollider2D";
  using Collider2D::Collider2D;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override { return clonePart(*this, to); }
  float radius() const { return radius_; }
  void setRadius(float r) {
    radius_ = r;
    shapeChanged();
  }

 private:
  float radius_ = 0.5f;
};

class PhysicsBody2D : public Part {
 public:
  static constexpr const char* kTypeName = "PhysicsBody2D";
  using Part::Part;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override { return clonePart(*this, to); }
  void activeChanged(bool active) override;
  void removed() override;

  float mass() const { return mass_; }
  void setMass(float m);
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float g);
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool f);
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool k);
  float drag() const { return drag_; }
  void setDrag(float d);

  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  // Moves the body to a position of the x/y plane at the next physics step.
  void movePosition(Vec2 position);

  Physics2DSlot& slot() { return slot_; }
  const Physics2DSlot& slot() const { return slot_; }
  // The velocity last given to setVelocity, not the simulated one. The world starts a new Box2D
  // body with it.
  Vec2 storedVelocity() const { return velocity_; }

 private:
  void changed();

  float mass_ = 1.0f;
  float gravityScale_ = 1.0f;
  bool freezeRotation_ = false;
  bool kinematic_ = false;
  float drag_ = 0.0f;
  Vec2 velocity_{};
  Physics2DSlot slot_;
};

}  // namespace eng
