#pragma once
// Attach: holds its object at the world place and turn of the first of its targets that is
// active in the hierarchy, so one thing can sit in the hand of whichever of several figures is
// shown (a line or a spark that starts at "the hand"). With no target active it stays where it
// was. The animation system applies it every frame after the animators, so it follows the pose
// of this frame, and before the pose locks.
#include <vector>

#include "engine/core/Part.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace eng {

class Attach : public Part {
 public:
  static constexpr const char* kTypeName = "Attach";
  using Part::Part;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override { return clonePart(*this, to); }
  void remap(const CloneMap& map) override;
  void activeChanged(bool active) override;
  void removed() override;

  std::vector<Ref<SceneObject>> targets;  // in order of preference

  // The target it follows now, or null.
  const SceneObject* current() const;
  // Puts the object on the current target (only what differs is written).
  void apply();
};

}  // namespace eng
