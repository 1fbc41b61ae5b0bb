#include "app/Bot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/GameClock.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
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
constexpr std::string_view kThrowableTag = "Throwable";
constexpr std::string_view kZombieName = "Zombie";

constexpr float kDepthFactor = 1.5f;  // the carried point's depth per unit of the camera's height
constexpr float kScreenYFactor = 2;   // and it lies at twice the pointer's screen y
constexpr float kGravity = 9.81f;
constexpr float kHitHeight = 2.1f;    // where a falling thing's middle meets a walker's head
constexpr int kMoveFrames = 5;        // frames the pointer takes from the thing to the aim
constexpr int kLongestCarry = 45;     // frames before it lets go whatever
constexpr float kOnTarget = 0.35f;    // metres between the thing and its aim that count as above it
constexpr int kScanEvery = 6;         // frames between looks for something to do when idle
constexpr int kSameTargetFrames = 80; // a walker just thrown at is left alone this long

eng::Vec2 screenOf(const eng::Runtime& rt) { return rt.screenSize(); }

bool insideScreen(eng::Vec2 p, eng::Vec2 screen, float margin) {
  return p.x >= margin && p.y >= margin && p.x <= screen.x - margin && p.y <= screen.y - margin;
}

// A walker still standing: alive zombies keep their figure's proportions; a dead one is flattened.
bool standing(const eng::SceneObject& o) {
  const eng::Vec3 s = o.placement().localScale();
  return s.y > 0.5f * std::abs(s.x);
}

eng::Vec3 velocityOf(const eng::SceneObject& o) {
  if (const auto* agent = o.part<eng::NavAgent>(); agent && agent->isOnNavMesh()) return agent->velocity();
  return {};
}

float fallTime(float fromHeight) { return std::sqrt(2 * std::max(0.05f, fromHeight - kHitHeight) / kGravity); }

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
  eng::Vec2 c{};
  for (eng::Vec2 p : corners) c = c + p * 0.25f;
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

}  // namespace

Bot::Bot(std::uint64_t seed) : rng_(seed) {}

float Bot::uniform(float a, float b) {
  const double u = static_cast<double>(rng_() >> 11) * (1.0 / 9007199254740992.0);
  return a + static_cast<float>(u) * (b - a);
}

std::optional<eng::Vec2> Bot::pointerFor(const eng::ViewCamera& camera, eng::Vec3 at) {
  const eng::Placement& view = camera.object().placement();
  const eng::Vec3 eye = view.position();
  const eng::Vec3 forward = view.forward();
  if (std::abs(forward.y) < 1e-3f) return std::nullopt;
  // The point above or below `at` that lies at the carry depth along the view axis.
  const float depth = kDepthFactor * eye.y;
  const float y = eye.y + (depth - (at.x - eye.x) * forward.x - (at.z - eye.z) * forward.z) / forward.y;
  const eng::Vec3 screen = camera.worldToScreen({at.x, y, at.z});
  if (screen.z <= 0) return std::nullopt;
  return eng::Vec2{screen.x, screen.y / kScreenYFactor};
}

void Bot::reset() {
  phase_ = Phase::Idle;
  frames_ = 0;
  restFrames_ = 0;
  settled_ = 0;
  carried_ = {};
  target_ = {};
  recent_.clear();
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
  // A walker just thrown at is left alone until the thing has had time to come down on it.
  std::erase_if(recent_, [&](const Recent& r) { return !r.walker || frame_ - r.frame > kSameTargetFrames; });
  const eng::ViewCamera* camera = gameCamera(*scene);
  const bool settled = camera && cameraSettled(*camera);

  switch (phase_) {
    case Phase::TapDown:
      pointer(rt, InputEvent::Kind::PointerUp, from_);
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
    case Phase::Idle:
      if (frames_ % kScanEvery != 0) return;
      if (tapPanelButton(rt, *scene)) return;
      if (!camera || !settled || rt.clock().timeScale != 1.0f) return;
      startThrow(rt, *scene, *camera);
      return;
  }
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
    from_ = *at;
    pointer(rt, InputEvent::Kind::PointerDown, *at);
    phase_ = Phase::TapDown;
    frames_ = 0;
    return true;
  }
  return false;
}

bool Bot::startThrow(eng::Runtime& rt, eng::Scene& scene, const eng::ViewCamera& camera) {
  const eng::Vec2 screen = screenOf(rt);
  auto* physics = scene.system<eng::PhysicsWorld>();
  const auto* ui = scene.system<eng::UiSystem>();
  if (!physics) return false;
  const eng::SceneObject* castle = scene.find("castle");
  const eng::Vec3 home = castle ? castle->placement().position() : camera.object().placement().position();

  // The walkers, nearest the castle first.
  std::vector<eng::SceneObject*> walkers;
  std::vector<eng::SceneObject*> things;
  scene.forEachObject([&](eng::SceneObject& o) {
    if (!o.activeInHierarchy() || o.pendingDestroy()) return;
    if (o.name() == kZombieName && standing(o)) walkers.push_back(&o);
    else if (o.tag() == kThrowableTag && o.part<eng::PhysicsBody>()) things.push_back(&o);
  });
  auto away = [&](const eng::SceneObject* o) { return horizontalDistance(o->placement().position(), home); };
  std::stable_sort(walkers.begin(), walkers.end(),
                   [&](const eng::SceneObject* a, const eng::SceneObject* b) { return away(a) < away(b); });

  for (eng::SceneObject* walker : walkers) {
    if (std::any_of(recent_.begin(), recent_.end(), [&](const Recent& r) { return r.walker.get() == walker; })) continue;
    const eng::Vec3 at = walker->placement().position();
    // Ahead of it by its speed over the fall (from about the height things are carried at) and the carry.
    const float lead = fallTime(4.5f) + kMoveFrames / 60.0f + uniform(-0.05f, 0.05f);
    const eng::Vec3 aim = at + velocityOf(*walker) * lead + eng::Vec3{uniform(-0.12f, 0.12f), 0, uniform(-0.12f, 0.12f)};
    const auto to = pointerFor(camera, aim);
    if (!to || !insideScreen(*to, screen, 24)) continue;

    // The thing nearest that pointer that lies still in view, and that a finger there would take.
    eng::SceneObject* best = nullptr;
    eng::Vec2 bestAt{};
    float bestCost = std::numeric_limits<float>::infinity();
    for (eng::SceneObject* thing : things) {
      const eng::Placement& p = thing->placement();
      if (p.position().y > 3 || p.position().y < -0.5f) continue;
      if (thing->part<eng::PhysicsBody>()->velocity().length() > 1.5f) continue;
      const eng::Vec3 s = camera.worldToScreen(p.position());
      const eng::Vec2 down{s.x, s.y};
      if (s.z <= 0 || !insideScreen(down, screen, 16)) continue;
      if (ui && ui->buttonAt(down)) continue;
      const auto hit = physics->raycast(camera.screenPointToRay(down));
      if (!hit || &hit->collider->bodyObject() != thing) continue;
      const float cost = length(down - *to) * uniform(0.9f, 1.1f);
      if (cost < bestCost) {
        bestCost = cost;
        best = thing;
        bestAt = down;
      }
    }
    if (!best) return false;
    carried_ = eng::Ref<eng::SceneObject>(best);
    target_ = eng::Ref<eng::SceneObject>(walker);
    restY_ = best->placement().position().y;
    lifted_ = false;
    from_ = bestAt;
    to_ = *to;
    aim_ = aim;
    pointer(rt, InputEvent::Kind::PointerDown, bestAt);
    phase_ = Phase::Carry;
    frames_ = 0;
    return true;
  }
  return false;
}

void Bot::carry(eng::Runtime& rt, eng::Scene& scene, const eng::ViewCamera& camera) {
  const auto* ui = scene.system<eng::UiSystem>();
  // Lets go at `at` and rests; a thing that was taken up counts as thrown.
  auto letGo = [&](eng::Vec2 at, int rest) {
    pointer(rt, InputEvent::Kind::PointerMove, at);
    pointer(rt, InputEvent::Kind::PointerUp, at);
    if (lifted_) {
      ++throws_;
      if (target_) recent_.push_back({target_, frame_});
      rt.log().text("bot: throw " + std::to_string(throws_));
    }
    carried_ = {};
    phase_ = Phase::Rest;
    restFrames_ = rest;
    frames_ = 0;
  };
  // Stopped short (a panel came up, the game froze, the thing is gone): away from any button first.
  auto giveUp = [&](int rest) { letGo(clearPoint(ui, rt.input().mousePosition(), screenOf(rt)), rest); };

  eng::SceneObject* thing = carried_.get();
  if (!thing || thing->pendingDestroy() || rt.clock().timeScale != 1.0f) return giveUp(10);
  const eng::Vec3 at = thing->placement().position();
  if (at.y > restY_ + 1) lifted_ = true;
  if (!lifted_ && frames_ >= 3) return giveUp(4);  // the grab did not take it: try again shortly

  // Follow the walker: where it will be when the thing comes down.
  if (eng::SceneObject* walker = target_.get(); walker && standing(*walker) && !walker->pendingDestroy()) {
    const float left = std::max(0, kMoveFrames - frames_) / 60.0f;
    aim_ = walker->placement().position() + velocityOf(*walker) * (fallTime(at.y) + left);
    if (auto to = pointerFor(camera, aim_)) to_ = *to;
  }
  const float t = std::min(1.0f, static_cast<float>(frames_) / kMoveFrames);
  const eng::Vec2 now = from_ + (to_ - from_) * t;
  if (frames_ > kLongestCarry) return giveUp(10);
  if (frames_ > kMoveFrames && horizontalDistance(at, aim_) < kOnTarget) {
    // Above the aim: let go, unless that would press a button (a carried bomb's own excepted).
    const eng::Button* under = ui ? ui->buttonAt(now) : nullptr;
    if (!under || under->object().name() == kBurstButton) return letGo(now, static_cast<int>(uniform(10, 16)));
  }
  pointer(rt, InputEvent::Kind::PointerMove, now);
}

}  // namespace app
