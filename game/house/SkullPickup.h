#pragma once
// SkullPickup ("ObjectThrowing"), on the skull of the skull quest: its grab control shows while
// the player is within reach (1.5) and not caught; TO picks the skull up (it hangs from
// `playerCam`, shown in the player's hand) and put sets it down where it is. Brought to the
// delivery place (SkullDelivery), it arms the ghost trap.
//
// The first time the player, a walking kid, comes within reach of the skull lying in its place he
// lingers there kLinger seconds (WalkingKid::linger), or until the skull is taken: at his pace the
// control would show for about a second as he walks past.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Placement.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class SkullPickup final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<SkullPickup>& c);

  static constexpr float kReach = 1.5f;
  static constexpr float kLinger = 3.5f;  // seconds the kid stands by the skull

  eng::Ref<eng::Placement> player;
  eng::Ref<eng::Placement> playerCam;
  float throwForce = 10;
  int dmg = 0;
  eng::Ref<eng::SceneObject> GrabButton;
  eng::Ref<eng::SceneObject> handskull;
  eng::Ref<eng::SceneObject> origskull;
  eng::Ref<eng::SceneObject> PutButton;

  void tick() override;

  // Picks the skull up if the player is within reach (the grab control).
  void TO();
  // Puts it down where it is (the put control).
  void put();

  bool carried() const { return beingCarried_; }
  bool playerWasNear() const { return hasPlayer_; }

 private:
  bool hasPlayer_ = false;
  bool beingCarried_ = false;
  bool touched_ = false;
  bool kidLingered_ = false;
};

}  // namespace game
