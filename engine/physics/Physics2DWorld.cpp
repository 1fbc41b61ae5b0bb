/*
 * Runs the 2D colliders and bodies of a scene in a Box2D world. Registering a part only reserves a
 * record and raises a dirty flag; the Box2D objects are made at the next fixed step. Each step
 * first carries changes and placements moved by code into Box2D, then steps it, then writes the
 * results back to the placements. Change counts tell the two directions apart, so the world does
 * not take its own writes for moves. Parts and records find each other through slot indexes, which
 * stay valid because freed records are reused rather than erased.
 */
#include "engine/physics/Physics2DWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/SceneSettings.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"

namespace eng {
namespace {
constexpr std::uint64_t kNever = ~std::uint64_t{0};
constexpr float kDegrees = 57.2957795f;

// The turn of a placement about z, in radians.
float angleOf(const Placement& p) {
  // Turns the x axis and measures where it points: a quarter turn about z gives (0, 1), so
  // atan2(1, 0) = 1.57.
  Vec3 x = p.rotation() * Vec3::right();
  return std::atan2(x.y, x.x);
}

// A collider's shape in a frame in which its object stands at `at`, turned by `turn`.
struct Shape2D {
  b2PolygonShape box;
  b2CircleShape circle;
  bool round = false;
  const b2Shape* get() const { return round ? static_cast<const b2Shape*>(&circle) : &box; }
};

// The offset is scaled, then turned, then added to `at`: offset (1, 0) at scale (2, 1) and a
// quarter turn lands at `at` + (0, 2).
Shape2D shapeOf(const Collider2D& part, b2Vec2 at, float turn) {
  const Vec3 s = part.object().placement().lossyScale();
  const Vec2 o = part.offset();
  const b2Vec2 c = at + b2Mul(b2Rot(turn), b2Vec2(o.x * s.x, o.y * s.y));
  Shape2D out;
  if (auto* bc = dynamic_cast<const BoxCollider2D*>(&part)) {
    // SetAsBox takes half extents. The absolute value allows mirrored scales (size 2 at scale -3
    // gives 3), and the minimum keeps a flat box from having no area.
    out.box.SetAsBox(std::max(1e-3f, std::fabs(bc->size().x * s.x) * 0.5f), std::max(1e-3f, std::fabs(bc->size().y * s.y) * 0.5f),
                     c, turn);
  } else {
    auto& cc = static_cast<const CircleCollider2D&>(part);
    out.round = true;
    out.circle.m_p = c;
    // A circle cannot stretch, so the larger axis scale counts: radius 0.5 at scale (2, -3) gives
    // 1.5.
    out.circle.m_radius = std::max(1e-3f, std::fabs(cc.radius()) * std::max(std::fabs(s.x), std::fabs(s.y)));
  }
  return out;
}
}  // namespace

struct Physics2DWorld::Impl {
  struct ColliderRec {
    Collider2D* part = nullptr;
    std::uint64_t serial = 0;
    // Index into `bodies`, or -1 for a static collider, which then owns `holder` outright.
    int body = -1;
    b2Body* holder = nullptr;   // the body the fixture is on (own static body when body < 0)
    b2Fixture* fixture = nullptr;
    bool needsBuild = true;
    std::uint64_t seenChange = kNever;
  };
  struct BodyRec {
    PhysicsBody2D* part = nullptr;
    b2Body* body = nullptr;
    std::vector<int> colliders;
    bool dirtyProps = true;
    std::uint64_t seenChange = kNever;
    // Set by moveBody, applied by sync before the step and cleared by writeBack after it.
    std::optional<b2Vec2> movePosition;
  };

  b2World world;
  std::vector<ColliderRec> colliders;
  std::vector<BodyRec> bodies;
  std::vector<int> freeColliders, freeBodies;
  std::uint64_t nextSerial = 1;
  bool dirty = false;

  explicit Impl(Vec2 g) : world(b2Vec2(g.x, g.y)) {}

  ColliderRec& col(int i) { return colliders[static_cast<std::size_t>(i)]; }
  BodyRec& bod(int i) { return bodies[static_cast<std::size_t>(i)]; }

  // Reuses the record freed last, reset to its defaults, or appends one. Appending may move the
  // list, so references taken into it earlier do not survive this call.
  template <class Rec>
  static int take(std::vector<Rec>& list, std::vector<int>& free) {
    if (!free.empty()) {
      int i = free.back();
      free.pop_back();
      list[static_cast<std::size_t>(i)] = Rec{};
      return i;
    }
    list.emplace_back();
    return static_cast<int>(list.size() - 1);
  }

  // `r.body` must still have the value the fixture was built with: it decides whether the holder
  // is the collider's own static body, destroyed here, or a shared one that stays.
  void dropFixture(ColliderRec& r) {
    if (r.fixture && r.holder) r.holder->DestroyFixture(r.fixture);
    r.fixture = nullptr;
    if (r.body < 0 && r.holder) world.DestroyBody(r.holder);
    r.holder = nullptr;
  }

  int ownerOf(const Collider2D& c) {
    PhysicsBody2D* b = c.body();
    return b && b->slot() && b->slot().index >= 0 ? b->slot().index : -1;
  }

  void buildCollider(int ci) {
    ColliderRec& r = col(ci);
    r.needsBuild = false;
    // Leaves the old body's list first, so a rebuild does not list the collider twice.
    if (r.body >= 0) std::erase(bod(r.body).colliders, ci);
    dropFixture(r);
    r.body = ownerOf(*r.part);
    const Placement& pl = r.part->object().placement();
    r.seenChange = pl.changeCount();
    b2Vec2 at(0, 0);
    float turn = 0;
    if (r.body >= 0) {
      BodyRec& b = bod(r.body);
      b.colliders.push_back(ci);
      r.holder = b.body;
      const Placement& bp = b.part->object().placement();
      // The position in the body's frame, unscaled because a Box2D body has no scale. With the
      // body at (2, 0) turned a quarter and the collider at (2, 3), the difference (0, 3) becomes
      // (3, 0).
      Vec3 local = bp.rotation().inverse() * (pl.position() - bp.position());
      at.Set(local.x, local.y);
      turn = angleOf(pl) - angleOf(bp);
    } else {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position.Set(pl.position().x, pl.position().y);
      def.angle = angleOf(pl);
      def.userData.pointer = static_cast<std::uintptr_t>(ci);
      r.holder = world.CreateBody(&def);
    }
    const Shape2D shape = shapeOf(*r.part, at, turn);
    b2FixtureDef fd;
    fd.density = 1;
    fd.friction = 0.4f;
    fd.isSensor = r.part->isTrigger();
    fd.userData.pointer = static_cast<std::uintptr_t>(ci);
    fd.shape = shape.get();
    // Box2D copies the shape, so the local one may go afterwards.
    r.fixture = r.holder->CreateFixture(&fd);
    // Adding a fixture with density makes Box2D work out the mass anew, so the part's own mass has
    // to be applied again.
    if (r.body >= 0) bod(r.body).dirtyProps = true;
  }

  void buildBody(int bi) {
    BodyRec& b = bod(bi);
    const Placement& pl = b.part->object().placement();
    b2BodyDef def;
    def.type = b.part->isKinematic() ? b2_kinematicBody : b2_dynamicBody;
    def.position.Set(pl.position().x, pl.position().y);
    def.angle = angleOf(pl);
    def.linearVelocity.Set(b.part->storedVelocity().x, b.part->storedVelocity().y);
    b.body = world.CreateBody(&def);
    b.seenChange = pl.changeCount();
  }

  void applyProps(BodyRec& b) {
    b.dirtyProps = false;
    PhysicsBody2D& p = *b.part;
    b.body->SetType(p.isKinematic() ? b2_kinematicBody : b2_dynamicBody);
    b.body->SetGravityScale(p.gravityScale());
    // Comes before the mass is set, since changing fixed rotation resets the mass data.
    b.body->SetFixedRotation(p.freezeRotation());
    b.body->SetLinearDamping(std::max(0.0f, p.drag()));
    if (!p.isKinematic()) {
      b.body->ResetMassData();
      b2MassData md;
      b.body->GetMassData(&md);
      const float m = std::max(p.mass(), 1e-7f);
      // The fixtures' mass at density 1 gives the distribution; inertia scales with the wanted
      // mass. Fixtures of mass 4 on a part of mass 2 keep half their inertia.
      md.I = md.mass > 0 ? md.I * (m / md.mass) : 0;
      md.mass = m;
      b.body->SetMassData(&md);
    }
    b.body->SetAwake(true);
  }

  // The order matters: colliders need their body to exist, and the mass in applyProps needs the
  // fixtures in place.
  void flush() {
    if (!dirty) return;
    dirty = false;
    for (std::size_t i = 0; i < bodies.size(); ++i)
      if (bodies[i].part && !bodies[i].body) buildBody(static_cast<int>(i));
    for (std::size_t i = 0; i < colliders.size(); ++i)
      if (colliders[i].part && colliders[i].needsBuild) buildCollider(static_cast<int>(i));
    for (auto& b : bodies)
      if (b.part && b.dirtyProps) applyProps(b);
  }

  void sync() {
    // Static colliders moved by code are rebuilt where they are now.
    for (auto& r : colliders)
      if (r.part && r.body < 0 && r.part->object().placement().changeCount() != r.seenChange) {
        r.needsBuild = true;
        dirty = true;
      }
    flush();
    for (auto& b : bodies) {
      if (!b.part || !b.body) continue;
      const Placement& pl = b.part->object().placement();
      // A count differing from the one writeBack or buildBody recorded means other code moved the
      // object, so the body jumps there and wakes.
      if (pl.changeCount() != b.seenChange) {
        b.seenChange = pl.changeCount();
        b.body->SetTransform(b2Vec2(pl.position().x, pl.position().y), angleOf(pl));
        b.body->SetAwake(true);
      }
      if (b.movePosition) b.body->SetTransform(*b.movePosition, b.body->GetAngle());
    }
  }

  void writeBack() {
    for (auto& b : bodies) {
      if (!b.part || !b.body) continue;
      const bool moved = b.movePosition.has_value();
      b.movePosition.reset();
      if (b.body->GetType() != b2_dynamicBody && !moved) continue;
      // Sleeping bodies are skipped, which leaves their placements' change counts alone.
      if (!b.body->IsAwake() && !moved) continue;
      Placement& pl = b.part->object().placement();
      const b2Vec2 p = b.body->GetPosition();
      // Box2D knows no depth, so the object keeps its z.
      pl.setPositionAndRotation({p.x, p.y, pl.position().z}, Quat::angleAxis(b.body->GetAngle() * kDegrees, Vec3::forward()));
      b.seenChange = pl.changeCount();
    }
  }
};

Physics2DWorld::Physics2DWorld(Scene& scene) : SceneSystem(scene) {}
Physics2DWorld::~Physics2DWorld() = default;

Physics2DWorld::Impl& Physics2DWorld::impl() {
  if (!impl_) impl_ = std::make_unique<Impl>(gravity_);
  return *impl_;
}

// Only the first call does anything: a bad value throws when strict, otherwise it is logged and
// the gravity stays as it was.
void Physics2DWorld::configure(bool strict) {
  if (configured_) return;
  configured_ = true;
  const json& settings = sceneSettings(scene());
  auto it = settings.find("gravity2D");
  if (it == settings.end()) return;
  const auto& g = *it;
  if (g.is_array() && g.size() == 2 && g[0].is_number() && g[1].is_number()) {
    setGravity({g[0].get<float>(), g[1].get<float>()});
    return;
  }
  if (strict) throw ContentError(scene().sourceFile(), "/settings/gravity2D", "[x, y]");
  scene().world().log().error("scene \"" + scene().name() + "\": settings \"gravity2D\" is not [x, y]");
}

void Physics2DWorld::prepare() { configure(true); }
void Physics2DWorld::sceneStarted() { configure(false); }

void Physics2DWorld::setGravity(Vec2 g) {
  gravity_ = g;
  if (impl_) impl_->world.SetGravity(b2Vec2(g.x, g.y));
}

void Physics2DWorld::fixedStep(float dt) {
  if (!impl_) return;
  impl_->sync();
  // 8 velocity and 3 position iterations.
  impl_->world.Step(dt, 8, 3);
  impl_->writeBack();
}

Collider2D* Physics2DWorld::overlapPoint(Vec2 point) {
  if (!impl_) return nullptr;
  // Each collider where its object stands now, tested on its own: Box2D's world is not synced
  // for a query, so asking changes nothing of the next step.
  const b2Vec2 p(point.x, point.y);
  // Identity, because shapeOf already puts the shape in world coordinates.
  b2Transform world;
  world.SetIdentity();
  const Impl::ColliderRec* best = nullptr;
  for (const auto& r : impl_->colliders) {
    // Among overlapping colliders the earliest registered wins: of serials 3 and 7, 3 is returned.
    // List order would not do, as records are reused.
    if (!r.part || (best && best->serial < r.serial)) continue;
    const Placement& pl = r.part->object().placement();
    if (shapeOf(*r.part, b2Vec2(pl.position().x, pl.position().y), angleOf(pl)).get()->TestPoint(world, p)) best = &r;
  }
  return best ? best->part : nullptr;
}

void Physics2DWorld::addCollider(Collider2D& c) {
  if (c.slot()) return;
  Impl& im = impl();
  const int i = Impl::take(im.colliders, im.freeColliders);
  im.col(i).part = &c;
  im.col(i).serial = im.nextSerial++;
  c.slot().world = this;
  c.slot().index = i;
  im.dirty = true;
}

void Physics2DWorld::removeCollider(Collider2D& c) {
  if (!c.slot() || c.slot().world != this) return;
  Impl& im = *impl_;
  const int i = c.slot().index;
  auto& r = im.col(i);
  if (r.body >= 0) std::erase(im.bod(r.body).colliders, i);
  im.dropFixture(r);
  r.part = nullptr;
  im.freeColliders.push_back(i);
  c.slot().world = nullptr;
  c.slot().index = -1;
}

void Physics2DWorld::colliderChanged(Collider2D& c) {
  if (!c.slot() || c.slot().world != this) return;
  impl_->col(c.slot().index).needsBuild = true;
  impl_->dirty = true;
}

void Physics2DWorld::addBody(PhysicsBody2D& b) {
  if (b.slot()) return;
  Impl& im = impl();
  const int i = Impl::take(im.bodies, im.freeBodies);
  im.bod(i).part = &b;
  b.slot().world = this;
  b.slot().index = i;
  // Colliders under the new body may have been built as static; rebuilding lets ownerOf find the
  // body.
  for (Collider2D* c : b.object().partsInChildren<Collider2D>())
    if (c->slot().world == this && c->slot().index >= 0) im.col(c->slot().index).needsBuild = true;
  im.dirty = true;
}

void Physics2DWorld::removeBody(PhysicsBody2D& b) {
  if (!b.slot() || b.slot().world != this) return;
  Impl& im = *impl_;
  const int i = b.slot().index;
  auto& r = im.bod(i);
  for (int ci : r.colliders) {
    auto& c = im.col(ci);
    // DestroyBody below destroys the fixtures too, so these pointers are cleared to keep
    // dropFixture from destroying them again. The rebuild then looks for an owner afresh.
    c.fixture = nullptr;  // they go with the body
    c.holder = nullptr;
    c.body = -1;
    c.needsBuild = true;
  }
  if (r.body) im.world.DestroyBody(r.body);
  r = Impl::BodyRec{};
  im.freeBodies.push_back(i);
  im.dirty = true;
  b.slot().world = nullptr;
  b.slot().index = -1;
}

void Physics2DWorld::bodyChanged(PhysicsBody2D& b) {
  if (!b.slot() || b.slot().world != this) return;
  impl_->bod(b.slot().index).dirtyProps = true;
  impl_->dirty = true;
}

// Until the first flush builds the Box2D body, the part's stored velocity answers, the same one
// buildBody starts it with.
Vec2 Physics2DWorld::bodyVelocity(const PhysicsBody2D& b) const {
  if (impl_ && b.slot().index >= 0)
    if (b2Body* body = impl_->bodies[static_cast<std::size_t>(b.slot().index)].body) {
      b2Vec2 v = body->GetLinearVelocity();
      return {v.x, v.y};
    }
  return b.storedVelocity();
}

void Physics2DWorld::setBodyVelocity(PhysicsBody2D& b, Vec2 v) {
  if (impl_ && b.slot().index >= 0)
    if (b2Body* body = impl_->bod(b.slot().index).body) body->SetLinearVelocity(b2Vec2(v.x, v.y));
}

// The last call before a step wins. No dirty flag is needed, as sync looks at each body anyway.
void Physics2DWorld::moveBody(PhysicsBody2D& b, Vec2 position) {
  if (!b.slot() || b.slot().world != this) return;
  impl_->bod(b.slot().index).movePosition = b2Vec2(position.x, position.y);
}

}  // namespace eng
