#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/content/SceneSettings.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/BulletShapes.h"
#include "engine/physics/PairTracker.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/QueryView.h"

namespace eng {
namespace {

// What a Bullet object is, in its broadphase group bits; PairFilter decides from them.
constexpr int kGroupStatic = 1;        // colliders of no body
constexpr int kGroupMoving = 2;        // colliders of a body, dynamic or kinematic
constexpr int kGroupSolid = 4;         // not a trigger
constexpr int kGroupDynamicSolid = 8;  // a dynamic body's solid shape: it is pushed
constexpr int kGroupListens = 16;      // someone hears its events
constexpr int kAllGroups = -1;
// What a Bullet object stands for (its user index 2); its user index is the record.
constexpr int kKindCollider = 0;  // a static collider or a trigger: one collider
constexpr int kKindBody = 1;      // a rigid body: its solid colliders
// Bullet needs a finite ray.
constexpr float kLongestRay = 1e5f;
constexpr std::uint64_t kNever = ~std::uint64_t{0};

// The pairs Bullet tests: those with a body on at least one side, not of one figure (user
// index 3 is the record of the topmost body of the hierarchy, or -1 for static colliders), that
// either push (a dynamic body against something solid) or have someone to hear them.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const int g0 = p0->m_collisionFilterGroup;
    const int g1 = p1->m_collisionFilterGroup;
    if (!g0 || !g1 || !((g0 | g1) & kGroupMoving)) return false;
    const bool pushes = ((g0 & kGroupDynamicSolid) && (g1 & kGroupSolid)) || ((g1 & kGroupDynamicSolid) && (g0 & kGroupSolid));
    if (!pushes && !((g0 | g1) & kGroupListens)) return false;
    auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    return o0->getUserIndex3() < 0 || o0->getUserIndex3() != o1->getUserIndex3();
  }
};

// Bullet's dispatcher with a way back to the world that owns it (its near callback asks).
template <class Owner>
struct OwnedDispatcher : btCollisionDispatcher {
  OwnedDispatcher(btCollisionConfiguration* config, Owner& o) : btCollisionDispatcher(config), owner(o) {}
  Owner& owner;
};

// Bullet's damping keeps (1 - d)^dt of the velocity per step; drag keeps 1 / (1 + drag·dt).
float dampingFor(float drag) {
  if (drag <= 0) return 0;
  const float dt = GameClock::kFixedDeltaTime;
  return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

btVector3 axes(unsigned bits, unsigned x, unsigned y, unsigned z) {
  return {bits & x ? 0.0f : 1.0f, bits & y ? 0.0f : 1.0f, bits & z ? 0.0f : 1.0f};
}

bool sameTransform(const btTransform& a, const btTransform& b) {
  return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}

}  // namespace

struct PhysicsWorld::Impl {
  struct ColliderRec {
    Collider* part = nullptr;  // null: a free record
    std::uint64_t serial = 0;
    int body = -1;             // owning body record, -1 when static
    bool trigger = false;      // as built
    bool listens = false;      // someone may hear its events: Bullet tests its pairs
    unsigned hears = 0;        // the event hooks of its hearers (kHookContact, kHookZone)
    bool needsResolve = true;
    bool needsShape = true;
    bool moved = true;         // its placement changed since it was last synced
    bool still = false;        // `own` stands where it stood at the step before
    btTransform stoodAt = btTransform::getIdentity();
    std::uint64_t version = 0;  // counts changes of the collider's data
    BuiltShape built;
    std::uint64_t builtVersion = 0;  // what `built` was made from
    bool builtMovable = false;
    std::unique_ptr<btCollisionObject> own;  // static colliders and triggers stand alone
    std::uint64_t seenChange = kNever;
    Vec3 seenScale{1, 1, 1};
    btTransform relative = btTransform::getIdentity();  // solid collider: its frame in the body's
  };
  struct BodyRec {
    PhysicsBody* part = nullptr;
    std::unique_ptr<btRigidBody> rb;
    std::unique_ptr<btCollisionShape> shape;  // compound or empty; null when a collider's shape serves
    std::vector<int> solids;                  // in serial order = the compound's child order
    std::vector<int> triggers;
    bool dirtyShape = true;
    bool dirtyProps = true;
    bool inWorld = false;
    bool wasActive = true;
    bool compound = false;
    bool still = false;         // the body stands where it stood at the step before, in the same shape
    bool reshaped = true;       // built, or a child of its compound moved, since the last step
    btTransform stoodAt = btTransform::getIdentity();
    std::uint64_t seenChange = kNever;
    int figure = -1;  // the topmost body up the hierarchy (itself when none is above)
    // From the object's frame to the rigid body's: a lone collider's offset (its shape serves as
    // the body's, centred on its centre of mass), else the identity.
    btTransform frame = btTransform::getIdentity();
    std::optional<btVector3> movePosition;
    std::optional<btQuaternion> moveRotation;
    btVector3 force{0, 0, 0}, torque{0, 0, 0};
  };

  PhysicsWorld& owner;
  PairFilter filter;
  btDefaultCollisionConfiguration config;
  OwnedDispatcher<Impl> dispatcher{&config, *this};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

  std::vector<ColliderRec> colliders;
  std::vector<BodyRec> bodies;
  std::vector<int> freeColliders, freeBodies;
  std::vector<std::unique_ptr<btCollisionShape>> retired;  // shapes a compound may still name
  std::vector<BuiltShape> retiredBuilt;
  std::uint64_t nextSerial = 1;
  bool dirty = false;
  std::size_t liveColliders = 0, liveBodies = 0;
  PairTracker touches;
  QueryView view;
  // Reused from step to step.
  struct Event {
    TouchEvent kind;
    bool zone;
    int ra, rb;
    std::uint64_t sa, sb;
  };
  std::vector<Event> events;
  std::vector<Ref<Behaviour>> hearing;

  explicit Impl(PhysicsWorld& w, Vec3 gravity) : owner(w) {
    world.setGravity(toBt(gravity));
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(&filter);
    dispatcher.setNearCallback(&nearCallback);
  }
  ~Impl() {
    for (auto& c : colliders)
      if (c.own && c.part) world.removeCollisionObject(c.own.get());
    for (auto& b : bodies)
      if (b.rb && b.inWorld) world.removeRigidBody(b.rb.get());
  }

  // ---- records ----

  static btTransform worldOf(const Placement& p) { return toBt(p.position(), p.rotation()); }

  int newCollider(Collider& c) {
    int i;
    if (!freeColliders.empty()) {
      i = freeColliders.back();
      freeColliders.pop_back();
      colliders[static_cast<std::size_t>(i)] = ColliderRec{};
    } else {
      i = static_cast<int>(colliders.size());
      colliders.emplace_back();
    }
    ColliderRec& r = colliders[static_cast<std::size_t>(i)];
    r.part = &c;
    r.serial = nextSerial++;
    ++liveColliders;
    dirty = true;
    return i;
  }

  int newBody(PhysicsBody& b) {
    int i;
    if (!freeBodies.empty()) {
      i = freeBodies.back();
      freeBodies.pop_back();
      bodies[static_cast<std::size_t>(i)] = BodyRec{};
    } else {
      i = static_cast<int>(bodies.size());
      bodies.emplace_back();
    }
    bodies[static_cast<std::size_t>(i)].part = &b;
    ++liveBodies;
    dirty = true;
    return i;
  }

  ColliderRec& col(int i) { return colliders[static_cast<std::size_t>(i)]; }
  btRigidBody* rigidOf(const PhysicsBody& b) const {
    return b.slot().index >= 0 ? bodies[static_cast<std::size_t>(b.slot().index)].rb.get() : nullptr;
  }
  BodyRec& bod(int i) { return bodies[static_cast<std::size_t>(i)]; }
  const BodyRec& bod(int i) const { return bodies[static_cast<std::size_t>(i)]; }

  bool colliderAlive(int i, std::uint64_t serial) const {
    return i >= 0 && static_cast<std::size_t>(i) < colliders.size() && colliders[static_cast<std::size_t>(i)].part &&
           colliders[static_cast<std::size_t>(i)].serial == serial;
  }

  void retire(ColliderRec& r) {
    if (r.built.shape) retiredBuilt.push_back(std::move(r.built));
    r.built = BuiltShape{};
  }

  void removeOwn(ColliderRec& r) {
    if (!r.own) return;
    world.removeCollisionObject(r.own.get());
    r.own.reset();
  }

  void detachFromBody(int ci) {
    ColliderRec& r = col(ci);
    if (r.body < 0) return;
    BodyRec& b = bod(r.body);
    std::erase(b.solids, ci);
    std::erase(b.triggers, ci);
    b.dirtyShape = true;
    r.body = -1;
    dirty = true;
  }

  void removeCollider(int ci) {
    ColliderRec& r = col(ci);
    detachFromBody(ci);
    removeOwn(r);
    retire(r);
    view.forget(static_cast<std::size_t>(ci));
    r.part = nullptr;
    --liveColliders;
    freeColliders.push_back(ci);
  }

  void removeBody(int bi) {
    BodyRec& b = bod(bi);
    if (b.rb && b.inWorld) world.removeRigidBody(b.rb.get());
    for (const auto* list : {&b.solids, &b.triggers})
      for (int ci : *list) {
        ColliderRec& c = col(ci);
        c.body = -1;
        c.needsResolve = true;
        c.needsShape = true;
      }
    if (b.shape) retired.push_back(std::move(b.shape));
    b = BodyRec{};
    --liveBodies;
    freeBodies.push_back(bi);
    dirty = true;
  }

  // Colliders below a new body may belong to it now.
  void claimSubtree(const SceneObject& o) {
    for (Collider* c : o.partsInChildren<Collider>())
      if (c->slot().world == &owner && c->slot().index >= 0) col(c->slot().index).needsResolve = true;
    for (PhysicsBody* b : o.partsInChildren<PhysicsBody>())
      if (b->slot().world == &owner && b->slot().index >= 0) bod(b->slot().index).dirtyShape = true;
    dirty = true;
  }

  int figureOf(const PhysicsBody& part, int self) const {
    int top = self;
    for (const Placement* p = part.object().placement().parent(); p; p = p->parent())
      if (auto* b = p->object().part<PhysicsBody>(); b && b->slot().world == &owner && b->slot().index >= 0)
        top = b->slot().index;
    return top;
  }

  // ---- building ----

  int ownerBodyOf(const Collider& c) const {
    PhysicsBody* b = c.body();
    if (!b || b->slot().world != &owner || b->slot().index < 0) return -1;
    return b->slot().index;
  }

  // Any behaviour may hear; which pairs Bullet tests rests on this (fewer pairs would change the
  // order of its contacts, and with it the game).
  bool hears(const SceneObject& o) const { return !o.behaviours().empty(); }
  // The event hooks the behaviours of an object have: a pair nobody has a hook for is not tracked.
  static unsigned hooksHeardBy(const SceneObject& o) { return o.behaviourHooks() & (kHookContact | kHookZone); }

  void resolve(int ci) {
    ColliderRec& r = col(ci);
    r.needsResolve = false;
    const int nb = ownerBodyOf(*r.part);
    const bool trig = r.part->isTrigger();
    if (nb != r.body || trig != r.trigger) {
      detachFromBody(ci);
      r.body = nb;
      r.trigger = trig;
      if (nb >= 0) {
        BodyRec& b = bod(nb);
        auto& list = trig ? b.triggers : b.solids;
        auto at = std::lower_bound(list.begin(), list.end(), ci,
                                   [&](int x, int y) { return col(x).serial < col(y).serial; });
        list.insert(at, ci);
        b.dirtyShape = true;
      }
      r.needsShape = true;
    }
    const SceneObject& o = r.part->object();
    const bool listens = hears(o) || (r.body >= 0 && hears(bod(r.body).part->object()));
    r.hears = hooksHeardBy(o) | (r.body >= 0 ? hooksHeardBy(bod(r.body).part->object()) : 0u);
    if (listens != r.listens) {
      r.listens = listens;
      r.needsShape = true;  // its broadphase group changes
      if (r.body >= 0) bod(r.body).dirtyShape = true;
    }
  }

  void buildCollider(int ci) {
    ColliderRec& r = col(ci);
    r.needsShape = false;
    const Placement& pl = r.part->object().placement();
    retire(r);
    r.seenScale = pl.lossyScale();
    r.built = buildShape(*r.part, r.seenScale, r.body >= 0);
    r.builtVersion = r.version;
    r.builtMovable = r.body >= 0;
    r.seenChange = pl.changeCount();
    r.moved = false;
    const bool standsAlone = r.trigger || r.body < 0;
    if (!standsAlone) {
      removeOwn(r);
      BodyRec& b = bod(r.body);
      r.relative = worldOf(b.part->object().placement()).inverseTimes(worldOf(pl));
      b.dirtyShape = true;
      return;
    }
    removeOwn(r);
    r.own = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *r.own;
    o.setCollisionShape(r.built.shape.get());
    o.setUserIndex(ci);
    o.setUserIndex2(kKindCollider);
    o.setUserIndex3(r.body >= 0 ? bod(r.body).figure : -1);
    o.setWorldTransform(worldOf(pl) * r.built.offset);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (r.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    const int group = (r.body >= 0 ? kGroupMoving : kGroupStatic) | (r.trigger ? 0 : kGroupSolid) |
                      (r.listens ? kGroupListens : 0);
    o.setActivationState(r.body >= 0 ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    world.addCollisionObject(&o, group, kAllGroups);
    r.still = false;
    r.stoodAt = o.getWorldTransform();
  }

  void buildBody(int bi) {
    BodyRec& b = bod(bi);
    b.dirtyShape = false;
    b.dirtyProps = true;
    PhysicsBody& part = *b.part;
    const Placement& pl = part.object().placement();
    if (b.rb && b.inWorld) world.removeRigidBody(b.rb.get());
    b.inWorld = false;
    if (b.shape) retired.push_back(std::move(b.shape));

    btCollisionShape* shape = nullptr;
    b.compound = false;
    b.frame = btTransform::getIdentity();
    if (b.solids.size() == 1 && &col(b.solids[0]).part->object() == &part.object()) {
      shape = col(b.solids[0]).built.shape.get();
      b.frame = col(b.solids[0]).built.offset;
    } else if (!b.solids.empty()) {
      auto compound = std::make_unique<btCompoundShape>(b.solids.size() > 4, static_cast<int>(b.solids.size()));
      for (int ci : b.solids) {
        ColliderRec& c = col(ci);
        compound->addChildShape(c.relative * c.built.offset, c.built.shape.get());
      }
      shape = compound.get();
      b.shape = std::move(compound);
      b.compound = true;
    } else {
      b.shape = std::make_unique<btEmptyShape>();
      shape = b.shape.get();
    }

    if (!b.rb) {
      btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape);
      b.rb = std::make_unique<btRigidBody>(info);
      b.rb->setLinearVelocity(toBt(part.storedVelocity()));
      b.rb->setAngularVelocity(toBt(part.storedAngularVelocity()));
    } else {
      b.rb->setCollisionShape(shape);
    }
    b.rb->setWorldTransform(worldOf(pl) * b.frame);
    b.rb->setInterpolationWorldTransform(worldOf(pl) * b.frame);
    b.seenChange = pl.changeCount();
    b.rb->setUserIndex(bi);
    b.rb->setUserIndex2(kKindBody);
    b.rb->setUserIndex3(b.figure);

    int flags = b.rb->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (part.isKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b.rb->setCollisionFlags(flags);
    applyProps(b);
    // A body with no solid collider has nothing to touch.
    bool listens = false;
    for (int ci : b.solids) listens = listens || col(ci).listens;
    const int group = b.solids.empty() ? 0
                                       : kGroupMoving | kGroupSolid | (part.isKinematic() ? 0 : kGroupDynamicSolid) |
                                             (listens ? kGroupListens : 0);
    world.addRigidBody(b.rb.get(), group, kAllGroups);
    b.inWorld = true;
    b.reshaped = true;
    applyGravity(b);  // adding a body gives it the world's gravity
  }

  void applyGravity(BodyRec& b) {
    btRigidBody& rb = *b.rb;
    if (b.part->useGravity() && !b.part->isKinematic()) {
      rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
      rb.setGravity(world.getGravity());
    } else {
      rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
      rb.setGravity(btVector3(0, 0, 0));
    }
  }

  void applyProps(BodyRec& b) {
    b.dirtyProps = false;
    PhysicsBody& part = *b.part;
    btRigidBody& rb = *b.rb;
    if (part.isKinematic()) {
      rb.setMassProps(0, btVector3(0, 0, 0));
      rb.setActivationState(DISABLE_DEACTIVATION);
    } else {
      const float m = std::max(part.mass(), PhysicsBody::kMinMass);
      btVector3 inertia = btVector3(m, m, m) * (1.0f / 6.0f);  // a unit cube when nothing is solid
      if (!b.solids.empty()) rb.getCollisionShape()->calculateLocalInertia(m, inertia);
      rb.setMassProps(m, inertia);
      rb.updateInertiaTensor();
      if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
      rb.activate(true);
    }
    rb.setDamping(dampingFor(part.drag()), dampingFor(part.angularDrag()));
    applyGravity(b);
    using namespace constraint;
    const unsigned k = part.constraints();
    const btVector3 lf = axes(k, kFreezePositionX, kFreezePositionY, kFreezePositionZ);
    const btVector3 af = axes(k, kFreezeRotationX, kFreezeRotationY, kFreezeRotationZ);
    rb.setLinearFactor(lf);
    rb.setAngularFactor(af);
    rb.setLinearVelocity(rb.getLinearVelocity() * lf);
    rb.setAngularVelocity(rb.getAngularVelocity() * af);
  }

  // Makes what became active, rebuilds what changed.
  void flush() {
    if (!dirty) return;
    dirty = false;
    for (std::size_t i = 0; i < colliders.size(); ++i)
      if (colliders[i].part && colliders[i].needsResolve) resolve(static_cast<int>(i));
    // Figures first: a trigger enters the broadphase knowing which figure it is part of.
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      BodyRec& b = bodies[i];
      if (!b.part || !b.dirtyShape) continue;
      const int figure = figureOf(*b.part, static_cast<int>(i));
      if (figure == b.figure) continue;
      b.figure = figure;
      for (int ci : b.triggers) col(ci).needsShape = true;
    }
    for (std::size_t i = 0; i < colliders.size(); ++i)
      if (colliders[i].part && colliders[i].needsShape) buildCollider(static_cast<int>(i));
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      BodyRec& b = bodies[i];
      if (!b.part) continue;
      if (b.dirtyShape) buildBody(static_cast<int>(i));
      else if (b.dirtyProps) applyProps(b);
    }
    retired.clear();
    retiredBuilt.clear();
  }

  // ---- syncing with the scene ----

  // Finds what code moved since the last step; a changed scale rebuilds the shape.
  void detectMoves() {
    for (auto& r : colliders) {
      if (!r.part || r.needsShape) continue;
      const Placement& pl = r.part->object().placement();
      if (pl.changeCount() == r.seenChange) continue;
      r.seenChange = pl.changeCount();
      r.moved = true;
      const Vec3 s = pl.lossyScale();
      if (!(s == r.seenScale)) {
        r.needsShape = true;
        dirty = true;
      }
    }
  }

  void syncColliders() {
    for (std::size_t i = 0; i < colliders.size(); ++i) {
      ColliderRec& r = colliders[i];
      if (!r.part || !r.moved) continue;
      r.moved = false;
      const Placement& pl = r.part->object().placement();
      if (r.own) {
        r.own->setWorldTransform(worldOf(pl) * r.built.offset);
        world.updateSingleAabb(r.own.get());
        if (r.body < 0) wakeTouching(r.own.get());
        continue;
      }
      if (r.body < 0) continue;
      BodyRec& b = bod(r.body);
      if (&r.part->object() == &b.part->object() || !b.compound) continue;
      btTransform rel = worldOf(b.part->object().placement()).inverseTimes(worldOf(pl));
      if (sameTransform(rel, r.relative)) continue;
      r.relative = rel;
      auto& compound = static_cast<btCompoundShape&>(*b.shape);
      const auto at = std::find(b.solids.begin(), b.solids.end(), static_cast<int>(i)) - b.solids.begin();
      compound.updateChildTransform(static_cast<int>(at), rel * r.built.offset, true);
      b.reshaped = true;
      b.rb->activate(true);
      world.updateSingleAabb(b.rb.get());
    }
  }

  // Bodies asleep against a static collider that code moved look again.
  void wakeTouching(const btCollisionObject* o) {
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
      btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      if (m->getBody0() == o) const_cast<btCollisionObject*>(m->getBody1())->activate(true);
      else if (m->getBody1() == o) const_cast<btCollisionObject*>(m->getBody0())->activate(true);
    }
  }

  void syncBodies() {
    for (auto& b : bodies) {
      if (!b.part || !b.inWorld) continue;
      btRigidBody& rb = *b.rb;
      const Placement& pl = b.part->object().placement();
      const bool moved = pl.changeCount() != b.seenChange;
      if (moved) {
        b.seenChange = pl.changeCount();
        const btTransform t = worldOf(pl) * b.frame;
        rb.setWorldTransform(t);
        if (!b.part->isKinematic()) {
          rb.setInterpolationWorldTransform(t);
          rb.activate(true);
        }
      }
      if (b.movePosition || b.moveRotation) {
        btTransform t = rb.getWorldTransform() * b.frame.inverse();
        if (b.movePosition) t.setOrigin(*b.movePosition);
        if (b.moveRotation) t.setRotation(*b.moveRotation);
        t = t * b.frame;
        rb.setWorldTransform(t);
        if (!b.part->isKinematic()) {
          rb.setInterpolationWorldTransform(t);
          rb.activate(true);
        }
      }
      if (!b.part->isKinematic() && (!b.force.isZero() || !b.torque.isZero())) {
        rb.applyCentralForce(b.force);
        rb.applyTorque(b.torque);
        rb.activate(true);
      }
      b.force.setZero();
      b.torque.setZero();
      b.wasActive = rb.isActive();
    }
  }

  // Brings the library up to date with the scene, before a step (and only then: queries look at
  // the scene through the view, so the library changes at the same moments whoever asks).
  void syncToScene() {
    detectMoves();
    flush();
    syncColliders();
    syncBodies();
  }

  // Dynamic bodies falling below the fall limit go with their objects: nothing is under them. One
  // that rests there (a template parked out of sight, its gravity off) stays.
  void removeFallen(Scene& scene, float limit) {
    for (auto& b : bodies) {
      if (!b.part || !b.inWorld || !b.rb || b.part->isKinematic()) continue;
      SceneObject& o = b.part->object();
      if (o.pendingDestroy() || !(o.placement().position().y < limit) || !(b.rb->getLinearVelocity().y() < 0)) continue;
      scene.world().log().event("fell-out", {{"object", o.path()}});
      scene.destroy(o);
    }
  }

  void writeBack() {
    for (auto& b : bodies) {
      if (!b.part || !b.inWorld) continue;
      btRigidBody& rb = *b.rb;
      const bool moves = b.part->isKinematic() ? (b.movePosition || b.moveRotation) : (rb.isActive() || b.wasActive);
      b.movePosition.reset();
      b.moveRotation.reset();
      if (!moves) continue;
      Placement& pl = b.part->object().placement();
      const btTransform t = rb.getWorldTransform() * b.frame.inverse();
      pl.setPositionAndRotation(fromBt(t.getOrigin()), fromBt(t.getRotation()));
      b.seenChange = pl.changeCount();
      // What moved with the body is in sync already; its triggers follow it now.
      for (int ci : b.solids) col(ci).seenChange = col(ci).part->object().placement().changeCount();
      for (int ci : b.triggers) {
        ColliderRec& r = col(ci);
        const Placement& cp = r.part->object().placement();
        if (r.own) {
          r.own->setWorldTransform(worldOf(cp) * r.built.offset);
          world.updateSingleAabb(r.own.get());
        }
        r.seenChange = cp.changeCount();
      }
    }
  }

  // ---- pairs at rest ----

  // Which library objects stand exactly where they stood at the last step (before it moved
  // anything), in the same shape.
  void markStill() {
    for (auto& r : colliders) {
      if (!r.part || !r.own) continue;
      const btTransform& t = r.own->getWorldTransform();
      r.still = t == r.stoodAt;
      r.stoodAt = t;
    }
    for (auto& b : bodies) {
      if (!b.part || !b.inWorld) continue;
      const btTransform& t = b.rb->getWorldTransform();
      b.still = !b.reshaped && t == b.stoodAt;
      b.stoodAt = t;
      b.reshaped = false;
    }
  }

  bool still(const btCollisionObject* o) const {
    const auto i = static_cast<std::size_t>(o->getUserIndex());
    return o->getUserIndex2() == kKindCollider ? colliders[i].still : bodies[i].still;
  }

  // Bullet tests a pair with a side that never sleeps (a body's trigger, a kinematic body) in
  // every step; when neither side moved since the step before, that test finds what the last
  // one found, so the pair keeps its contacts as they are. A new pair is always tested.
  static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
    const auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const Impl& self = static_cast<OwnedDispatcher<Impl>&>(d).owner;
    const bool alwaysTested = o0->getActivationState() == DISABLE_DEACTIVATION ||
                              o1->getActivationState() == DISABLE_DEACTIVATION;
    if (pair.m_algorithm && alwaysTested && !self.owner.retestPairsAtRest_ && self.still(o0) && self.still(o1)) return;
    btCollisionDispatcher::defaultNearCallback(pair, d, info);
  }

  // ---- events ----

  int colliderOf(const btCollisionObject* o, int index) const {
    if (o->getUserIndex2() == kKindCollider) return o->getUserIndex();
    const BodyRec& b = bod(o->getUserIndex());
    if (b.solids.empty()) return -1;
    if (!b.compound) return b.solids.front();
    return index >= 0 && static_cast<std::size_t>(index) < b.solids.size() ? b.solids[static_cast<std::size_t>(index)] : -1;
  }

  bool isCompound(const btCollisionObject* o) const {
    return o->getUserIndex2() == kKindBody && bod(o->getUserIndex()).compound;
  }

  void note(int ca, int cb) {
    if (ca < 0 || cb < 0) return;
    ColliderRec& a = col(ca);
    ColliderRec& b = col(cb);
    if (!a.part || !b.part) return;
    const bool zone = a.trigger || b.trigger;
    if (!((a.hears | b.hears) & (zone ? kHookZone : kHookContact))) return;
    touches.add(a.serial, ca, b.serial, cb, zone);
  }

  void collectTouches() {
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
      const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      const int points = m->getNumContacts();
      if (points == 0) continue;
      const btCollisionObject* o0 = m->getBody0();
      const btCollisionObject* o1 = m->getBody1();
      if (!isCompound(o0) && !isCompound(o1)) {
        note(colliderOf(o0, -1), colliderOf(o1, -1));
        continue;
      }
      for (int p = 0; p < points; ++p) {
        const btManifoldPoint& pt = m->getContactPoint(p);
        note(colliderOf(o0, isCompound(o0) ? pt.m_index0 : -1), colliderOf(o1, isCompound(o1) ? pt.m_index1 : -1));
      }
    }
  }

  // The objects that hear a collider's events: its own, and its body's if that is another.
  std::pair<SceneObject*, SceneObject*> hearersOf(const ColliderRec& r) {
    SceneObject* own = &r.part->object();
    SceneObject* body = r.body >= 0 ? &bod(r.body).part->object() : nullptr;
    return {own, body == own ? nullptr : body};
  }

  static unsigned hooksOf(const SceneObject* o) { return o ? o->behaviourHooks() : 0u; }

  void deliver(Scene& scene, SceneObject* o, const Event& e, Collider& other) {
    // Only behaviours whose class has the hook hear it.
    const unsigned hook = !e.zone ? kHookContact : e.kind == TouchEvent::Stay ? kHookZoneStay : kHookZone;
    if (!o || !o->activeInHierarchy() || !(o->behaviourHooks() & hook)) return;
    // Refs, not pointers: a hook may change what comes after it.
    hearing.clear();
    for (auto& b : o->behaviours())
      if (b->overrides(hook)) hearing.emplace_back(b.get());
    for (auto& ref : hearing) {
      Behaviour* b = ref.get();
      if (!b || !b->wasCreated() || !o->activeInHierarchy()) continue;
      if (e.zone) {
        switch (e.kind) {
          case TouchEvent::Enter: scene.dispatch(*b, "zoneEnter", [&] { b->zoneEnter(other); }); break;
          case TouchEvent::Stay: scene.dispatch(*b, "zoneStay", [&] { b->zoneStay(other); }); break;
          case TouchEvent::Exit: scene.dispatch(*b, "zoneExit", [&] { b->zoneExit(other); }); break;
        }
      } else if (e.kind == TouchEvent::Enter) {
        scene.dispatch(*b, "contactEnter", [&] { b->contactEnter(other); });
      } else if (e.kind == TouchEvent::Exit) {
        scene.dispatch(*b, "contactExit", [&] { b->contactExit(other); });
      }
    }
  }

  void dispatchEvents(Scene& scene) {
    collectTouches();
    events.clear();
    touches.finish([&](int r, std::uint64_t s) { return colliderAlive(r, s); },
                   [&](const TouchingPair& t, TouchEvent kind) {
                     events.push_back(Event{kind, t.zone, t.a, t.b, t.first, t.second});
                   });
    // By index: nothing a hook does adds events to this step.
    for (std::size_t i = 0; i < events.size(); ++i) {
      const Event e = events[i];
      // A hook may have deactivated or removed either side: its pairs are forgotten.
      if (!colliderAlive(e.ra, e.sa) || !colliderAlive(e.rb, e.sb)) continue;
      ColliderRec& ra = col(e.ra);
      ColliderRec& rb = col(e.rb);
      Collider& a = *ra.part;
      Collider& b = *rb.part;
      const auto ha = hearersOf(ra);
      const auto hb = hearersOf(rb);
      if (e.kind == TouchEvent::Stay && !(hooksOf(ha.first) & kHookZoneStay) && !(hooksOf(ha.second) & kHookZoneStay) &&
          !(hooksOf(hb.first) & kHookZoneStay) && !(hooksOf(hb.second) & kHookZoneStay))
        continue;  // nobody there has zoneStay
      deliver(scene, ha.first, e, b);
      deliver(scene, ha.second, e, b);
      if (!colliderAlive(e.ra, e.sa) || !colliderAlive(e.rb, e.sb)) continue;
      deliver(scene, hb.first, e, a);
      deliver(scene, hb.second, e, a);
    }
  }

  // ---- queries ----

  // The view sees each collider as the next step would build it: a collider whose body may have
  // changed belongs to the body it would be given.
  void refreshView() {
    for (std::size_t i = 0; i < colliders.size(); ++i) {
      const ColliderRec& r = colliders[i];
      if (!r.part) continue;
      QueryView::Source s;
      s.part = r.part;
      s.version = r.version;
      s.movable = (r.needsResolve ? ownerBodyOf(*r.part) : r.body) >= 0;
      s.built = r.built.shape ? &r.built : nullptr;
      s.builtVersion = r.builtVersion;
      s.builtMovable = r.builtMovable;
      s.builtScale = r.seenScale;
      view.see(i, s);
    }
  }
};

// ---- PhysicsWorld ----

PhysicsWorld::PhysicsWorld(Scene& scene) : SceneSystem(scene) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::configure(bool strict) {
  if (configured_) return;
  configured_ = true;
  const json& settings = sceneSettings(scene());
  if (auto limit = settings.find("fallLimit"); limit != settings.end()) {
    if (limit->is_number()) fallLimit_ = limit->get<float>();
    else if (strict) throw ContentError(scene().name(), "/settings/fallLimit", "a height in metres");
    else scene().world().log().error("scene \"" + scene().name() + "\": settings \"fallLimit\" is not a number");
  }
  auto it = settings.find("gravity");
  if (it == settings.end()) return;
  const auto& g = *it;
  if (g.is_array() && g.size() == 3 && g[0].is_number() && g[1].is_number() && g[2].is_number()) {
    setGravity({g[0].get<float>(), g[1].get<float>(), g[2].get<float>()});
    return;
  }
  if (strict) throw ContentError(scene().sourceFile(), "/settings/gravity", "[x, y, z]");
  scene().world().log().error("scene \"" + scene().name() + "\": settings \"gravity\" is not [x, y, z]");
}

void PhysicsWorld::prepare() { configure(true); }
void PhysicsWorld::sceneStarted() { configure(false); }

void PhysicsWorld::setGravity(Vec3 g) {
  gravity_ = g;
  if (!impl_) return;
  impl_->world.setGravity(toBt(g));
  for (auto& b : impl_->bodies)
    if (b.part && b.rb && !b.part->isKinematic() && b.part->useGravity()) {
      b.rb->setGravity(toBt(g));
      b.rb->activate(true);
    }
}

void PhysicsWorld::fixedStep(float dt) {
  if (!impl_) return;
  ++steps_;
  impl_->syncToScene();
  impl_->markStill();
  impl_->world.stepSimulation(dt, 0);
  impl_->writeBack();
  impl_->dispatchEvents(scene());
  impl_->removeFallen(scene(), fallLimit_);
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance, unsigned layerMask) {
  const float length = std::min(maxDistance, kLongestRay);
  if (!impl_ || !(length > 0)) return std::nullopt;
  impl_->refreshView();
  return impl_->view.raycast(ray, length, layerMask);
}

std::optional<Vec3> PhysicsWorld::raycastPlane(const Ray& ray, const Plane& plane) {
  if (auto d = plane.raycast(ray)) return ray.at(*d);
  return std::nullopt;
}

std::size_t PhysicsWorld::bodyCount() const { return impl_ ? impl_->liveBodies : 0; }
std::size_t PhysicsWorld::colliderCount() const { return impl_ ? impl_->liveColliders : 0; }

// ---- part registration ----

void PhysicsWorld::addCollider(Collider& c) {
  if (c.slot()) return;
  if (!impl_) impl_ = std::make_unique<Impl>(*this, gravity_);
  c.slot().world = this;
  c.slot().index = impl_->newCollider(c);
}

void PhysicsWorld::removeCollider(Collider& c) {
  if (!c.slot() || c.slot().world != this) return;
  impl_->removeCollider(c.slot().index);
  c.slot().world = nullptr;
  c.slot().index = -1;
}

void PhysicsWorld::colliderChanged(Collider& c) {
  if (!c.slot() || c.slot().world != this) return;
  auto& r = impl_->col(c.slot().index);
  ++r.version;
  r.needsResolve = true;
  r.needsShape = true;
  impl_->dirty = true;
}

void PhysicsWorld::addBody(PhysicsBody& b) {
  if (b.slot()) return;
  if (!impl_) impl_ = std::make_unique<Impl>(*this, gravity_);
  b.slot().world = this;
  b.slot().index = impl_->newBody(b);
  impl_->claimSubtree(b.object());
}

void PhysicsWorld::removeBody(PhysicsBody& b) {
  if (!b.slot() || b.slot().world != this) return;
  impl_->removeBody(b.slot().index);
  b.slot().world = nullptr;
  b.slot().index = -1;
  impl_->claimSubtree(b.object());  // what was below it belongs elsewhere now
}

void PhysicsWorld::bodyChanged(PhysicsBody& b) {
  if (!b.slot() || b.slot().world != this) return;
  auto& r = impl_->bod(b.slot().index);
  r.dirtyProps = true;
  impl_->dirty = true;
  // Kinematic and dynamic bodies are kept differently by Bullet: rebuild.
  if (r.rb && r.rb->isKinematicObject() != b.isKinematic()) r.dirtyShape = true;
}

Vec3 PhysicsWorld::bodyVelocity(const PhysicsBody& b) const {
  if (auto* rb = impl_ ? impl_->rigidOf(b) : nullptr; rb) return fromBt(rb->getLinearVelocity());
  return b.storedVelocity();
}

void PhysicsWorld::setBodyVelocity(PhysicsBody& b, Vec3 v) {
  if (auto* rb = impl_ ? impl_->rigidOf(b) : nullptr; rb) {
    rb->setLinearVelocity(toBt(v) * rb->getLinearFactor());
    rb->activate(true);
  }
}

Vec3 PhysicsWorld::bodyAngularVelocity(const PhysicsBody& b) const {
  if (auto* rb = impl_ ? impl_->rigidOf(b) : nullptr; rb) return fromBt(rb->getAngularVelocity());
  return b.storedAngularVelocity();
}

void PhysicsWorld::setBodyAngularVelocity(PhysicsBody& b, Vec3 w) {
  if (auto* rb = impl_ ? impl_->rigidOf(b) : nullptr; rb) {
    rb->setAngularVelocity(toBt(w) * rb->getAngularFactor());
    rb->activate(true);
  }
}

void PhysicsWorld::addBodyForce(PhysicsBody& b, Vec3 f, ForceMode mode, bool torque) {
  if (!b.slot() || b.slot().world != this || b.isKinematic()) return;
  auto& r = impl_->bod(b.slot().index);
  const float m = std::max(b.mass(), PhysicsBody::kMinMass);
  const btVector3 v = toBt(f);
  switch (mode) {
    case ForceMode::Force: (torque ? r.torque : r.force) += v; return;
    case ForceMode::Acceleration:
      // Torque as an angular acceleration needs the inertia; mass stands in for it.
      (torque ? r.torque : r.force) += v * m;
      return;
    case ForceMode::Impulse:
    case ForceMode::VelocityChange: {
      impl_->flush();
      btRigidBody* rb = r.rb.get();
      if (!rb) return;
      const btVector3 impulse = mode == ForceMode::Impulse ? v : v * m;
      if (torque) rb->applyTorqueImpulse(impulse);
      else rb->applyCentralImpulse(impulse);
      rb->activate(true);
      return;
    }
  }
}

void PhysicsWorld::moveBody(PhysicsBody& b, std::optional<Vec3> position, std::optional<Quat> rotation) {
  if (!b.slot() || b.slot().world != this) return;
  auto& r = impl_->bod(b.slot().index);
  if (position) r.movePosition = toBt(*position);
  if (rotation) r.moveRotation = toBt(rotation->normalized());
}

bool PhysicsWorld::bodySleeping(const PhysicsBody& b) const {
  auto* rb = impl_ ? impl_->rigidOf(b) : nullptr;
  return rb && !rb->isActive();
}

void PhysicsWorld::wakeBody(PhysicsBody& b) {
  if (auto* rb = impl_ ? impl_->rigidOf(b) : nullptr; rb) rb->activate(true);
}

}  // namespace eng
