#pragma once
// PlayerContacts ("hesee"), on the player: what reaches the player. The first fatal contact of a
// run (the skeleton or the ghost, unless the skeleton is stunned; the deadly "Zemo " always) halts
// the chase ("stopset" 1), strikes the player and shows the end panel with smoke, blood and the
// axe's sound. Doors the player reaches swing open; a checkpoint marker touched raises the record
// "checknum" to its number (never lowers it) and is removed; the "conf" marker shows the confetti. wake/go get the player up and
// walking again.
#include <string>

#include "engine/anim/AnimController.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Placement.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/media/SoundSource.h"

namespace game {

class PlayerContacts final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<PlayerContacts>& c);

  eng::Ref<eng::AnimController> anim;
  eng::Ref<eng::Placement> gameplayer;
  eng::Ref<eng::AnimController> skeletonanim;
  eng::Ref<eng::SceneObject> EndCont;
  eng::Ref<eng::SceneObject> smoke;
  eng::Ref<eng::SceneObject> stars;
  eng::Ref<eng::SceneObject> blood;
  eng::Ref<eng::SoundSource> blade;
  eng::Ref<eng::SoundSource> footsteps;
  eng::Ref<eng::SceneObject> fall;
  eng::Ref<eng::SceneObject> progressBar;
  eng::Ref<eng::SceneObject> WinCont;
  eng::Ref<eng::SceneObject> confetti;
  float dY = -200;
  float adY = 20;
  float dY2 = 30;
  float adY2 = -220;
  std::string nextLevel;

  void begin() override;
  void tick() override;
  void zoneEnter(eng::Collider& other) override;

  void wake();
  void go();

  float hurtCount() const { return hurt_; }
  float record() const { return checknum_; }

 private:
  void caught();
  void burnt();
  void endPanel();

  float hurt_ = 0;
  float stopset2_ = 0;
  float stopset_ = 0;
  float checknum_ = 0;
};

}  // namespace game
