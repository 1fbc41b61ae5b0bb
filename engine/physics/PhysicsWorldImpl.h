#pragma once
// Internal to engine/physics (never included by a public header): what PhysicsWorld keeps of the
// scene's colliders and bodies, and the Bullet world it makes of them. Its work is done one
// concept a file:
//   PhysicsWorld.cpp     the world's settings and its step, and what a body's part asks of it
//   PhysicsRecords.cpp   the records of colliders and bodies, as parts join and leave
//   PhysicsBuild.cpp     Bullet objects from the parts: shapes, rigid bodies and their groups
//   PhysicsSync.cpp      the scene's placements into the library before a step, back after it
//   PairTesting.cpp      which pairs Bullet tests, and which it need not test again
//   PhysicsEvents.cpp    contact and zone events: pairs begun, going on, ended, and who hears
//   PhysicsQueries.cpp   rays, asked of the QueryView
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BulletShapes.h"
#include "engine/physics/PairTracker.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryView.h"

namespace eng {

struct PhysicsWorld::Impl {
  // What a Bullet object is, in its broadphase group bits; PairFilter decides from them.
  static constexpr int kGroupStatic = 1;        // colliders of no body
  static constexpr int kGroupMoving = 2;        // colliders of a body, dynamic or kinematic
  static constexpr int kGroupSolid = 4;         // not a trigger
  static constexpr int kGroupDynamicSolid = 8;  // a dynamic body's solid shape: it is pushed
  static constexpr int kGroupListens = 16;      // someone hears its events
  static constexpr int kAllGroups = -1;
  // What a Bullet object stands for (its user index 2); its user index is the record.
  static constexpr int kKindCollider = 0;  // a static collider or a trigger: one collider
  static constexpr int kKindBody = 1;      // a rigid body: its solid colliders
  static constexpr std::uint64_t kNever = ~std::uint64_t{0};

  // The pairs Bullet tests: those with a body on at least one side, not of one figure (user
  // index 3 is the record of the topmost body of the hierarchy, or -1 for static colliders), that
  // either push (a dynamic body against something solid) or have someone to hear them.
  struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
  };

  // Bullet's dispatcher with a way back to the world that owns it (its near callback asks).
  struct Dispatcher : btCollisionDispatcher {
    Dispatcher(btCollisionConfiguration* config, Impl& o) : btCollisionDispatcher(config), owner(o) {}
    Impl& owner;
  };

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
  Dispatcher dispatcher{&config, *this};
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

  // ---- the world (PhysicsWorld.cpp) ----

  explicit Impl(PhysicsWorld& w, Vec3 gravity);
  ~Impl();
  static float dampingFor(float drag);
  void removeFallen(Scene& scene, float limit);

  // ---- records (PhysicsRecords.cpp) ----

  static btTransform worldOf(const Placement& p) { return toBt(p.position(), p.rotation()); }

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

  // The record of the body a collider belongs to now, -1 for none.
  int ownerBodyOf(const Collider& c) const {
    PhysicsBody* b = c.body();
    if (!b || b->slot().world != &owner || b->slot().index < 0) return -1;
    return b->slot().index;
  }

  int newCollider(Collider& c);
  int newBody(PhysicsBody& b);
  void retire(ColliderRec& r);
  void removeOwn(ColliderRec& r);
  void detachFromBody(int ci);
  void removeCollider(int ci);
  void removeBody(int bi);
  void claimSubtree(const SceneObject& o);
  int figureOf(const PhysicsBody& part, int self) const;

  // ---- building (PhysicsBuild.cpp) ----

  bool hears(const SceneObject& o) const;
  static unsigned hooksHeardBy(const SceneObject& o);
  void resolve(int ci);
  void buildCollider(int ci);
  void buildBody(int bi);
  void applyGravity(BodyRec& b);
  void applyProps(BodyRec& b);
  void flush();

  // ---- syncing with the scene (PhysicsSync.cpp) ----

  void detectMoves();
  void syncColliders();
  void wakeTouching(const btCollisionObject* o);
  void syncBodies();
  void syncToScene();
  void writeBack();

  // ---- pairs at rest (PairTesting.cpp) ----

  void markStill();
  bool still(const btCollisionObject* o) const;
  static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info);

  // ---- events (PhysicsEvents.cpp) ----

  int colliderOf(const btCollisionObject* o, int index) const;
  bool isCompound(const btCollisionObject* o) const;
  void note(int ca, int cb);
  void collectTouches();
  std::pair<SceneObject*, SceneObject*> hearersOf(const ColliderRec& r);
  static unsigned hooksOf(const SceneObject* o);
  void deliver(Scene& scene, SceneObject* o, const Event& e, Collider& other);
  void dispatchEvents(Scene& scene);

  // ---- queries (PhysicsQueries.cpp) ----

  void refreshView();
};

}  // namespace eng
