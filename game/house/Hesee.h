#pragma once
// hesee, on the player: what reaches the player. The first fatal contact of a run (the skeleton
// or the ghost, unless the skeleton is stunned; the deadly "Zemo " always) halts the chase
// ("stopset" 1), strikes the player and shows the end panel with smoke, blood and the axe's
// sound. Doors the player reaches swing open; a checkpoint marker touched is recorded in
// "checknum" and removed; the "conf" marker shows the confetti. wake/go get the player up and
// walking again.
#include <string>

#include "engine/anim/AnimController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Placement.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/media/SoundSource.h"

namespace game {

class hesee final : public eng::Behaviour {
 public:
  eng::Ref<eng::AnimController> anim;          // the player's animator
  eng::Ref<eng::Placement> gameplayer;         // kept for the scene
  eng::Ref<eng::AnimController> skeletonanim;  // the skeleton's animator
  eng::Ref<eng::SceneObject> EndCont;          // the end panel
  eng::Ref<eng::SceneObject> smoke;
  eng::Ref<eng::SceneObject> stars;            // copied at the player on the first marker
  eng::Ref<eng::SceneObject> blood;            // copied at the player when struck; shown itself by "Zemo "
  eng::Ref<eng::SoundSource> blade;
  eng::Ref<eng::SoundSource> footsteps;
  eng::Ref<eng::SceneObject> fall;             // kept for the scene
  eng::Ref<eng::SceneObject> progressBar;      // kept for the scene
  eng::Ref<eng::SceneObject> WinCont;          // kept for the scene
  eng::Ref<eng::SceneObject> confetti;
  float dY = -200;   // door angles, degrees about y
  float adY = 20;
  float dY2 = 30;
  float adY2 = -220;
  std::string nextLevel;  // kept for the scene

  void begin() override;
  void tick() override;
  void zoneEnter(eng::Collider& other) override;

  void wake();
  void go();

  float hurtCount() const { return hurt; }
  float lastChecker() const { return checknum; }

 private:
  void caught();
  void burnt();
  void endPanel();

  float hurt = 0;
  float stopset2 = 0;
  float stopset = 0;
  float checknum = 0;
};

}  // namespace game
