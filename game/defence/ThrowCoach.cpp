#include "game/defence/ThrowCoach.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameClock.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/defence/Zombie.h"
#include "game/state/Carrying.h"
#include "game/state/Keys.h"

namespace game {
namespace {
constexpr float kLanded = 0.9f;  // a thing's middle this low is on the ground: it came down
constexpr float kFlat = 0.02f;       // the mark's height over the ground
constexpr float kAnyDistance = 1e9f;

eng::Vec3 flat(eng::Vec3 v) { return {v.x, 0, v.z}; }
float groundDistance(eng::Vec3 a, eng::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// How far a walker at `at` still walks before it stands in the zone of its target (the first
// trigger box on the target's object); the whole way when the target has none.
float toTheZone(eng::Vec3 at, const eng::Placement& target, float radius) {
  for (const auto* box : target.object().partsOf<eng::BoxCollider>()) {
    if (!box->isTrigger()) continue;
    const eng::Vec3 c = target.transformPoint(box->center());
    const eng::Vec3 s = target.lossyScale();
    const float dx = std::max(0.0f, std::abs(at.x - c.x) - 0.5f * box->size().x * std::abs(s.x));
    const float dz = std::max(0.0f, std::abs(at.z - c.z) - 0.5f * box->size().z * std::abs(s.z));
    return std::max(0.0f, std::hypot(dx, dz) - radius);
  }
  return groundDistance(at, target.position());
}

bool standingWalker(const eng::SceneObject& o) {
  const auto* z = o.behaviour<Zombie>();
  return z && z->period() != 1 && o.activeInHierarchy() && !o.pendingDestroy();
}
}  // namespace

void ThrowCoach::reflect(eng::ClassBuilder<ThrowCoach>& c) {
  ENG_FIELD(c, hint).hint("shown for a while after a miss: let go a little ahead of the walker");
  ENG_FIELD(c, mark).hint("the faint ring where the walker nearest the carried thing will be when it lands");
  ENG_FIELD(c, hintWaves).hint("the hint follows misses up to this wave");
  ENG_FIELD(c, markWaves).hint("the ring shows, from the first miss on, up to this wave");
  ENG_FIELD(c, hintFor).hint("seconds the hint shows");
}

eng::Vec3 ThrowCoach::leadPoint(eng::Vec3 at, eng::Vec3 velocity, float height, float stopsIn) {
  const float fall = std::sqrt(2 * std::max(0.0f, height - kHeadHeight) / kGravity);
  const eng::Vec3 v = flat(velocity);
  const float speed = v.length();
  if (speed < 1e-3f) return flat(at);
  return flat(at) + v * (std::min(fall * speed, std::max(0.0f, stopsIn)) / speed);
}

void ThrowCoach::begin() {
  if (hint) hint->setActive(false);
  if (mark) mark->setActive(false);
}

const eng::SceneObject* ThrowCoach::nearestWalker(eng::Vec3 to, float within) const {
  const eng::SceneObject* best = nullptr;
  float bestDistance = within;
  scene().forEachObject([&](eng::SceneObject& o) {
    if (!standingWalker(o)) return;
    const float d = groundDistance(o.placement().position(), to);
    if (d < bestDistance) {
      bestDistance = d;
      best = &o;
    }
  });
  return best;
}

void ThrowCoach::watchThrows() {
  // A thing let go since the last frame is a throw to watch.
  eng::Placement* now = nullptr;
  for (const Carrying::Hold& h : scene().shared<Carrying>().holds)
    if (h.by && h.thing) now = h.thing.get();
  if (carried_ && carried_.get() != now) throws_.push_back({eng::Ref<eng::SceneObject>(&carried_->object()), 0});
  carried_ = now ? eng::Ref<eng::Placement>(now) : eng::Ref<eng::Placement>();

  const float wave = read(prefs(), key::wave);
  std::erase_if(throws_, [&](Throw& t) {
    t.since += clock().deltaTime();
    const eng::SceneObject* thing = t.thing.get();
    if (!thing || thing->pendingDestroy()) {  // it burst: on a walker
      ++hits_;
      log("coach: hit");
      return true;
    }
    // Down on the ground, below any walker's head, and still there: it fell on nobody.
    const eng::Vec3 at = thing->placement().position();
    if (at.y > kLanded) return t.since > kLongestFall;
    if (nearestWalker(at, kNear)) {  // it came down by a walker and missed it
      ++misses_;
      log("coach: miss");
      if (hint && wave <= hintWaves) {
        hint->setActive(true);
        hintLeft_ = hintFor;
      }
    }
    return true;
  });
}

void ThrowCoach::placeMark() {
  if (!mark) return;
  const bool teaching = read(prefs(), key::wave) <= markWaves;
  const eng::SceneObject* walker = nullptr;
  eng::Vec3 thing{};
  if (teaching && carried_) {
    thing = carried_->position();
    walker = nearestWalker(thing, kAnyDistance);
  }
  if (!walker) {
    mark->setActive(false);
    return;
  }
  const auto* agent = walker->part<eng::NavAgent>();
  const auto* zombie = walker->behaviour<Zombie>();
  const eng::Vec3 at = walker->placement().position();
  // It stops where it reaches its target's zone; its pace is its agent's.
  const bool walking = agent && zombie && zombie->letsGo() == 1 && agent->speed > 0;
  const float stopsIn = walking && zombie->player ? toTheZone(at, *zombie->player, agent->radius) : 0;
  eng::Vec3 lead = leadPoint(at, walking ? agent->velocity() : eng::Vec3{}, thing.y, stopsIn);
  lead.y = kFlat;
  mark->placement().setPosition(lead);
  mark->setActive(true);
}

void ThrowCoach::tick() {
  watchThrows();
  placeMark();
  if (hintLeft_ > 0) {
    hintLeft_ -= clock().deltaTime();
    if (hintLeft_ <= 0 && hint) hint->setActive(false);
  }
}

}  // namespace game
