#pragma once
// randomhit: switches on one of eight objects, drawn when it begins; the others keep the state
// the scene gave them.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class randomhit final : public eng::Behaviour {
 public:
  std::array<eng::Ref<eng::SceneObject>, 8> hits;  // hit1 .. hit8

  void begin() override;
  int choice() const { return num; }

 private:
  int num = 0;  // which one, 0..7
};

}  // namespace game
