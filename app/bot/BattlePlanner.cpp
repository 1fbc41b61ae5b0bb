#include "app/bot/BattlePlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/bot/GrabCarry.h"
#include "app/bot/Screen.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Joystick.h"
#include "game/defence/BattleNames.h"
#include "game/defence/JoyWalker.h"
#include "game/defence/WaveDirector.h"
#include "game/throwing/Bomb.h"
#include "game/throwing/GrabTuning.h"

namespace app::bot {
namespace {

constexpr float kCarryHeight = 4.5f;   // about where a grabbed thing hangs
constexpr float kOnTarget = 0.2f;      // metres between the thing and its aim that count as above it
constexpr float kReachMargin = 0.12f;  // how much closer than touching a walker must be to count as hit
constexpr int kCrowd = 3;              // walkers a blast should catch to be worth a bomb
constexpr int kBombRest = 6;           // frames to rest after a bomb's button is pressed

// A thrown thing that has lain still this long on the ground came down on nobody.
constexpr int kSettleFrames = 24;
constexpr int kLongestFlight = 180;

float length(eng::Vec2 v) { return std::hypot(v.x, v.y); }

float reachOf(float halfWidth, const Walker& w) { return halfWidth + w.radius - kReachMargin; }

}  // namespace

bool BattlePlanner::playsIn(const eng::Scene& scene) {
  bool director = false;
  scene.forEachObject([&](eng::SceneObject& o) { director = director || o.behaviour<game::WaveDirector>(); });
  return director;
}

// Thrown things that vanished burst on walkers: the pitchers under them took a hit they do not
// show. Things that came to rest on the ground fell on nobody.
void BattlePlanner::watch(const eng::Scene& scene, std::uint64_t frame) {
  std::erase_if(tallies_, [](const Tally& t) { return !t.walker; });
  std::vector<Flight> landed;
  std::erase_if(flights_, [&](Flight& f) {
    const eng::SceneObject* thing = f.thing.get();
    if (!thing || thing->pendingDestroy()) {
      landed.push_back(std::move(f));
      return true;
    }
    f.last = thing->placement().position();
    const auto* body = thing->part<eng::PhysicsBody>();
    const bool resting = body && body->velocity().length() < 0.3f && f.last.y < 1.5f;
    return frame - f.since > kLongestFlight || (resting && frame - f.since > kSettleFrames);
  });
  if (landed.empty()) return;
  scene.forEachObject([&](eng::SceneObject& o) {
    if (o.name() != game::names::zombie || !BattleSight::standing(o) || !BattleSight::carriesBrain(o)) return;
    for (const Flight& f : landed) {
      if (horizontalDistance(o.placement().position(), f.last) > f.reach + 0.3f) continue;
      auto t = std::find_if(tallies_.begin(), tallies_.end(), [&](const Tally& x) { return x.walker.get() == &o; });
      if (t == tallies_.end()) tallies_.push_back({eng::Ref<eng::SceneObject>(&o), 1});
      else ++t->hits;
    }
  });
}

int BattlePlanner::hitsLeft(const Walker& w) const {
  int left = w.hits;
  if (w.pitcher)
    for (const Tally& t : tallies_)
      if (t.walker.get() == w.object) left -= t.hits;
  left = std::max(1, left);  // still standing: one more at the least
  for (const Flight& f : flights_)
    for (const auto& r : f.walkers)
      if (r.get() == w.object) --left;
  return left;
}

namespace {
// The hero of joystick control, once it shows.
const game::JoyWalker* activeHero(const eng::Scene& scene) {
  const game::JoyWalker* hero = nullptr;
  scene.forEachObject([&](eng::SceneObject& o) {
    if (!hero && o.activeInHierarchy())
      if (const auto* j = o.behaviour<game::JoyWalker>(); j && j->stick && j->stick->object().activeInHierarchy()) hero = j;
  });
  return hero;
}

constexpr float kThumbPush = 0.95f;      // a thumb pushes the stick nearly to its rim
const eng::Vec2 kThumbHome{0.5f, 0.22f};  // where the thumb goes down, of the screen
}  // namespace

std::optional<Take> BattlePlanner::plan(const View& view) {
  stick_ = false;
  if (const game::JoyWalker* hero = activeHero(view.scene)) return planStick(*hero, view);
  const BattleSight sight(view.scene, view.camera, view.screen);
  auto chosen = planThrow(sight, view);
  if (!chosen) return std::nullopt;
  throw_ = std::move(*chosen);
  aimedAt_.clear();
  for (eng::SceneObject* w : throw_.walkers) aimedAt_.emplace_back(w);
  to_ = throw_.take.at;
  return throw_.take;
}

std::optional<BattlePlanner::Throw> BattlePlanner::planThrow(const BattleSight& sight, const View& view) {
  const auto& things = sight.things();
  const bool others = std::any_of(things.begin(), things.end(), [](const Thing& t) { return !t.bomb; });
  if (auto bomb = planBomb(sight, view, others)) return bomb;
  if (things.empty()) return std::nullopt;

  const float lead = BattleSight::fallTime(kCarryHeight) + (kMoveFrames + 2) / 60.0f;
  for (const Walker& w : sight.walkers()) {
    if (w.burning || hitsLeft(w) <= 0) continue;
    const eng::Vec3 there = w.ahead(lead + view.dice.uniform(-0.03f, 0.03f));
    const auto to = pointerFor(view.camera, there);
    if (!to || !insideScreen(*to, view.screen, 24)) continue;

    // The thing nearest that pointer: the shortest carry. Bombs only when nothing else lies in reach.
    const Thing* best = nullptr;
    float bestCost = std::numeric_limits<float>::infinity();
    for (const Thing& t : things) {
      if (t.bomb && others) continue;
      const float cost = length(t.screen - *to) * view.dice.uniform(0.9f, 1.1f);
      if (cost < bestCost) {
        bestCost = cost;
        best = &t;
      }
    }
    if (!best) return std::nullopt;

    // One falling thing hits every walker it touches: between this walker and a neighbour, if it
    // reaches both (and any third there too).
    Throw plan;
    plan.take = {best->object, best->screen};
    plan.reach = best->halfWidth;
    plan.walkers = {w.object};
    std::size_t bestCount = 1;
    for (const Walker& n : sight.walkers()) {
      if (n.object == w.object || n.burning || hitsLeft(n) <= 0) continue;
      const eng::Vec3 near = n.ahead(lead);
      if (horizontalDistance(near, there) > reachOf(best->halfWidth, w) + reachOf(best->halfWidth, n)) continue;
      const eng::Vec3 middle = (there + near) * 0.5f;
      std::vector<eng::SceneObject*> caught;
      for (const Walker& c : sight.walkers())
        if (!c.burning && hitsLeft(c) > 0 && horizontalDistance(c.ahead(lead), middle) < reachOf(best->halfWidth, c))
          caught.push_back(c.object);
      if (caught.size() <= bestCount || std::find(caught.begin(), caught.end(), w.object) == caught.end()) continue;
      bestCount = caught.size();
      std::stable_partition(caught.begin(), caught.end(), [&](const eng::SceneObject* o) { return o == w.object; });
      plan.walkers = caught;
      plan.offset = {middle.x - there.x, 0, middle.z - there.z};
    }
    return plan;
  }
  return std::nullopt;
}

// A bomb is kept for a crowd at the gate: it falls where its button carries it, in front of the
// castle, and goes off a fuse after the press. With nothing else to throw it is spent on whoever
// is already there.
std::optional<BattlePlanner::Throw> BattlePlanner::planBomb(const BattleSight& sight, const View& view,
                                                            bool othersInReach) const {
  for (const Thing& t : sight.things()) {
    if (!t.bomb || !t.burstButton) continue;
    const eng::Vec3 blast = fieldPointFor(view.camera, *t.burstButton);
    const float when = game::Bomb::kFuse + game::grabTuning::kEaseSeconds + 4 / 60.0f;
    std::vector<eng::SceneObject*> caught;
    bool anyAttacking = false;
    for (const Walker& w : sight.walkers()) {
      if (w.burning || horizontalDistance(w.ahead(when), blast) > t.blastReach - w.radius) continue;
      caught.push_back(w.object);
      anyAttacking = anyAttacking || w.attacking;
    }
    const int crowd = static_cast<int>(caught.size());
    if (crowd >= kCrowd || (crowd >= 1 && anyAttacking && !othersInReach)) {
      Throw plan;
      plan.take = {t.object, t.screen};
      plan.reach = t.blastReach;
      plan.walkers = std::move(caught);
      plan.bomb = true;
      plan.button = *t.burstButton;
      plan.boom = t.boom;
      return plan;
    }
  }
  return std::nullopt;
}

std::optional<Take> BattlePlanner::planStick(const game::JoyWalker& hero, const View& view) {
  if (BattleSight(view.scene, view.camera, view.screen).walkers().empty()) return std::nullopt;
  stick_ = true;
  const eng::Vec2 home{kThumbHome.x * view.screen.x + view.dice.uniform(-20, 20),
                       kThumbHome.y * view.screen.y + view.dice.uniform(-20, 20)};
  return Take{&hero.object(), home, true};
}

// Towards where the most urgent walker will be when the hero gets there; lifted once none is left.
Steer BattlePlanner::steerStick(const View& view, const Carrying& c) const {
  const auto* hero = c.thing.behaviour<game::JoyWalker>();
  const BattleSight sight(view.scene, view.camera, view.screen);
  if (!hero || !hero->stick || !hero->view || sight.walkers().empty()) return {c.from, 20};
  const eng::Vec3 me = c.thing.placement().position();
  const Walker& w = sight.walkers().front();
  const eng::Vec3 meet = w.ahead(horizontalDistance(me, w.at) / std::max(1.0f, hero->speed));
  const eng::Vec2 push = game::JoyWalker::pushToward(*hero->view, meet - me);
  return {c.from + push * (kThumbPush * stickTravel(*hero->stick, view.screen)), std::nullopt};
}

Steer BattlePlanner::steer(const View& view, const Carrying& c) {
  if (stick_) return steerStick(view, c);
  if (throw_.bomb) return steerBomb(view, c);
  const auto* ui = view.scene.system<eng::UiSystem>();
  const eng::Vec3 at = c.thing.placement().position();

  // Follow the first walker: where it will be when the thing comes down.
  eng::SceneObject* first = aimedAt_.empty() ? nullptr : aimedAt_.front().get();
  if (auto walker = first ? BattleSight(view.scene).walker(*first) : std::nullopt) {
    const float left = std::max(0, kMoveFrames - c.frames) / 60.0f;
    aim_ = walker->ahead(BattleSight::fallTime(at.y) + left) + throw_.offset;
    if (auto to = pointerFor(view.camera, aim_)) to_ = *to;
  } else if (c.frames == 0) {
    aim_ = fieldPointFor(view.camera, to_);
  }
  const eng::Vec2 now = c.along(to_);
  // Above the aim: let go, unless that would press a button.
  if (c.frames > kMoveFrames && horizontalDistance(at, aim_) < kOnTarget && (!ui || !ui->buttonAt(now)))
    return {now, static_cast<int>(view.dice.uniform(4, 8))};
  return {now, std::nullopt};
}

// Onto its BOOM button: letting go there presses it.
Steer BattlePlanner::steerBomb(const View& view, const Carrying& c) const {
  const auto* ui = view.scene.system<eng::UiSystem>();
  const eng::Vec2 now = c.along(throw_.button);
  const eng::Button* under = ui ? ui->buttonAt(now) : nullptr;
  // Once the carry has eased to the finger's place: the bomb falls from there, before the gate.
  const bool settled = c.frames >= kMoveFrames && c.frames / 60.0f >= game::grabTuning::kEaseSeconds;
  if (settled && under && under == throw_.boom) return {now, kBombRest};
  return {now, std::nullopt};
}

void BattlePlanner::thrown(eng::SceneObject* thing, std::uint64_t frame) {
  if (thing && !throw_.bomb)
    flights_.push_back({eng::Ref<eng::SceneObject>(thing), aimedAt_, thing->placement().position(), throw_.reach + 0.35f,
                        frame});
}

}  // namespace app::bot
