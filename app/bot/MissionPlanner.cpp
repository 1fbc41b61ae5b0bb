#include "app/bot/MissionPlanner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "app/bot/GrabCarry.h"
#include "app/bot/Screen.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ViewCamera.h"
#include "engine/ui/UiSystem.h"
#include "game/missions/EscapingBandit.h"
#include "game/missions/PirateGuard.h"
#include "game/missions/TownGuard.h"
#include "game/throwing/AimMarker.h"
#include "game/throwing/GrabTuning.h"
#include "game/throwing/MissionThing.h"
#include "game/throwing/Throwable.h"

namespace app::bot {
namespace {

constexpr std::array<std::string_view, 3> kButtons{game::button::NextMission, game::button::RestartButton,
                                                   game::button::StartButton};
constexpr float kGravity = 9.81f;
constexpr float kPirateTop = 2.2f;     // where a falling thing meets a pirate's volume
constexpr float kOnTarget = 0.3f;      // metres between the thing and its aim that count as above it
constexpr float kStillSpeed = 1.5f;    // a thing slower than this lies still enough to take
constexpr float kSightMargin = 1.2f;   // how far outside a guard's sight the gold goes round it
constexpr float kWaypointReach = 0.6f; // metres from a waypoint of the gold's way that count as there
constexpr float kDragPixels = 42;      // how far the finger moves in a frame of a carry
constexpr int kThrowRest = 45;         // frames to watch a throw come down before the next

float flat(eng::Vec3 a, eng::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

bool alive(const eng::SceneObject& o) { return o.activeInHierarchy() && !o.pendingDestroy(); }

eng::SceneObject* banditOf(const eng::Scene& scene) {
  eng::SceneObject* found = nullptr;
  scene.forEachObject([&](eng::SceneObject& o) {
    if (!found && alive(o))
      if (const auto* b = o.behaviour<game::EscapingBandit>(); b && !b->caught() && !b->won()) found = &o;
  });
  return found;
}

// Where a finger takes `o`: it lies still on the screen, off every button, and a ray from the
// camera there meets it first.
std::optional<eng::Vec2> fingerOn(const View& v, eng::SceneObject& o, float above = 0.3f) {
  const auto* body = o.part<eng::PhysicsBody>();
  const eng::Vec3 at = o.placement().position();
  if (!body || !alive(o) || at.y > 2 || at.y < -0.5f || body->velocity().length() > kStillSpeed) return std::nullopt;
  const eng::Vec3 s = v.camera.worldToScreen(at + eng::Vec3{0, above, 0});
  const eng::Vec2 down{s.x, s.y};
  if (s.z <= 0 || !insideScreen(down, v.screen, 24)) return std::nullopt;
  if (const auto* ui = v.scene.system<eng::UiSystem>(); ui && ui->buttonAt(down)) return std::nullopt;
  auto* physics = v.scene.system<eng::PhysicsWorld>();
  const auto hit = physics ? physics->raycast(v.camera.screenPointToRay(down)) : std::nullopt;
  if (!hit || &hit->collider->bodyObject() != &o) return std::nullopt;
  return down;
}

bool grabbable(const eng::SceneObject& o) { return o.behaviour<game::AimMarker>() && o.part<eng::PhysicsBody>(); }

// A guard's sight: its volume's reach on the ground.
struct Sight {
  eng::Vec3 centre;
  float radius;
};

std::vector<Sight> sightsOf(const eng::Scene& scene) {
  std::vector<Sight> out;
  scene.forEachObject([&](eng::SceneObject& o) {
    if (!alive(o) || !o.behaviour<game::TownGuard>()) return;
    const auto* volume = o.part<eng::CapsuleCollider>();
    const float scale = std::abs(o.placement().lossyScale().x);
    out.push_back({o.placement().position(), (volume ? volume->radius() : 2) * scale + kSightMargin});
  });
  return out;
}

// The way from `from` to `to` on the ground, round every sight that lies across it (one detour
// each, to the side the way passes nearer).
std::vector<eng::Vec3> wayRound(eng::Vec3 from, eng::Vec3 to, const std::vector<Sight>& sights, int depth = 0) {
  const eng::Vec3 d{to.x - from.x, 0, to.z - from.z};
  const float len = std::hypot(d.x, d.z);
  if (depth < 3 && len > 1e-3f)
    for (const Sight& s : sights) {
      const float t = std::clamp(((s.centre.x - from.x) * d.x + (s.centre.z - from.z) * d.z) / (len * len), 0.0f, 1.0f);
      const eng::Vec3 nearest{from.x + d.x * t, 0, from.z + d.z * t};
      const float off = flat(nearest, s.centre);
      if (off >= s.radius || t <= 0 || t >= 1) continue;
      eng::Vec3 side{-d.z / len, 0, d.x / len};
      if ((nearest.x - s.centre.x) * side.x + (nearest.z - s.centre.z) * side.z < 0) side = side * -1.0f;
      const eng::Vec3 detour = s.centre + side * (s.radius + 0.3f);
      auto first = wayRound(from, detour, sights, depth + 1);
      auto second = wayRound(detour, to, sights, depth + 1);
      first.insert(first.end(), second.begin(), second.end());
      return first;
    }
  return {to};
}

eng::Vec2 toward(eng::Vec2 from, eng::Vec2 to, float most) {
  const eng::Vec2 d = to - from;
  const float len = std::hypot(d.x, d.y);
  return len <= most ? to : from + d * (most / len);
}

}  // namespace

bool MissionPlanner::playsIn(const eng::Scene& scene) {
  bool bandit = false;
  scene.forEachObject([&](eng::SceneObject& o) { bandit = bandit || o.behaviour<game::EscapingBandit>(); });
  return bandit;
}

std::span<const std::string_view> MissionPlanner::buttons() const { return kButtons; }

std::optional<Take> MissionPlanner::plan(const View& v) {
  eng::SceneObject* bandit = banditOf(v.scene);
  if (!bandit) return std::nullopt;
  const eng::Vec3 hideout = bandit->placement().position();

  // The pirates still standing, the one nearest the bandit first.
  std::vector<eng::SceneObject*> pirates;
  v.scene.forEachObject([&](eng::SceneObject& o) {
    if (alive(o) && o.behaviour<game::PirateGuard>()) pirates.push_back(&o);
  });
  std::sort(pirates.begin(), pirates.end(), [&](eng::SceneObject* a, eng::SceneObject* b) {
    return flat(a->placement().position(), hideout) < flat(b->placement().position(), hideout);
  });

  for (eng::SceneObject* pirate : pirates) {
    const eng::Vec3 at = pirate->placement().position();
    std::optional<Take> best;
    float nearest = std::numeric_limits<float>::max();
    v.scene.forEachObject([&](eng::SceneObject& o) {
      if (!o.behaviour<game::Throwable>() || o.behaviour<game::MissionThing>() || !grabbable(o)) return;
      const float d = flat(o.placement().position(), at);
      if (d >= nearest) return;
      if (auto finger = fingerOn(v, o)) {
        nearest = d;
        best = Take{&o, *finger};
      }
    });
    if (!best) continue;  // nothing to throw at it that a finger reaches: try the next
    delivering_ = false;
    pirate_ = pirate;
    pointer_ = best->at;
    return best;
  }

  // The way is clear: the gold to the bandit. Taken up, the gold jumps to where the finger
  // carries it (twice the finger's height on the screen), so the finger takes it where that jump
  // keeps it out of every guard's sight, and its way starts there.
  const auto sights = sightsOf(v.scene);
  std::optional<Take> gold;
  eng::Vec3 start{};
  v.scene.forEachObject([&](eng::SceneObject& o) {
    if (gold || !o.behaviour<game::MissionThing>() || !grabbable(o)) return;
    for (float above : {0.3f, 0.05f, 0.6f}) {
      auto finger = fingerOn(v, o, above);
      if (!finger) continue;
      start = fieldPointFor(v.camera, *finger, game::grabTuning::kThingDepthFactor);
      if (std::none_of(sights.begin(), sights.end(), [&](const Sight& s) { return flat(start, s.centre) < s.radius; })) {
        gold = Take{&o, *finger};
        return;
      }
    }
  });
  if (!gold) return std::nullopt;
  delivering_ = true;
  route_ = wayRound(start, hideout, sights);

  leg_ = 0;
  pointer_ = gold->at;
  return gold;
}

Steer MissionPlanner::steer(const View& v, const Carrying& c) {
  return delivering_ ? steerGold(v, c) : steerThrow(v, c);
}

// Above where the pirate will be when the thing comes down on it: let go there.
Steer MissionPlanner::steerThrow(const View& v, const Carrying& c) {
  eng::SceneObject* pirate = pirate_.get();
  const auto* ui = v.scene.system<eng::UiSystem>();
  if (!pirate || !alive(*pirate)) return {clearPoint(ui, pointer_, v.screen), 10};
  const eng::Vec3 at = c.thing.placement().position();
  const float fall = std::sqrt(2 * std::max(0.05f, at.y - kPirateTop) / kGravity);
  eng::Vec3 aim = pirate->placement().position();
  if (const auto* agent = pirate->part<eng::NavAgent>(); agent && agent->isOnNavMesh()) aim = aim + agent->velocity() * fall;
  if (auto to = pointerFor(v.camera, aim)) pointer_ = toward(pointer_, *to, kDragPixels);
  if (c.frames > kMoveFrames && flat(at, aim) < kOnTarget && (!ui || !ui->buttonAt(pointer_))) return {pointer_, kThrowRest};
  return {pointer_, std::nullopt};
}

// Along the way round the guards into the bandit's zone, which takes the gold out of the hand.
Steer MissionPlanner::steerGold(const View& v, const Carrying& c) {
  const eng::Vec3 at = c.thing.placement().position();
  if (leg_ + 1 < route_.size() && flat(at, route_[leg_]) < kWaypointReach) ++leg_;
  if (eng::SceneObject* bandit = banditOf(v.scene)) route_.back() = bandit->placement().position();
  if (leg_ < route_.size())
    if (auto to = pointerFor(v.camera, route_[leg_], game::grabTuning::kThingDepthFactor))
      pointer_ = toward(pointer_, *to, kDragPixels);
  return {pointer_, std::nullopt};
}

}  // namespace app::bot
