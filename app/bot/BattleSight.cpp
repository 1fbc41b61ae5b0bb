#include "app/bot/BattleSight.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "app/bot/Screen.h"
#include "engine/core/Scene.h"
#include "engine/media/ParticleEffect.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ViewCamera.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/defence/BattleNames.h"
#include "game/state/ThrowableNames.h"
#include "game/throwing/Bomb.h"

namespace app::bot {
namespace {

// How walkers look: a pitcher carries a brain, a burning one shows its flames.
constexpr std::string_view kBrain = "Figure/Brain";
constexpr std::string_view kFlames = "Fire";

constexpr float kGravity = 9.81f;
constexpr float kHitHeight = 2.1f;    // where a falling thing's middle meets a walker's head
constexpr float kStillSpeed = 1.5f;   // a thing slower than this lies still enough to take

// The footprint of an object's zone (its first trigger box), if it has one.
std::optional<Footprint> zoneOf(const eng::SceneObject* o) {
  if (!o) return std::nullopt;
  for (const auto* box : o->partsOf<eng::BoxCollider>()) {
    if (!box->isTrigger()) continue;
    const eng::Vec3 scale = o->placement().lossyScale();
    const eng::Vec3 size = box->size();
    return Footprint{o->placement().transformPoint(box->center()), 0.5f * size.x * std::abs(scale.x),
                     0.5f * size.z * std::abs(scale.z)};
  }
  return std::nullopt;
}

// A big walker shrinks with every hit: its size tells how many it still takes.
int hitsByLook(const eng::SceneObject& o) {
  const float size = std::abs(o.placement().localScale().y);
  return size >= 1.45f ? 3 : size >= 1.15f ? 2 : 1;
}

// The smaller half width of a thing's own solid collider: it hits what comes nearer its middle.
float halfWidthOf(const eng::SceneObject& o) {
  const float scale = std::abs(o.placement().lossyScale().x);
  for (const auto* c : o.partsOf<eng::Collider>()) {
    if (c->isTrigger()) continue;
    if (const auto* s = dynamic_cast<const eng::SphereCollider*>(c)) return s->radius() * scale;
    if (const auto* b = dynamic_cast<const eng::BoxCollider*>(c)) {
      const eng::Vec3 size = b->size();
      return 0.5f * std::min({size.x, size.y, size.z}) * scale;
    }
    if (const auto* cap = dynamic_cast<const eng::CapsuleCollider*>(c)) return cap->radius() * scale;
  }
  return 0.3f;
}

// A bomb's BOOM button (the game's own reference to it) and how far its blast reaches.
void readBomb(const eng::SceneObject& o, Thing& t) {
  const auto* bomb = o.behaviour<game::Bomb>();
  if (!bomb || !bomb->weapon || !bomb->burstbut) return;
  t.bomb = true;
  t.blastReach = bomb->blastReach();
  t.boom = bomb->burstbut->part<eng::Button>();
  if (const auto* rect = bomb->burstbut->part<eng::UiRect>()) t.burstButton = rect->screenCentre();
}

}  // namespace

float horizontalDistance(eng::Vec3 a, eng::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

float Footprint::distance(eng::Vec3 p) const {
  const float dx = std::max(0.0f, std::abs(p.x - centre.x) - halfX);
  const float dz = std::max(0.0f, std::abs(p.z - centre.z) - halfZ);
  return std::hypot(dx, dz);
}

eng::Vec3 Walker::ahead(float seconds) const {
  const float speed = std::hypot(velocity.x, velocity.z);
  if (speed < 1e-3f) return at;
  return at + velocity * std::min(seconds, gap / speed);
}

BattleSight::BattleSight(const eng::Scene& scene)
    : castleZone_(zoneOf(scene.find(game::names::castle))), pitchZone_(zoneOf(scene.find(game::names::castleArrowArea))) {}

// One pass over the scene finds both the walkers and the things.
BattleSight::BattleSight(eng::Scene& scene, const eng::ViewCamera& camera, eng::Vec2 screen) : BattleSight(scene) {
  auto* physics = scene.system<eng::PhysicsWorld>();
  const auto* ui = scene.system<eng::UiSystem>();
  scene.forEachObject([&](eng::SceneObject& o) {
    if (auto w = walker(o)) walkers_.push_back(*w);
    else if (physics) readThing(o, *physics, ui, camera, screen);
  });
  std::stable_sort(walkers_.begin(), walkers_.end(), [&](const Walker& a, const Walker& b) {
    if (std::abs(a.eta - b.eta) > 0.25f) return a.eta < b.eta;
    return a.at.z < b.at.z;
  });
}

bool BattleSight::standing(const eng::SceneObject& o) {
  const eng::Vec3 s = o.placement().localScale();
  return s.y > 0.5f * std::abs(s.x);
}

bool BattleSight::carriesBrain(const eng::SceneObject& o) { return o.placement().find(kBrain) != nullptr; }

float BattleSight::fallTime(float y) { return std::sqrt(2 * std::max(0.05f, y - kHitHeight) / kGravity); }

std::optional<Walker> BattleSight::walker(eng::SceneObject& o) const {
  if (o.name() != game::names::zombie || !o.activeInHierarchy() || o.pendingDestroy() || !standing(o))
    return std::nullopt;
  Walker w;
  w.object = &o;
  w.at = o.placement().position();
  const float scale = std::abs(o.placement().lossyScale().x);
  if (const auto* agent = o.part<eng::NavAgent>()) {
    if (agent->isOnNavMesh()) w.velocity = agent->velocity();
    w.topSpeed = agent->speed;
    w.radius = agent->radius * scale;
  }
  if (const auto* body = o.part<eng::CapsuleCollider>()) w.radius = body->radius() * scale;
  w.pitcher = carriesBrain(o);
  if (const eng::Placement* flames = o.placement().find(kFlames))
    if (const auto* fire = flames->object().part<eng::ParticleEffect>()) w.burning = fire->isPlaying();
  w.hits = w.pitcher ? 2 : hitsByLook(o);
  const auto& zone = w.pitcher && pitchZone_ ? pitchZone_ : castleZone_;
  w.gap = zone ? std::max(0.0f, zone->distance(w.at) - w.radius) : 0;
  w.attacking = zone && w.gap <= 0.05f;
  // A walker that stands (waiting to set off, or at the castle) goes at its top speed later.
  const float speed = std::max({w.topSpeed, std::hypot(w.velocity.x, w.velocity.z), 0.5f});
  w.eta = w.gap / speed;
  return w;
}

void BattleSight::readThing(eng::SceneObject& o, eng::PhysicsWorld& physics, const eng::UiSystem* ui,
                            const eng::ViewCamera& camera, eng::Vec2 screen) {
  if (!game::isThrowableCopy(o.name()) || !o.activeInHierarchy() || o.pendingDestroy()) return;
  const auto* body = o.part<eng::PhysicsBody>();
  if (!body) return;
  const eng::Vec3 at = o.placement().position();
  if (at.y > 3 || at.y < -0.5f || body->velocity().length() > kStillSpeed) return;
  const eng::Vec3 s = camera.worldToScreen(at);
  const eng::Vec2 down{s.x, s.y};
  if (s.z <= 0 || !insideScreen(down, screen, 16)) return;
  if (ui && ui->buttonAt(down)) return;
  const auto hit = physics.raycast(camera.screenPointToRay(down));
  if (!hit || &hit->collider->bodyObject() != &o) return;
  Thing t;
  t.object = &o;
  t.screen = down;
  t.halfWidth = halfWidthOf(o);
  readBomb(o, t);
  things_.push_back(t);
}

}  // namespace app::bot
