#include "app/bot/HousePlanner.h"

#include <algorithm>
#include <cmath>

#include "app/bot/GrabCarry.h"
#include "engine/core/GameClock.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiSystem.h"
#include "game/house/FireTrap.h"
#include "game/house/HouseButtonNames.h"
#include "game/house/HouseNames.h"
#include "game/house/WalkingKid.h"

namespace app::bot {
namespace {
namespace buttons = game::button::house;

constexpr float kLightRange = 5.5f;   // metres: the skeleton this near is stunned
constexpr float kSprayRange = 7.0f;   // metres: this near, and the light spent, a graffiti holds it
constexpr float kSprayClosest = 1.6f;  // nearer than this a graffiti comes too late
constexpr float kDropRange = 9.0f;    // metres: a thing dropped on its way when it comes this near
constexpr float kTakeReach = 6.0f;    // metres from the skeleton a thing to drop may lie
constexpr float kFallTime = 0.55f;    // about how long a dropped thing falls
constexpr float kOnTarget = 0.35f;    // metres between a carried thing and its aim that count as above it
constexpr float kLookAhead = 2.4f;    // seconds it looks ahead for the fire and the ghost
constexpr float kGhostMargin = 0.7f;  // metres kept between the kid and the ghost
constexpr float kKidRadius = 0.6f;    // the kid's zone
constexpr float kFireMargin = 0.35f;  // seconds kept between the kid and the flames
constexpr float kValveAway = 3.0f;    // metres the valve is carried from its place

float flatDistance(eng::Vec3 a, eng::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

bool HousePlanner::playsIn(const eng::Scene& scene) {
  bool house = false;
  scene.forEachObject([&](eng::SceneObject& o) { house = house || o.behaviour<game::WalkingKid>(); });
  return house;
}

// Whether a fire burns at any time in [from, to], by the changes seen so far: it burns
// FireTrap::kOn seconds and rests FireTrap::kOff, for ever.
bool HousePlanner::burnsWithin(const Area& fire, double from, double to) const {
  auto it = fires_.find(fire.object);
  if (it == fires_.end() || it->second.since < 0) return true;  // not seen change yet: it may
  const double period = game::FireTrap::kOn + game::FireTrap::kOff;
  const double onStart = it->second.on ? it->second.since : it->second.since + game::FireTrap::kOff;
  for (double start = onStart - period; start < to; start += period)
    if (start < to && start + game::FireTrap::kOn > from) return true;
  return false;
}

// A fire or the ghost in the kid's way in the next few seconds.
bool HousePlanner::hazardAhead(const HouseSight& sight) const {
  // Going on as he goes, or, standing, as he will when he walks on.
  Mover kid = *sight.kid;
  if (std::hypot(kid.velocity.x, kid.velocity.z) < 0.5f) kid.velocity = kidHeading_ * sight.kidSpeed;
  for (const Area& fire : sight.fires) {
    // When the kid's zone would be in the flames, going on as he goes.
    double enter = -1, leave = -1;
    for (float t = 0; t <= kLookAhead; t += 0.05f) {
      if (fire.contains(kid.ahead(t), kKidRadius)) {
        if (enter < 0) enter = t;
        leave = t;
      }
    }
    if (enter < 0) continue;
    if (fire.contains(kid.at, kKidRadius)) return false;  // in already: on is the only way
    if (enter > 1.2) continue;  // decide when it is near
    if (burnsWithin(fire, now_ + enter - kFireMargin, now_ + leave + 0.6 + kFireMargin)) return true;
  }
  if (sight.ghost && ghostSeen_) {
    for (float t = 0; t <= 1.6f; t += 0.1f) {
      const eng::Vec3 ghost = sight.ghost->at + ghostVelocity_ * t;
      if (flatDistance(kid.ahead(t), ghost) < kKidRadius + sight.ghost->radius + kGhostMargin) return true;
    }
  }
  return false;
}

bool HousePlanner::shouldSpray(const HouseSight& sight) const {
  if (sight.kidSpraying) return false;  // standing already
  // Never to stand where a fire will burn while he paints.
  for (const Area& fire : sight.fires)
    if (fire.contains(sight.kid->at, kKidRadius + 0.3f) &&
        burnsWithin(fire, now_, now_ + game::WalkingKid::kDrawTime + kFireMargin))
      return false;
  if (hazardAhead(sight)) return true;
  if (!sight.skeleton || sight.skeletonStunned) return false;
  const float d = flatDistance(sight.skeleton->at, sight.kid->at);
  return d < kSprayRange && d > kSprayClosest;
}

void HousePlanner::logMarkers(const eng::Scene& scene) {
  if (!markersRead_) {
    scene.forEachObject([&](eng::SceneObject& o) {
      if (game::house::checkerNumber(o.name()) && o.activeInHierarchy()) markersLeft_.push_back(o.name());
    });
    markersRead_ = true;
    return;
  }
  std::erase_if(markersLeft_, [&](const std::string& name) {
    bool there = false;
    scene.forEachObject([&](eng::SceneObject& o) { there = there || (o.name() == name && !o.pendingDestroy()); });
    if (!there) scene.runtime().log().text("bot: marker " + name);
    return !there;
  });
}

void HousePlanner::watch(const eng::Scene& scene, std::uint64_t) {
  now_ = scene.runtime().clock().time();
  const HouseSight sight(scene, nullptr, scene.runtime().screenSize());
  wanted_.clear();
  wanted_.push_back(buttons::StartButton);
  wanted_.push_back(buttons::MummyButton);
  if (!sight.kid) return;
  if (!sight.skullInHand) wanted_.push_back(buttons::GrabSkull);
  const eng::Vec3 v = sight.kid->velocity;
  if (std::hypot(v.x, v.z) > 0.5f) kidHeading_ = eng::Vec3{v.x, 0, v.z}.normalized();
  if (sight.kid->object->activeInHierarchy()) logMarkers(scene);

  for (const Area& fire : sight.fires) {
    FireClock& c = fires_[fire.object];
    if (c.since >= 0 && c.on != fire.on) c.since = now_;
    else if (c.since < 0 && c.on != fire.on) c.since = now_;
    c.on = fire.on;
  }
  if (sight.ghost) {
    if (ghostSeen_) ghostVelocity_ = (sight.ghost->at - ghostLast_) * (1.0f / std::max(1e-3f, static_cast<float>(scene.runtime().clock().deltaTime())));
    ghostLast_ = sight.ghost->at;
    ghostSeen_ = true;
  }
  if (sight.caught) return;

  if (sight.skeleton && !sight.skeletonStunned && flatDistance(sight.skeleton->at, sight.kid->at) < kLightRange) {
    wanted_.push_back(buttons::LightButton);
    wanted_.push_back(buttons::SwitchButton);
  }
  if (shouldSpray(sight)) wanted_.push_back(buttons::DrawButton);
}

std::optional<Take> HousePlanner::plan(const View& view) {
  const HouseSight sight(view.scene, &view.camera, view.screen);
  if (!sight.kid || sight.caught) return std::nullopt;
  // The bath: the valve away from its place, then the radio into the water.
  if (sight.valve && !valveMoved_) {
    if (auto g = sight.takeable(sight.valve)) {
      carried_ = eng::Ref<eng::SceneObject>(sight.valve);
      const eng::Vec3 from = sight.valvePlace;
      const eng::Vec3 away = sight.kid->at - from;
      const float len = std::hypot(away.x, away.z);
      aim_ = len > 0.1f ? from + eng::Vec3{away.x, 0, away.z} * (kValveAway / len) : from + eng::Vec3{-kValveAway, 0, 0};
      return Take{sight.valve, g->screen};
    }
  }
  if (sight.radio && sight.pool && valveMoved_ && !radioDropped_) {
    if (auto g = sight.takeable(sight.radio)) {
      carried_ = eng::Ref<eng::SceneObject>(sight.radio);
      aim_ = {sight.pool->centre.x + sight.pool->halfX * 0.5f, 0, sight.pool->centre.z};
      return Take{sight.radio, g->screen};
    }
  }
  // A thing dropped on the skeleton's way as it comes near (never the red hanger: it rushes).
  if (!sight.skeleton || sight.skeletonStunned) return std::nullopt;
  if (flatDistance(sight.skeleton->at, sight.kid->at) > kDropRange) return std::nullopt;
  const Grabbable* best = nullptr;
  float bestD = kTakeReach;
  for (const Grabbable& g : sight.things) {
    const std::string& name = g.object->name();
    if (name == game::house::hangerRed || g.object == sight.valve || g.object == sight.radio) continue;
    const float d = flatDistance(g.object->placement().position(), sight.skeleton->at);
    if (d < bestD) best = &g, bestD = d;
  }
  if (!best) return std::nullopt;
  carried_ = eng::Ref<eng::SceneObject>(best->object);
  aim_ = sight.skeleton->ahead(kFallTime);
  return Take{best->object, best->screen};
}

Steer HousePlanner::steer(const View& view, const Carrying& c) {
  const auto* ui = view.scene.system<eng::UiSystem>();
  const HouseSight sight(view.scene, nullptr, view.screen);
  const eng::Vec3 at = c.thing.placement().position();
  const bool forTheBath = &c.thing == sight.valve || &c.thing == sight.radio;
  if (!forTheBath && sight.skeleton) aim_ = sight.skeleton->ahead(kFallTime);
  const auto to = pointerFor(view.camera, aim_);
  const eng::Vec2 now = c.along(to ? *to : c.from);
  if (c.frames > kMoveFrames && flatDistance(at, aim_) < kOnTarget && (!ui || !ui->buttonAt(now))) {
    if (&c.thing == sight.valve) valveMoved_ = true;
    if (&c.thing == sight.radio) radioDropped_ = true;
    return {now, static_cast<int>(view.dice.uniform(6, 12))};
  }
  return {now, std::nullopt};
}

}  // namespace app::bot
