#pragma once
// MarkerNotes ("LevelParticalAchieve"): notes the markers "Checker1" to "Checker3" it meets and
// nothing more.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class MarkerNotes final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<MarkerNotes>& c);

  eng::Ref<eng::SceneObject> player;

  void zoneEnter(eng::Collider& other) override;

  float noted() const { return checknum_; }

 private:
  float checknum_ = 0;
};

}  // namespace game
