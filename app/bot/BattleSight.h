#pragma once
// What the battle planner sees of a battle, read from the scene as a player reads the screen: the
// walkers still standing (where they are, where they go, how soon they reach the castle, whether
// they burn, how many hits they still take by their look), and the throwables a finger could take
// right now (in view, lying still, the first thing a ray from the camera meets there; a bomb with
// its BOOM button and how far its blast reaches). It calls no behaviour.
#include <optional>
#include <vector>

#include "engine/math/Vec3.h"

namespace eng {
class Button;
class PhysicsWorld;
class Scene;
class SceneObject;
class UiSystem;
class ViewCamera;
}  // namespace eng

namespace app::bot {

// How far apart two points are on the ground.
float horizontalDistance(eng::Vec3 a, eng::Vec3 b);

// A box on the ground (a zone's footprint): centre and half sizes in x and z.
struct Footprint {
  eng::Vec3 centre{};
  float halfX = 0;
  float halfZ = 0;
  // How far a point is from the box on the ground (0 inside).
  float distance(eng::Vec3 p) const;
};

struct Walker {
  eng::SceneObject* object = nullptr;
  eng::Vec3 at{};
  eng::Vec3 velocity{};
  float topSpeed = 0;
  float radius = 0.35f;
  bool pitcher = false;  // it carries a brain: it stops short of the castle and throws
  bool burning = false;  // it walks in flames: the fire finishes it
  bool attacking = false;
  int hits = 1;          // hits it takes by its look (a big one shrinks with each)
  float eta = 0;         // seconds until it strikes the castle at its top speed
  float gap = 0;         // metres it still walks before it stops to strike

  // Where it will be in so many seconds: on along its way, but no further than where it stops.
  eng::Vec3 ahead(float seconds) const;
};

struct Thing {
  eng::SceneObject* object = nullptr;
  eng::Vec2 screen{};     // where a finger takes it
  float halfWidth = 0.4f; // the smaller half width of its collider: a walker nearer than that
                          // and its own radius is hit by it
  bool bomb = false;
  std::optional<eng::Vec2> burstButton;  // a bomb's button, where it will show once it is carried
  const eng::Button* boom = nullptr;     // that button
  float blastReach = 0;                  // how far a bomb's blast sets walkers on fire
};

class BattleSight {
 public:
  BattleSight(eng::Scene& scene, const eng::ViewCamera& camera, eng::Vec2 screen);
  // Only the zones: enough to look at one walker.
  explicit BattleSight(const eng::Scene& scene);

  // A walker as it stands now, if it still stands.
  std::optional<Walker> walker(eng::SceneObject& o) const;

  // Walkers still standing, most urgent first (the soonest at the castle, then the nearest).
  const std::vector<Walker>& walkers() const { return walkers_; }
  // Throwables a finger could take now.
  const std::vector<Thing>& things() const { return things_; }

  // How long a thing falls from height y until it meets a walker's head.
  static float fallTime(float y);
  // A walker is standing: the living keep their figure's proportions, the dead are flattened.
  static bool standing(const eng::SceneObject& o);
  // A pitcher's look: it carries a brain.
  static bool carriesBrain(const eng::SceneObject& o);

 private:
  void readThing(eng::SceneObject& o, eng::PhysicsWorld& physics, const eng::UiSystem* ui,
                 const eng::ViewCamera& camera, eng::Vec2 screen);

  std::optional<Footprint> castleZone_;
  std::optional<Footprint> pitchZone_;
  std::vector<Walker> walkers_;
  std::vector<Thing> things_;
};

}  // namespace app::bot
