#pragma once
// The skull quest. ObjectThrowing, on the skull: its grab control shows while the player is
// within reach (1.5); TO picks the skull up (it hangs from `playerCam`, shown in the player's
// hand) and put sets it down where it is. skullchecker, on the delivery place: the skull brought
// there lights the fire, swaps the pictures and arms the ghost trap skeletexploder, which destroys
// the ghost "Ghost_1" when it floats in.
#include "engine/core/Behaviour.h"
#include "engine/core/Placement.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// Within reach of the player: the straight-line distance, all three axes, at most `reach`.
bool withinReach(const eng::Placement& a, const eng::Placement& b, float reach);

class ObjectThrowing final : public eng::Behaviour {
 public:
  static constexpr float kReach = 1.5f;

  eng::Ref<eng::Placement> player;
  eng::Ref<eng::Placement> playerCam;  // the carried skull hangs from it
  float throwForce = 10;               // kept for the scene
  int dmg = 0;                         // kept for the scene
  eng::Ref<eng::SceneObject> GrabButton;
  eng::Ref<eng::SceneObject> handskull;  // the skull in the player's hand
  eng::Ref<eng::SceneObject> origskull;  // the skull in its place
  eng::Ref<eng::SceneObject> PutButton;

  void tick() override;

  // Picks the skull up if the player is within reach (the grab control).
  void TO();
  // Puts it down where it is (the put control).
  void put();

  bool carried() const { return beingCarried; }
  bool playerWasNear() const { return hasPlayer; }

 private:
  bool hasPlayer = false;
  bool beingCarried = false;
  bool touched = false;
};

class skullchecker final : public eng::Behaviour {
 public:
  eng::Ref<eng::SceneObject> blackpic, okpic, fire, drop, skull, grab, handskull, skeletexploder;

  void zoneEnter(eng::Collider& other) override;
};

class skeletexploder final : public eng::Behaviour {
 public:
  eng::Ref<eng::SceneObject> ghost;

  void zoneEnter(eng::Collider& other) override;
};

}  // namespace game
