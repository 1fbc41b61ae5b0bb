#pragma once
// JoyWalker: joystick control, the way to play on once the power bar is empty and the hands are
// tired. The touch stick walks the hero over the navigation mesh at a person's pace (how far the
// thumb pushes says how fast, up to `speed`), in the directions of the view that follows it: up
// the screen walks away from the camera. The castle is in its way, not under its feet: it walks
// round the castle's walls (their solid colliders, widened by its radius), sliding along them
// when pushed into them. The camera (`view`) keeps its own angle and frames the hero and the
// attackers nearest it (up to `framed`, within `frameReach` metres), standing back as far as it
// must, never nearer than `viewOffset`, and moves smoothly. The hero fights by walking into the
// zombies: one inside its reach (the trigger on its object) takes a blow every `strikeEvery`
// seconds, one hit as from a thrown thing (a big zombie needs three), and its animators get the
// trigger "strike"; the bool "walk" is true while it walks. Zombies pay it no heed and walk on to
// the castle.
#include <optional>

#include "engine/anim/AnimController.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Placement.h"
#include "engine/core/Ref.h"
#include "engine/media/ParticleEffect.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Joystick.h"

namespace game {

class JoyWalker final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<JoyWalker>& c);

  static constexpr float kLookAhead = 2;         // metres ahead of the hero its destination lies
  static constexpr float kViewSmoothing = 0.25f;  // seconds the view takes to catch up
  static constexpr float kWallGap = 0.15f;       // kept between the hero's radius and the castle's walls

  eng::Ref<eng::Joystick> stick;
  eng::Ref<eng::NavAgent> agent;
  eng::Ref<eng::Placement> view;
  eng::Vec3 viewOffset{0, 11, -8};
  float speed = 5;
  float strikeEvery = 0.45f;
  int framed = 2;
  float frameReach = 30;
  eng::Ref<eng::AnimController> boyAnim;
  eng::Ref<eng::AnimController> girlAnim;
  eng::Ref<eng::ParticleEffect> strikePart;

  void begin() override;
  void tick() override;
  void lateTick() override;
  void zoneStay(eng::Collider& other) override;

  // Blows dealt so far.
  int strikes() const { return strikes_; }
  // The push of the stick that walks the hero along `direction` on the ground, as this view sees
  // it (the inverse of the stick's mapping): x right, y up the screen, length 1; zero for none.
  static eng::Vec2 pushToward(const eng::Placement& view, eng::Vec3 direction);

  // The castle's footprint the hero keeps out of: its walls on the ground, widened by the hero's
  // radius and kWallGap.
  struct Footprint {
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    bool contains(eng::Vec3 p) const { return p.x > minX && p.x < maxX && p.z > minZ && p.z < maxZ; }
  };
  const std::optional<Footprint>& keepOut() const { return keepOut_; }
  // Where the hero heads, and at what share of its pace, when it wants to go `ahead` metres along
  // `heading` (unit, on the ground) from `from`: so far, unless that runs into the footprint;
  // then up to the wall it would meet, and at the wall along it (slower the more it pushes into
  // it; not at all straight at it) no further than the next wall; straight out if it stands inside.
  struct Way {
    eng::Vec3 to;
    float pace;
  };
  static Way roundTheWalls(const Footprint& walls, eng::Vec3 from, eng::Vec3 heading, float ahead);
  // Where the view stands to frame the hero and the attackers nearest it.
  eng::Vec3 framingPosition() const;

 private:
  std::optional<Footprint> castleFootprint() const;

  float sinceStrike_ = 1e9f;
  int strikes_ = 0;
  eng::Vec3 viewVelocity_{};
  std::optional<Footprint> keepOut_;
};

}  // namespace game
