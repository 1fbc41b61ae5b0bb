/*
 * Derives world position, rotation and scale from a tree of local values, on demand. Setters store
 * local values and drop the cached world values down the subtree; the next read recomputes them
 * through the parents. World setters first convert into the parent's space, then use the local
 * setters. Re-parenting also brings the scene's root list and the object's activation up to date.
 */
#include "engine/core/Placement.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace eng {
namespace {
// A zero divisor gives 0 instead of infinity: (4, 3, 5) by (2, 0, 1) is (2, 0, 5).
Vec3 divide(Vec3 a, Vec3 b) {
  auto safe = [](float n, float d) { return d == 0 ? 0.0f : n / d; };
  return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}
}  // namespace

void Placement::markChanged() {
  ++changeCount_;
  worldValid_ = false;
  // An own-space child is skipped with its whole subtree, as nothing below it depends on this
  // placement.
  for (Placement* c : children_)
    if (!c->ownSpace_) c->markChanged();
}

void Placement::setOwnSpace(bool own) {
  if (ownSpace_ == own) return;
  ownSpace_ = own;
  markChanged();
}

void Placement::updateWorld() const {
  if (worldValid_) return;
  if (parent_ && !ownSpace_) {
    Vec3 pp = parent_->position();
    Quat pr = parent_->rotation();
    Vec3 ps = parent_->lossyScale();
    // Scale, then rotate, then move: local x 1 under an unrotated parent at x 10 with scale 2
    // lands at 12.
    worldPosition_ = pp + pr * scale(ps, localPosition_);
    worldRotation_ = (pr * localRotation_).normalized();
    worldScale_ = scale(ps, localScale_);
  } else {
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  worldValid_ = true;
}

Vec3 Placement::position() const {
  updateWorld();
  return worldPosition_;
}
Quat Placement::rotation() const {
  updateWorld();
  return worldRotation_;
}
Vec3 Placement::lossyScale() const {
  updateWorld();
  return worldScale_;
}

void Placement::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  markChanged();
}
void Placement::setLocalRotation(Quat q) {
  localRotation_ = q.normalized();
  markChanged();
}
void Placement::setLocalScale(Vec3 s) {
  localScale_ = s;
  markChanged();
}

void Placement::setPosition(Vec3 p) {
  if (!parent_ || ownSpace_) return setLocalPosition(p);
  // Undoes updateWorld's steps in reverse: world x 12 under a parent at 10 with scale 2 gives
  // local 1. On an axis where the parent's scale is 0 the local value becomes 0.
  Vec3 rel = parent_->rotation().inverse() * (p - parent_->position());
  setLocalPosition(divide(rel, parent_->lossyScale()));
}

void Placement::setRotation(Quat q) {
  if (!parent_ || ownSpace_) return setLocalRotation(q);
  setLocalRotation(parent_->rotation().inverse() * q);
}

void Placement::setPositionAndRotation(Vec3 p, Quat q) {
  setPosition(p);
  setRotation(q);
}

void Placement::lookAt(Vec3 target, Vec3 worldUp) {
  Vec3 d = target - position();
  // Closer than a millionth of a unit there is no usable direction, so the rotation stays.
  if (d.lengthSquared() < 1e-12f) return;
  setRotation(Quat::lookRotation(d, worldUp));
}

void Placement::translate(Vec3 d, Space relativeTo) {
  setPosition(position() + (relativeTo == Space::Self ? rotation() * d : d));
}

void Placement::rotate(Vec3 eulerDegrees, Space relativeTo) {
  Quat e = Quat::euler(eulerDegrees);
  // Multiplying on the right turns about the own axes, on the left about the world axes.
  if (relativeTo == Space::Self)
    setLocalRotation(localRotation_ * e);
  else
    setRotation(e * rotation());
}

Mat4 Placement::localToWorld() const { return Mat4::trs(position(), rotation(), lossyScale()); }

Vec3 Placement::transformPoint(Vec3 local) const { return position() + rotation() * scale(lossyScale(), local); }

Vec3 Placement::inverseTransformPoint(Vec3 world) const {
  return divide(rotation().inverse() * (world - position()), lossyScale());
}

void Placement::setParent(Placement* parent, bool keepWorld) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->isChildOf(*this)) return;  // would make a cycle
  // Read before the link changes, while these values still come from the old parent.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  // rootsChanged reads the template flag, so the flag is refreshed first.
  owner_->refreshTemplate();
  owner_->scene().rootsChanged(*owner_);
  if (keepWorld) {
    if (parent_ && !ownSpace_) {
      localPosition_ = divide(parent_->rotation().inverse() * (wp - parent_->position()), parent_->lossyScale());
      localRotation_ = (parent_->rotation().inverse() * wr).normalized();
      localScale_ = divide(ws, parent_->lossyScale());
    } else {
      localPosition_ = wp;
      localRotation_ = wr;
      localScale_ = ws;
    }
  }
  // Needed without keepWorld too: the local values stay, but they now hang from another parent. It
  // precedes the activation update so that code run by it reads fresh world values.
  markChanged();
  owner_->hierarchyActivationChanged();
}

// Empty and "." segments are skipped, so "a//b" equals "a/b"; ".." above a root gives null. The
// first child with a matching name is taken without backtracking: if two children are called "a",
// "a/b" looks in the first alone.
Placement* Placement::find(std::string_view path) const {
  const Placement* at = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    const Placement* next = nullptr;
    if (part == "..") {
      next = at->parent_;
    } else {
      for (Placement* c : at->children_)
        if (c->object().name() == part) {
          next = c;
          break;
        }
    }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<Placement*>(at);
}

Placement* Placement::root() {
  Placement* p = this;
  while (p->parent_) p = p->parent_;
  return p;
}

// A placement counts as its own child here.
bool Placement::isChildOf(const Placement& ancestor) const {
  for (const Placement* p = this; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

std::size_t Placement::siblingIndex() const {
  if (!parent_) return owner_->scene().rootIndex(*owner_);
  auto& sib = parent_->children_;
  return static_cast<std::size_t>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Placement::setSiblingIndex(std::size_t index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // The index applies after the removal: in [A, B, C], moving A to 1 gives [B, A, C]. Larger
  // values are clamped to the end.
  sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(std::min(index, sib.size())), this);
}

void Placement::detachForRemoval() {
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
  }
}

}  // namespace eng
