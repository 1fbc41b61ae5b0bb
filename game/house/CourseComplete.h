#pragma once
// CourseComplete ("courseComplete"), on what the mummy's wake-up shows: the house is done. The
// skeleton falls to dust and the record goes back to the first stage, so the next run starts the
// house afresh (until then "checknum" keeps the last marker passed, across runs and launches).
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class CourseComplete final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<CourseComplete>& c);

  eng::Ref<eng::SceneObject> skeleton;

  void begin() override;
};

}  // namespace game
