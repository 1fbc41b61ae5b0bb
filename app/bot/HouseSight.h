#pragma once
// What the house's planner sees of the skeleton house, read from the scene as a player reads the
// screen: the kid (where he is and goes), the skeleton (where, how fast, whether it staggers
// stunned), whether the kid was caught, the fires across the way and whether they burn, the ghost,
// the things a finger could take now, and the bath's valve, radio and pool. It calls no behaviour.
#include <optional>
#include <vector>

#include "engine/math/Vec3.h"

namespace eng {
class Scene;
class SceneObject;
class ViewCamera;
}  // namespace eng

namespace app::bot {

// A walker of the house: where it is and how it moves on the ground.
struct Mover {
  eng::SceneObject* object = nullptr;
  eng::Vec3 at{};
  eng::Vec3 velocity{};
  float radius = 0.5f;
  // Where it will be in so many seconds, going on as it goes.
  eng::Vec3 ahead(float seconds) const { return at + eng::Vec3{velocity.x, 0, velocity.z} * seconds; }
};

// A box on the ground: a fire's flames or the pool's water.
struct Area {
  eng::SceneObject* object = nullptr;
  eng::Vec3 centre{};
  float halfX = 0, halfZ = 0;
  bool on = false;
  bool contains(eng::Vec3 p, float margin) const;
};

struct Grabbable {
  eng::SceneObject* object = nullptr;
  eng::Vec2 screen{};
};

class HouseSight {
 public:
  HouseSight(const eng::Scene& scene, const eng::ViewCamera* camera, eng::Vec2 screen);

  std::optional<Mover> kid;       // the walking kid, while he walks the house
  float kidSpeed = 0;             // how fast he walks
  bool kidSpraying = false;       // he stands painting a graffiti
  bool skullInHand = false;
  std::optional<Mover> skeleton;  // while it is out of its lair
  bool skeletonStunned = false;
  bool caught = false;
  std::vector<Area> fires;        // the deadly flames across the way
  std::optional<Mover> ghost;
  std::vector<Grabbable> things;  // what a finger could take now
  eng::SceneObject* valve = nullptr;   // what holds the bath's water back
  eng::Vec3 valvePlace{};              // where it belongs
  eng::SceneObject* radio = nullptr;   // the electric thing
  std::optional<Area> pool;            // the water's zone, at its floor

  // A thing a finger could take now, if it is one of `things`.
  std::optional<Grabbable> takeable(const eng::SceneObject* o) const;
};

}  // namespace app::bot
