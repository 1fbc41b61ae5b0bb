/*
 * Takes a snapshot of the scene in one pass: the constructor visits every object once and fills
 * the public fields, and nothing here refreshes them afterwards. Walkers go through moverOf and
 * boxes through areaOf, while things for the finger must also pass a chain of screen and ray
 * tests. takeable then answers from the collected list alone. The results hold raw object pointers
 * and screen points of that moment, so they are only as current as the snapshot.
 */
#include "app/bot/HouseSight.h"

#include <cmath>

#include "app/bot/Screen.h"
#include "engine/anim/AnimController.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ViewCamera.h"
#include "engine/ui/UiSystem.h"
#include "game/house/ElectricWater.h"
#include "game/house/HouseNames.h"
#include "game/house/PlayerContacts.h"
#include "game/house/RisingWater.h"
#include "game/house/WalkingKid.h"

namespace app::bot {
namespace {
namespace names = game::house;

constexpr float kStillSpeed = 0.3f;    // a thing moving slower than this lies still
const char* const kStunnedState = "Stunned";   // the skeleton's stagger, by its look
const char* const kSprayingState = "Draw";     // the kid painting
const char* const kHeldSkull = "Figure/ArmLeft/HeldSkull";

std::optional<Mover> moverOf(eng::SceneObject& o) {
  if (!o.activeInHierarchy() || o.pendingDestroy()) return std::nullopt;
  Mover m;
  m.object = &o;
  m.at = o.placement().position();
  if (const auto* agent = o.part<eng::NavAgent>()) {
    // Off the mesh the velocity stays zero, so ahead() gives the present place whatever the
    // seconds.
    if (agent->isOnNavMesh()) m.velocity = agent->velocity();
    m.radius = agent->radius;
  }
  return m;
}

// A box collider's footprint in the world (the boxes of the house are not turned).
Area areaOf(eng::SceneObject& o, const eng::BoxCollider& box) {
  const eng::Vec3 s = o.placement().lossyScale();
  Area a;
  a.object = &o;
  a.centre = o.placement().transformPoint(box.center());
  // Half the scaled size, with the sign dropped because a mirrored object has a negative scale:
  // size 2 at scale -3 gives 3, where a negative half would make contains() fail.
  a.halfX = 0.5f * box.size().x * std::abs(s.x);
  a.halfZ = 0.5f * box.size().z * std::abs(s.z);
  // An inactive box is still returned, only marked off, so a reader of fires or pool must check
  // this flag.
  a.on = o.activeInHierarchy();
  return a;
}
}  // namespace

bool Area::contains(eng::Vec3 p, float margin) const {
  // Height is ignored, the edge counts as inside, and a negative margin shrinks the box.
  return std::abs(p.x - centre.x) <= halfX + margin && std::abs(p.z - centre.z) <= halfZ + margin;
}

// With no camera or no physics world, things stays empty while the other fields are still read.
HouseSight::HouseSight(const eng::Scene& scene, const eng::ViewCamera* camera, eng::Vec2 screen) {
  auto* physics = scene.system<eng::PhysicsWorld>();
  const auto* ui = scene.system<eng::UiSystem>();
  scene.forEachObject([&](eng::SceneObject& o) {
    const std::string& name = o.name();
    if (o.behaviour<game::PlayerContacts>()) {
      kid = moverOf(o);
      if (const auto* panel = o.behaviour<game::PlayerContacts>()->EndCont.get()) caught = panel->activeInHierarchy();
      if (const auto* walker = o.behaviour<game::WalkingKid>()) kidSpeed = walker->playerspeed;
      if (const auto* anim = o.part<eng::AnimController>()) kidSpraying = anim->state() == kSprayingState;
      if (const eng::Placement* held = o.placement().find(kHeldSkull)) skullInHand = held->object().activeInHierarchy();
    } else if (name == names::Skeleton && o.part<eng::NavAgent>()) {
      skeleton = moverOf(o);
      if (const auto* anim = o.part<eng::AnimController>()) skeletonStunned = anim->state() == kStunnedState;
    } else if (name == names::Zemo) {
      if (const auto* box = o.part<eng::BoxCollider>()) fires.push_back(areaOf(o, *box));
    } else if (name == names::Ghost) {
      ghost = moverOf(o);
    } else if (name == names::electro) {
      radio = &o;
    }
    // Outside the chain above, so an object already matched there can still count as the water.
    if (const auto* water = o.behaviour<game::RisingWater>()) {
      valve = water->mobject ? &water->mobject->object() : nullptr;
      valvePlace = o.placement().position();
    }
    if (o.behaviour<game::ElectricWater>())
      if (const auto* box = o.part<eng::BoxCollider>()) pool = areaOf(o, *box);

    // A thing a finger could take: a throwable lying still in view, the first the ray meets.
    if (!camera || !physics || o.tag() != "Throwable" || !o.activeInHierarchy() || o.pendingDestroy()) return;
    const auto* body = o.part<eng::PhysicsBody>();
    if (!body || body->velocity().length() > kStillSpeed) return;
    const eng::Vec3 s = camera->worldToScreen(o.placement().position());
    const eng::Vec2 down{s.x, s.y};
    // A depth of zero or less lies behind the camera, where the projected point means nothing.
    if (s.z <= 0 || !insideScreen(down, screen, 40) || (ui && ui->buttonAt(down))) return;
    const auto hit = physics->raycast(camera->screenPointToRay(down));
    // Compares the body's object, not the collider's own.
    if (!hit || &hit->collider->bodyObject() != &o) return;
    things.push_back({&o, down});
  });
}

std::optional<Grabbable> HouseSight::takeable(const eng::SceneObject* o) const {
  for (const Grabbable& g : things)
    if (g.object == o) return g;
  return std::nullopt;
}

}  // namespace app::bot
