#pragma once
// Placement: where a scene object is. Holds the hierarchy (parent and children) and the local
// position, rotation and scale; world values are derived from the parents and cached.
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Mat4.h"
#include "engine/math/Quat.h"

namespace eng {

class SceneObject;

enum class Space { Self, World };

class Placement : public Object {
 public:
  explicit Placement(SceneObject& owner) : owner_(&owner) {}

  SceneObject& object() const { return *owner_; }

  // Hierarchy.
  Placement* parent() const { return parent_; }
  const std::vector<Placement*>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  Placement* child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  // Re-parents; with keepWorld the world position, rotation and (as far as it can) scale stay.
  void setParent(Placement* parent, bool keepWorld = true);
  // A placement of its own space: its world values are its local values whatever its parent
  // (a screen canvas under a 3D object stays on the screen). Its parent's moves do not reach it.
  void setOwnSpace(bool own);
  bool ownSpace() const { return ownSpace_; }
  // A descendant by a "/"-separated path of names; "" is this placement.
  Placement* find(std::string_view path) const;
  Placement* root();
  bool isChildOf(const Placement& ancestor) const;
  std::size_t siblingIndex() const;
  void setSiblingIndex(std::size_t index);

  // Local values (relative to the parent).
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalPosition(Vec3 p);
  void setLocalRotation(Quat q);
  void setLocalScale(Vec3 s);
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }

  // World values.
  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void setPosition(Vec3 p);
  void setRotation(Quat q);
  void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
  void setPositionAndRotation(Vec3 p, Quat q);

  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  Vec3 up() const { return rotation() * Vec3::up(); }

  // Turns +z towards the target point, with +y towards worldUp.
  void lookAt(Vec3 target, Vec3 worldUp = Vec3::up());
  // Moves by d measured along the own axes (Self) or the world axes (World).
  void translate(Vec3 d, Space relativeTo = Space::Self);
  // Turns by Euler angles about the own axes (Self) or the world axes (World).
  void rotate(Vec3 eulerDegrees, Space relativeTo = Space::Self);

  Mat4 localToWorld() const;
  Mat4 worldToLocal() const { return localToWorld().inverse(); }
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 inverseTransformDirection(Vec3 world) const { return rotation().inverse() * world; }

  // Counts every change of this placement's world values (also through a parent): parts that
  // mirror the placement elsewhere (physics bodies, agents) compare it to see a move by code.
  std::uint64_t changeCount() const { return changeCount_; }

  // Internal: detaches from the parent without touching the world values (object removal).
  void detachForRemoval();

 private:
  void markChanged();
  void updateWorld() const;

  SceneObject* owner_;
  Placement* parent_ = nullptr;
  std::vector<Placement*> children_;
  bool ownSpace_ = false;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  std::uint64_t changeCount_ = 0;

  mutable bool worldValid_ = false;
  mutable Vec3 worldPosition_{};
  mutable Quat worldRotation_{};
  mutable Vec3 worldScale_{1, 1, 1};
};

}  // namespace eng
