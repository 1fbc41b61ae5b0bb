#pragma once
// PoseLock: holds its object at a world height and a world rotation, whatever its parents do: the
// aim marker's cross lies flat on the ground under a thing that is carried, turned or tumbling.
// The animation system applies it every frame, after the animators: the object goes where its
// parents carry the place the scene gave it, at the locked height. A value the scene file does
// not give is left free.
#include <optional>

#include "engine/core/Part.h"
#include "engine/math/Vec3.h"

namespace eng {

class PoseLock : public Part {
 public:
  static constexpr const char* kTypeName = "PoseLock";
  using Part::Part;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override { return clonePart(*this, to); }
  void activeChanged(bool active) override;
  void removed() override;

  std::optional<float> height;  // world y
  std::optional<Vec3> euler;    // world rotation, Euler degrees

  // Puts the object where the lock says (only what differs is written).
  void apply();

 private:
  std::optional<Vec3> place_;  // the local position it had when the lock first held it
};

}  // namespace eng
