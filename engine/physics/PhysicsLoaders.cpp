// Scene-file loaders of the physics parts.
#include <string>

#include "engine/content/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsSetup.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {
namespace {

// Applies an optional key through a setter (the parts rebuild their library objects on change).
template <class T, class Set>
void optSet(const json& j, const char* key, const LoadContext& c, Set&& set) {
  if (!j.contains(key)) return;
  T v{};
  loadIfPresent(j, key, v, c);
  set(v);
}

float positive(const json& j, const char* key, const LoadContext& c, float v) {
  loadIfPresent(j, key, v, c);
  if (!(v > 0)) c.at(key).fail("a number above 0");
  return v;
}

void colliderCommon(Collider& p, const json& j, const LoadContext& c) {
  optSet<Vec3>(j, "center", c, [&](Vec3 v) { p.setCenter(v); });
  optSet<bool>(j, "trigger", c, [&](bool v) { p.setTrigger(v); });
  optSet<bool>(j, "walkable", c, [&](bool v) { p.setWalkable(v); });
}

// An axis: "x", "y", "z" or 0, 1, 2.
int axisOf(const json& v, const LoadContext& c) {
  if (v.is_number_unsigned() && v.get<std::uint64_t>() <= 2) return static_cast<int>(v.get<std::uint64_t>());
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    if (s == "x") return 0;
    if (s == "y") return 1;
    if (s == "z") return 2;
  }
  c.fail("an axis: \"x\", \"y\" or \"z\"");
}

// Freezing: true/false for all three axes, or [x, y, z] of booleans.
unsigned freezeBits(const json& v, const LoadContext& c, unsigned x, unsigned y, unsigned z) {
  if (v.is_boolean()) return v.get<bool>() ? x | y | z : 0;
  if (v.is_array() && v.size() == 3 && v[0].is_boolean() && v[1].is_boolean() && v[2].is_boolean())
    return (v[0].get<bool>() ? x : 0) | (v[1].get<bool>() ? y : 0) | (v[2].get<bool>() ? z : 0);
  c.fail("true, false or [x, y, z] of true/false");
}

}  // namespace

void registerPhysicsParts(Registry& r) {
  r.addPart<BoxCollider>([](BoxCollider& p, const json& j, const LoadContext& c) {
    expectKeys(j, c, {"center", "trigger", "walkable", "size"});
    colliderCommon(p, j, c);
    optSet<Vec3>(j, "size", c, [&](Vec3 v) {
      if (v.x < 0 || v.y < 0 || v.z < 0) c.at("size").fail("sizes of 0 or more");
      p.setSize(v);
    });
  });
  r.addPart<SphereCollider>([](SphereCollider& p, const json& j, const LoadContext& c) {
    expectKeys(j, c, {"center", "trigger", "walkable", "radius"});
    colliderCommon(p, j, c);
    p.setRadius(positive(j, "radius", c, p.radius()));
  });
  r.addPart<CapsuleCollider>([](CapsuleCollider& p, const json& j, const LoadContext& c) {
    expectKeys(j, c, {"center", "trigger", "walkable", "radius", "height", "direction"});
    colliderCommon(p, j, c);
    p.setRadius(positive(j, "radius", c, p.radius()));
    p.setHeight(positive(j, "height", c, p.height()));
    if (auto it = j.find("direction"); it != j.end()) p.setDirection(axisOf(*it, c.at("direction")));
  });
  r.addPart<MeshCollider>([](MeshCollider& p, const json& j, const LoadContext& c) {
    expectKeys(j, c, {"center", "trigger", "walkable", "vertices", "indices"});
    colliderCommon(p, j, c);
    std::vector<Vec3> verts = p.vertices();
    std::vector<std::uint32_t> idx = p.indices();
    loadIfPresent(j, "vertices", verts, c);
    if (auto it = j.find("indices"); it != j.end()) {
      const LoadContext ic = c.at("indices");
      if (!it->is_array() || it->size() % 3 != 0) ic.fail("a list of vertex indices, three per triangle");
      idx.clear();
      for (std::size_t i = 0; i < it->size(); ++i) {
        const json& v = (*it)[i];
        if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<std::size_t>() >= verts.size())
          ic.at(i).fail("a vertex index below " + std::to_string(verts.size()));
        idx.push_back(v.get<std::uint32_t>());
      }
    }
    p.setMesh(std::move(verts), std::move(idx));
  });
  r.addPart<PlaneCollider>([](PlaneCollider& p, const json& j, const LoadContext& c) {
    expectKeys(j, c, {"center", "trigger", "walkable", "size", "infinite"});
    colliderCommon(p, j, c);
    optSet<Vec2>(j, "size", c, [&](Vec2 v) {
      if (!(v.x > 0 && v.y > 0)) c.at("size").fail("[x, z] above 0");
      p.setSize(v);
    });
    optSet<bool>(j, "infinite", c, [&](bool v) { p.setInfinite(v); });
  });
  r.addPart<PhysicsBody>([](PhysicsBody& p, const json& j, const LoadContext& c) {
    expectKeys(j, c, {"mass", "drag", "angularDrag", "useGravity", "isKinematic", "freezePosition", "freezeRotation",
                      "velocity", "angularVelocity"});
    p.setMass(positive(j, "mass", c, p.mass()));
    optSet<float>(j, "drag", c, [&](float v) { p.setDrag(v); });
    optSet<float>(j, "angularDrag", c, [&](float v) { p.setAngularDrag(v); });
    optSet<bool>(j, "useGravity", c, [&](bool v) { p.setUseGravity(v); });
    optSet<bool>(j, "isKinematic", c, [&](bool v) { p.setKinematic(v); });
    using namespace constraint;
    unsigned bits = p.constraints();
    if (auto it = j.find("freezePosition"); it != j.end())
      bits = (bits & ~kFreezePosition) |
             freezeBits(*it, c.at("freezePosition"), kFreezePositionX, kFreezePositionY, kFreezePositionZ);
    if (auto it = j.find("freezeRotation"); it != j.end())
      bits = (bits & ~kFreezeRotation) |
             freezeBits(*it, c.at("freezeRotation"), kFreezeRotationX, kFreezeRotationY, kFreezeRotationZ);
    p.setConstraints(bits);
    optSet<Vec3>(j, "velocity", c, [&](Vec3 v) { p.setVelocity(v); });
    optSet<Vec3>(j, "angularVelocity", c, [&](Vec3 v) { p.setAngularVelocity(v); });
  });

  r.addPart<BoxCollider2D>([](BoxCollider2D& p, const json& j, const LoadContext& c) {
    expectKeys(j, c, {"offset", "trigger", "size"});
    optSet<Vec2>(j, "offset", c, [&](Vec2 v) { p.setOffset(v); });
    optSet<bool>(j, "trigger", c, [&](bool v) { p.setTrigger(v); });
    optSet<Vec2>(j, "size", c, [&](Vec2 v) {
      if (!(v.x > 0 && v.y > 0)) c.at("size").fail("[x, y] above 0");
      p.setSize(v);
    });
  });
  r.addPart<CircleCollider2D>([](CircleCollider2D& p, const json& j, const LoadContext& c) {
    expectKeys(j, c, {"offset", "trigger", "radius"});
    optSet<Vec2>(j, "offset", c, [&](Vec2 v) { p.setOffset(v); });
    optSet<bool>(j, "trigger", c, [&](bool v) { p.setTrigger(v); });
    p.setRadius(positive(j, "radius", c, p.radius()));
  });
  r.addPart<PhysicsBody2D>([](PhysicsBody2D& p, const json& j, const LoadContext& c) {
    expectKeys(j, c, {"mass", "gravityScale", "freezeRotation", "isKinematic", "drag", "velocity"});
    p.setMass(positive(j, "mass", c, p.mass()));
    optSet<float>(j, "gravityScale", c, [&](float v) { p.setGravityScale(v); });
    optSet<bool>(j, "freezeRotation", c, [&](bool v) { p.setFreezeRotation(v); });
    optSet<bool>(j, "isKinematic", c, [&](bool v) { p.setKinematic(v); });
    optSet<float>(j, "drag", c, [&](float v) { p.setDrag(v); });
    optSet<Vec2>(j, "velocity", c, [&](Vec2 v) { p.setVelocity(v); });
  });
}

void installPhysicsSystems(Runtime& runtime) {
  runtime.addSystemFactory([](Scene& s) { return std::make_unique<PhysicsWorld>(s); });
  runtime.addSystemFactory([](Scene& s) { return std::make_unique<Physics2DWorld>(s); });
}

}  // namespace eng
