#include "game/decor/Stride.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Geometry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {
namespace {
constexpr float kSkin = 0.02f;      // kept between the walker and what it meets
constexpr float kSideShare = 0.9f;  // where the side rays start, as a share of the radius
constexpr float kFlattest = 0.25f;  // the slantest meeting counted (cos of the angle to the normal)

eng::Vec3 flat(eng::Vec3 v) { return {v.x, 0, v.z}; }

struct Block {
  float free;       // how far the walker can go along the direction
  eng::Vec3 normal; // what stopped it, flattened; zero if nothing did
};

// How far a walker at `feet` can go along the unit direction `dir`, up to `want`.
Block reach(eng::PhysicsWorld& world, eng::Vec3 feet, eng::Vec3 dir, float want, float radius) {
  const eng::Vec3 side = eng::Vec3{dir.z, 0, -dir.x} * (radius * kSideShare);
  // The side rays meet the walker's outline this far ahead of its middle.
  const float sideAhead = radius * std::sqrt(1 - kSideShare * kSideShare);
  const struct {
    eng::Vec3 offset;
    float ahead;
  } rays[] = {{{}, radius}, {side, sideAhead}, {side * -1.0f, sideAhead}};
  Block b{want, {}};
  const eng::Vec3 knee = feet + eng::Vec3{0, kKneeHeight, 0};
  for (const auto& r : rays) {
    // Met at a slant, a surface is touched sooner: the walker's edge reaches it when its middle
    // is (reach / cos) away along the way it goes.
    auto hit = world.raycast(eng::Ray{knee + r.offset, dir}, want + (r.ahead + kSkin) / kFlattest);
    if (!hit || hit->collider->isTrigger()) continue;
    const eng::Vec3 normal = flat(hit->normal).normalized();
    const float facing = std::max(kFlattest, -eng::dot(dir, normal));
    const float free = std::max(0.0f, hit->distance - (r.ahead + kSkin) / facing);
    if (free < b.free) b = {free, normal};
  }
  return b;
}
}  // namespace

eng::Vec3 stride(eng::PhysicsWorld& world, eng::Vec3 feet, eng::Vec3 step, float radius) {
  eng::Vec3 move = flat(step);
  eng::Vec3 at = feet;
  // One straight stretch, then one slide along what stopped it.
  for (int leg = 0; leg < 2; ++leg) {
    const float want = move.length();
    if (want < 1e-5f) break;
    const eng::Vec3 dir = move / want;
    const Block b = reach(world, at, dir, want, radius);
    at += dir * b.free;
    if (b.free >= want || b.normal.lengthSquared() < 0.5f) break;
    const eng::Vec3 left = dir * (want - b.free);
    move = left - b.normal * eng::dot(left, b.normal);
  }
  return at;
}

}  // namespace game
