// Scene-file loaders of the physics parts.
#include <functional>
#include <string>

#include "engine/content/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsSetup.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {
namespace {

// A setter that takes only values above 0 (sizes, masses).
template <class Set>
auto positive(Set set) {
  // The setter is captured by value because the returned lambda outlives this call. std::invoke
  // lets it be a pointer to a member function, called on whatever part type is being loaded.
  return [set](auto& part, float v, const LoadContext& c) {
    // Written as !(v > 0) rather than v <= 0 so that NaN is refused too.
    if (!(v > 0)) c.fail("a number above 0");
    std::invoke(set, part, v);
  };
}
// V can't be deduced from the arguments, so callers spell it out, as in positiveSize<Vec2>; the
// message is passed in because the axes differ from shape to shape.
template <class V, class Set>
auto positiveSize(Set set, const char* expected) {
  return [set, expected](auto& part, V v, const LoadContext& c) {
    for (float f : {v.x, v.y})
      if (!(f > 0)) c.fail(expected);
    std::invoke(set, part, v);
  };
}

// An axis: "x", "y", "z" or 0, 1, 2.
int axisOf(const json& v, const LoadContext& c) {
  // A parsed -1 or 1.0 is not an unsigned number and falls through to the failure. The comparison
  // is done in 64 bits, before the cast to int, so a huge number can't wrap round into 0 to 2.
  if (v.is_number_unsigned() && v.get<std::uint64_t>() <= 2) return static_cast<int>(v.get<std::uint64_t>());
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    if (s == "x") return 0;
    if (s == "y") return 1;
    if (s == "z") return 2;
  }
  // No return follows, here or in freezeBits: both rely on fail() not coming back.
  c.fail("an axis: \"x\", \"y\" or \"z\"");
}

// Freezing: true/false for all three axes, or [x, y, z] of booleans.
unsigned freezeBits(const json& v, const LoadContext& c, unsigned x, unsigned y, unsigned z) {
  if (v.is_boolean()) return v.get<bool>() ? x | y | z : 0;
  // Each true picks its own bit: [true, false, true] with the rotation bits 8, 16 and 32 gives 8 |
  // 32 = 40.
  if (v.is_array() && v.size() == 3 && v[0].is_boolean() && v[1].is_boolean() && v[2].is_boolean())
    return (v[0].get<bool>() ? x : 0) | (v[1].get<bool>() ? y : 0) | (v[2].get<bool>() ? z : 0);
  c.fail("true, false or [x, y, z] of true/false");
}

// The way back from freezeBits: 40 with the rotation bits gives [true, false, true]. The result is
// an array even when the file said plain true or false.
json bitsJson(unsigned bits, unsigned x, unsigned y, unsigned z) {
  return json::array({(bits & x) != 0, (bits & y) != 0, (bits & z) != 0});
}

// The properties every collider has.
template <class C>
PartBuilder<C> collider(Registry& r) {
  // The builder is handed back so that the caller can go on chaining the properties of its own
  // shape after these shared ones.
  return std::move(r.addPart<C>()
                       .property("center", &Collider::center, &Collider::setCenter)
                       .property("trigger", &Collider::isTrigger, &Collider::setTrigger)
                       .property("walkable", &Collider::walkable, &Collider::setWalkable)
                       .hint("static ground the navigation mesh is built on"));
}

template <class C>
PartBuilder<C> collider2D(Registry& r) {
  return std::move(r.addPart<C>()
                       .property("offset", &Collider2D::offset, &Collider2D::setOffset)
                       .property("trigger", &Collider2D::isTrigger, &Collider2D::setTrigger));
}

}  // namespace

void registerPhysicsParts(Registry& r) {
  collider<BoxCollider>(r).property("size", &BoxCollider::size,
                                    [](BoxCollider& p, Vec3 v, const LoadContext& c) {
                                      // Zero passes here, unlike a radius or height, so a box may
                                      // be flat.
                                      if (v.x < 0 || v.y < 0 || v.z < 0) c.fail("sizes of 0 or more");
                                      p.setSize(v);
                                    });
  collider<SphereCollider>(r).property("radius", &SphereCollider::radius, positive(&SphereCollider::setRadius));
  // The direction is written back by indexing "xyz", which needs a value from 0 to 2; axisOf
  // yields nothing else. A file that said 2 is saved as "z".
  collider<CapsuleCollider>(r)
      .property("radius", &CapsuleCollider::radius, positive(&CapsuleCollider::setRadius))
      .property("height", &CapsuleCollider::height, positive(&CapsuleCollider::setHeight))
      .custom(
          "direction", "axis",
          [](CapsuleCollider& p, const json& j, const LoadContext& c) { p.setDirection(axisOf(j, c)); },
          [](const CapsuleCollider& p) { return json(std::string(1, "xyz"[p.direction()])); });
  // Vertices and indices share one setter, so each property passes the other's current value
  // along. Indices are checked against the vertices the part holds at that moment, so the vertices
  // have to be set first.
  collider<MeshCollider>(r)
      .property("vertices", &MeshCollider::vertices,
                [](MeshCollider& p, std::vector<Vec3> v) { p.setMesh(std::move(v), p.indices()); })
      .custom(
          "indices", "list of vertex indices",
          [](MeshCollider& p, const json& j, const LoadContext& c) {
            // An empty list passes, since 0 % 3 is 0.
            if (!j.is_array() || j.size() % 3 != 0) c.fail("a list of vertex indices, three per triangle");
            std::vector<std::uint32_t> idx;
            for (std::size_t i = 0; i < j.size(); ++i) {
              const json& v = j[i];
              // The type is tested first because get would throw on a string. With 4 vertices, 3
              // is the highest index taken; with none, every index is refused.
              if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<std::size_t>() >= p.vertices().size())
                c.at(i).fail("a vertex index below " + std::to_string(p.vertices().size()));
              idx.push_back(v.get<std::uint32_t>());
            }
            // The mesh is set once, after the whole list has passed, so a bad entry leaves the old
            // one in place.
            p.setMesh(p.vertices(), std::move(idx));
          },
          [](const MeshCollider& p) { return json(p.indices()); })
      .hint("three per triangle, into vertices");
  // The second component of this Vec2 is the extent along z.
  collider<PlaneCollider>(r)
      .property("size", &PlaneCollider::size, positiveSize<Vec2>(&PlaneCollider::setSize, "[x, z] above 0"))
      .property("infinite", &PlaneCollider::infinite, &PlaneCollider::setInfinite);

  using namespace constraint;
  // A tiny mass such as 1e-9 passes here, and applyProps raises it to kMinMass for a dynamic body.
  // The velocities are read from the part's stored fields, not from the simulation; buildBody
  // gives them to the rigid body when it first makes it.
  r.addPart<PhysicsBody>()
      .property("mass", &PhysicsBody::mass, positive(&PhysicsBody::setMass))
      .property("drag", &PhysicsBody::drag, &PhysicsBody::setDrag)
      .property("angularDrag", &PhysicsBody::angularDrag, &PhysicsBody::setAngularDrag)
      .property("useGravity", &PhysicsBody::useGravity, &PhysicsBody::setUseGravity)
      .property("isKinematic", &PhysicsBody::isKinematic, &PhysicsBody::setKinematic)
      .custom(
          "freezePosition", "true, false or [x, y, z]",
          [](PhysicsBody& p, const json& j, const LoadContext& c) {
            // Only the position bits are replaced, so the two freeze properties can be loaded in
            // either order. With all rotation frozen (56), [false, true, false] gives 56 | 2 = 58.
            p.setConstraints((p.constraints() & ~kFreezePosition) |
                             freezeBits(j, c, kFreezePositionX, kFreezePositionY, kFreezePositionZ));
          },
          [](const PhysicsBody& p) {
            return bitsJson(p.constraints(), kFreezePositionX, kFreezePositionY, kFreezePositionZ);
          })
      .custom(
          "freezeRotation", "true, false or [x, y, z]",
          [](PhysicsBody& p, const json& j, const LoadContext& c) {
            // The mirror case: from 58, false clears the rotation bits and leaves 2, the frozen y
            // position.
            p.setConstraints((p.constraints() & ~kFreezeRotation) |
                             freezeBits(j, c, kFreezeRotationX, kFreezeRotationY, kFreezeRotationZ));
          },
          [](const PhysicsBody& p) {
            return bitsJson(p.constraints(), kFreezeRotationX, kFreezeRotationY, kFreezeRotationZ);
          })
      .property("velocity", &PhysicsBody::storedVelocity, &PhysicsBody::setVelocity)
      .property("angularVelocity", &PhysicsBody::storedAngularVelocity, &PhysicsBody::setAngularVelocity);

  // Both sides must be above 0 here, while the 3D box also takes 0.
  collider2D<BoxCollider2D>(r).property("size", &BoxCollider2D::size,
                                        positiveSize<Vec2>(&BoxCollider2D::setSize, "[x, y] above 0"));
  collider2D<CircleCollider2D>(r).property("radius", &CircleCollider2D::radius,
                                           positive(&CircleCollider2D::setRadius));
  // Rotation is a single flag, not three bits, because a 2D body turns only about z.
  r.addPart<PhysicsBody2D>()
      .property("mass", &PhysicsBody2D::mass, positive(&PhysicsBody2D::setMass))
      .property("gravityScale", &PhysicsBody2D::gravityScale, &PhysicsBody2D::setGravityScale)
      .property("freezeRotation", &PhysicsBody2D::freezeRotation, &PhysicsBody2D::setFreezeRotation)
      .property("isKinematic", &PhysicsBody2D::isKinematic, &PhysicsBody2D::setKinematic)
      .property("drag", &PhysicsBody2D::drag, &PhysicsBody2D::setDrag)
      .property("velocity", &PhysicsBody2D::storedVelocity, &PhysicsBody2D::setVelocity);
}

}  // namespace eng
