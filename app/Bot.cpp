#include "app/Bot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/core/GameClock.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/ViewCamera.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace app {
namespace {
using eng::InputEvent;

// Buttons that start play or close a panel, in the order the bot looks for them.
constexpr std::array<std::string_view, 5> kPanelButtons{"Cross", "PlayOnButton", "RestartButton", "ContinueButton",
                                                        "StartButton"};
// The button a carried bomb shows: letting go over it is what sets the bomb off.
constexpr std::string_view kBurstButton = "BurstButton";

constexpr float kCarryHeight = 4.5f;  // about where a grabbed thing hangs
constexpr int kMoveFrames = 5;        // frames the pointer takes from the thing to the aim
constexpr int kLongestCarry = 45;     // frames before it lets go whatever
constexpr float kOnTarget = 0.2f;     // metres between the thing and its aim that count as above it
constexpr int kScanEvery = 2;         // frames between looks for something to do when idle
constexpr float kReachMargin = 0.12f; // how much closer than touching a walker must be to count as hit

// A bomb: 2 s after its button is pressed a blast this wide sets the walkers it reaches on fire.
constexpr float kFuse = 2.0f;
constexpr float kBlastReach = 4.5f;
constexpr int kCrowd = 3;             // walkers the blast should catch to be worth a bomb

// A thrown thing that has lain still this long on the ground came down on nobody.
constexpr int kSettleFrames = 24;
constexpr int kLongestFlight = 180;

eng::Vec2 screenOf(const eng::Runtime& rt) { return rt.screenSize(); }

float horizontalDistance(eng::Vec3 a, eng::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
float length(eng::Vec2 v) { return std::hypot(v.x, v.y); }

// The camera the game looks through: the one tagged MainCamera, even while it is switched off
// (the grab controller keeps turning the finger into rays through it).
const eng::ViewCamera* gameCamera(const eng::Scene& scene) {
  const eng::ViewCamera* tagged = nullptr;
  scene.forEachObject([&](eng::SceneObject& o) {
    if (!tagged && o.tag() == "MainCamera")
      if (const auto* c = o.part<eng::ViewCamera>()) tagged = c;
  });
  return tagged ? tagged : eng::mainCamera(scene);
}

// A button drawn where the pointer can press it: active, not shrunk away, the topmost thing there.
std::optional<eng::Vec2> pressablePoint(const eng::SceneObject& o, const eng::UiSystem& ui, eng::Vec2 screen) {
  const auto* button = o.part<eng::Button>();
  const auto* rect = o.part<eng::UiRect>();
  if (!button || !rect || !button->interactable || !o.activeInHierarchy()) return std::nullopt;
  const auto corners = rect->screenCorners();
  const eng::Vec2 c = rect->screenCentre();
  const float area = std::abs((corners[2].x - corners[0].x) * (corners[2].y - corners[0].y));
  if (area < 100 || !insideScreen(c, screen, 1)) return std::nullopt;
  if (ui.buttonAt(c) != button) return std::nullopt;
  return c;
}

// Where the pointer may lift without pressing anything: a release over a button presses it.
eng::Vec2 clearPoint(const eng::UiSystem* ui, eng::Vec2 at, eng::Vec2 screen) {
  if (!ui || !ui->buttonAt(at)) return at;
  for (float y : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f})
    for (float x : {0.03f, 0.97f, 0.5f})
      if (eng::Vec2 p{x * screen.x, y * screen.y}; !ui->buttonAt(p)) return p;
  return at;
}

float reachOf(float halfWidth, const Walker& w) { return halfWidth + w.radius - kReachMargin; }

}  // namespace

Bot::Bot(std::uint64_t seed) : rng_(seed) {}

float Bot::uniform(float a, float b) {
  const double u = static_cast<double>(rng_() >> 11) * (1.0 / 9007199254740992.0);
  return a + static_cast<float>(u) * (b - a);
}

void Bot::reset() {
  phase_ = Phase::Idle;
  frames_ = 0;
  restFrames_ = 0;
  settled_ = 0;
  carried_ = {};
  aimedAt_.clear();
  flights_.clear();
  tallies_.clear();
}

void Bot::pointer(eng::Runtime& rt, InputEvent::Kind kind, eng::Vec2 pixels) {
  const eng::Vec2 screen = screenOf(rt);
  InputEvent e;
  e.kind = kind;
  e.pos = {std::clamp(pixels.x / screen.x, 0.0f, 1.0f), std::clamp(pixels.y / screen.y, 0.0f, 1.0f)};
  rt.input().queue(e);
  if (e.kind == InputEvent::Kind::PointerDown) down_ = true;
  if (e.kind == InputEvent::Kind::PointerUp) down_ = false;
}

bool Bot::cameraSettled(const eng::ViewCamera& camera) {
  const eng::Placement& p = camera.object().placement();
  const bool still = eng::distance(p.position(), cameraAt_) < 1e-3f && eng::distance(p.forward(), cameraLook_) < 1e-4f;
  cameraAt_ = p.position();
  cameraLook_ = p.forward();
  settled_ = still ? settled_ + 1 : 0;
  return settled_ >= 10;
}

void Bot::feed(eng::Runtime& rt) {
  eng::Scene* scene = rt.scene();
  if (!scene) return;
  if (scene != scene_ || scene->name() != sceneName_) {
    scene_ = scene;
    sceneName_ = scene->name();
    if (down_) pointer(rt, InputEvent::Kind::PointerUp, rt.input().mousePosition());
    reset();
    return;
  }
  ++frames_;
  ++frame_;
  watchFlights(*scene);
  const eng::ViewCamera* camera = gameCamera(*scene);
  const bool settled = camera && cameraSettled(*camera);

  switch (phase_) {
    case Phase::TapDown:
      pointer(rt, InputEvent::Kind::PointerUp, plan_.from);
      phase_ = Phase::Rest;
      restFrames_ = 20;
      frames_ = 0;
      return;
    case Phase::Carry:
      if (camera) carry(rt, *scene, *camera);
      return;
    case Phase::Rest:
      if (frames_ < restFrames_) return;
      phase_ = Phase::Idle;
      frames_ = 0;
      [[fallthrough]];
    case Phase::Idle: {
      if (frames_ % kScanEvery != 0) return;
      if (tapPanelButton(rt, *scene)) return;
      if (!camera || !settled || rt.clock().timeScale != 1.0f) return;
      const eng::Vec2 screen = screenOf(rt);
      const BotSight sight(*scene, *camera, screen);
      if (auto plan = planThrow(sight, *camera, screen)) begin(rt, std::move(*plan));
      return;
    }
  }
}

// Thrown things that vanished burst on walkers: the pitchers under them took a hit they do not
// show. Things that came to rest on the ground fell on nobody.
void Bot::watchFlights(const eng::Scene& scene) {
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
    return frame_ - f.since > kLongestFlight || (resting && frame_ - f.since > kSettleFrames);
  });
  if (landed.empty()) return;
  scene.forEachObject([&](eng::SceneObject& o) {
    if (o.name() != "Zombie" || !BotSight::standing(o) || !o.placement().find("Figure/Brain")) return;
    for (const Flight& f : landed) {
      if (horizontalDistance(o.placement().position(), f.last) > f.reach + 0.3f) continue;
      auto t = std::find_if(tallies_.begin(), tallies_.end(), [&](const Tally& x) { return x.walker.get() == &o; });
      if (t == tallies_.end()) tallies_.push_back({eng::Ref<eng::SceneObject>(&o), 1});
      else ++t->hits;
    }
  });
}

int Bot::hitsLeft(const Walker& w) const {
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

bool Bot::tapPanelButton(eng::Runtime& rt, eng::Scene& scene) {
  const auto* ui = scene.system<eng::UiSystem>();
  if (!ui) return false;
  const eng::Vec2 screen = screenOf(rt);
  for (std::string_view name : kPanelButtons) {
    std::optional<eng::Vec2> at;
    scene.forEachObject([&](eng::SceneObject& o) {
      if (!at && o.name() == name) at = pressablePoint(o, *ui, screen);
    });
    if (!at) continue;
    plan_ = {};
    plan_.from = *at;
    pointer(rt, InputEvent::Kind::PointerDown, *at);
    rt.log().text("bot: tap " + std::string(name));
    phase_ = Phase::TapDown;
    frames_ = 0;
    return true;
  }
  return false;
}

std::optional<Bot::Plan> Bot::planThrow(const BotSight& sight, const eng::ViewCamera& camera, eng::Vec2 screen) {
  const auto& things = sight.things();
  const bool others = std::any_of(things.begin(), things.end(), [](const Thing& t) { return !t.bomb; });
  if (auto bomb = planBomb(sight, camera, others)) return bomb;
  if (things.empty()) return std::nullopt;

  const float lead = BotSight::fallTime(kCarryHeight) + (kMoveFrames + 2) / 60.0f;
  for (const Walker& w : sight.walkers()) {
    if (w.burning || hitsLeft(w) <= 0) continue;
    const eng::Vec3 there = w.ahead(lead + uniform(-0.03f, 0.03f));
    const auto to = BotSight::pointerFor(camera, there);
    if (!to || !insideScreen(*to, screen, 24)) continue;

    // The thing nearest that pointer: the shortest carry. Bombs only when nothing else lies in reach.
    const Thing* best = nullptr;
    float bestCost = std::numeric_limits<float>::infinity();
    for (const Thing& t : things) {
      if (t.bomb && others) continue;
      const float cost = length(t.screen - *to) * uniform(0.9f, 1.1f);
      if (cost < bestCost) {
        bestCost = cost;
        best = &t;
      }
    }
    if (!best) return std::nullopt;

    // One falling thing hits every walker it touches: between this walker and a neighbour, if it
    // reaches both (and any third there too).
    Plan plan;
    plan.thing = best->object;
    plan.from = best->screen;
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
// castle, and goes off two seconds after the press. With nothing else to throw it is spent on
// whoever is already there.
std::optional<Bot::Plan> Bot::planBomb(const BotSight& sight, const eng::ViewCamera& camera, bool othersInReach) {
  for (const Thing& t : sight.things()) {
    if (!t.bomb || !t.burstButton) continue;
    const eng::Vec3 blast = BotSight::fieldPointFor(camera, *t.burstButton);
    const float when = kFuse + (kMoveFrames + 4) / 60.0f;
    std::vector<eng::SceneObject*> caught;
    bool anyAttacking = false;
    for (const Walker& w : sight.walkers()) {
      if (w.burning || horizontalDistance(w.ahead(when), blast) > kBlastReach - w.radius) continue;
      caught.push_back(w.object);
      anyAttacking = anyAttacking || w.attacking;
    }
    const int crowd = static_cast<int>(caught.size());
    if (crowd >= kCrowd || (crowd >= 1 && anyAttacking && !othersInReach)) {
      Plan plan;
      plan.thing = t.object;
      plan.from = t.screen;
      plan.reach = kBlastReach;
      plan.walkers = std::move(caught);
      plan.bomb = true;
      plan.button = *t.burstButton;
      return plan;
    }
  }
  return std::nullopt;
}

void Bot::begin(eng::Runtime& rt, Plan plan) {
  plan_ = std::move(plan);
  carried_ = eng::Ref<eng::SceneObject>(plan_.thing);
  aimedAt_.clear();
  for (eng::SceneObject* w : plan_.walkers) aimedAt_.emplace_back(w);
  restY_ = plan_.thing->placement().position().y;
  lifted_ = false;
  to_ = plan_.from;
  pointer(rt, InputEvent::Kind::PointerDown, plan_.from);
  phase_ = Phase::Carry;
  frames_ = 0;
}

// Lets go at `at` and rests; a thing that was taken up counts as thrown.
void Bot::letGo(eng::Runtime& rt, eng::Vec2 at, int rest) {
  pointer(rt, InputEvent::Kind::PointerMove, at);
  pointer(rt, InputEvent::Kind::PointerUp, at);
  if (lifted_) {
    ++throws_;
    if (eng::SceneObject* thing = carried_.get(); thing && !plan_.bomb) {
      Flight f{carried_, aimedAt_, thing->placement().position(), plan_.reach + 0.35f, frame_};
      flights_.push_back(std::move(f));
    }
    rt.log().text("bot: throw " + std::to_string(throws_));
  }
  carried_ = {};
  aimedAt_.clear();
  phase_ = Phase::Rest;
  restFrames_ = rest;
  frames_ = 0;
}

void Bot::carry(eng::Runtime& rt, eng::Scene& scene, const eng::ViewCamera& camera) {
  const auto* ui = scene.system<eng::UiSystem>();
  // Stopped short (a panel came up, the game froze, the thing is gone): away from any button first.
  auto giveUp = [&](int rest) { letGo(rt, clearPoint(ui, rt.input().mousePosition(), screenOf(rt)), rest); };

  eng::SceneObject* thing = carried_.get();
  if (!thing || thing->pendingDestroy() || rt.clock().timeScale != 1.0f) return giveUp(10);
  const eng::Vec3 at = thing->placement().position();
  if (at.y > restY_ + 1) lifted_ = true;
  if (!lifted_ && frames_ >= 3) return giveUp(4);  // the grab did not take it: try again shortly
  if (frames_ > kLongestCarry) return giveUp(10);

  if (plan_.bomb) {
    // Onto its BOOM button: letting go there presses it.
    const float t = std::min(1.0f, static_cast<float>(frames_) / kMoveFrames);
    const eng::Vec2 now = plan_.from + (plan_.button - plan_.from) * t;
    const eng::Button* under = ui ? ui->buttonAt(now) : nullptr;
    if (frames_ >= kMoveFrames && under && under->object().name() == kBurstButton) return letGo(rt, now, 6);
    pointer(rt, InputEvent::Kind::PointerMove, now);
    return;
  }

  // Follow the first walker: where it will be when the thing comes down.
  eng::SceneObject* first = aimedAt_.empty() ? nullptr : aimedAt_.front().get();
  if (auto walker = first ? BotSight(scene).walker(*first) : std::nullopt) {
    const float left = std::max(0, kMoveFrames - frames_) / 60.0f;
    aim_ = walker->ahead(BotSight::fallTime(at.y) + left) + plan_.offset;
    if (auto to = BotSight::pointerFor(camera, aim_)) to_ = *to;
  } else if (frames_ == 0) {
    aim_ = BotSight::fieldPointFor(camera, to_);
  }
  const float t = std::min(1.0f, static_cast<float>(frames_) / kMoveFrames);
  const eng::Vec2 now = plan_.from + (to_ - plan_.from) * t;
  if (frames_ > kMoveFrames && horizontalDistance(at, aim_) < kOnTarget) {
    // Above the aim: let go, unless that would press a button.
    if (!ui || !ui->buttonAt(now)) return letGo(rt, now, static_cast<int>(uniform(4, 8)));
  }
  pointer(rt, InputEvent::Kind::PointerMove, now);
}

}  // namespace app
