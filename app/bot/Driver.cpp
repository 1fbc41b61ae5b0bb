#include "app/bot/Driver.h"

#include <algorithm>

#include "app/bot/Planners.h"
#include "app/bot/Screen.h"
#include "engine/core/GameClock.h"
#include "engine/core/Scene.h"
#include "engine/render/ViewCamera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiSystem.h"

namespace app::bot {
namespace {
using eng::InputEvent;

constexpr int kLongestCarry = 45;  // frames before it lets go whatever
constexpr int kTakeFrames = 6;     // frames the grab has to take a thing up (it rises as the carry eases)
constexpr float kTakenUp = 0.5f;   // metres a thing taken up has risen by then
constexpr int kScanEvery = 2;      // frames between looks for something to do when idle
constexpr int kSettledFrames = 10; // frames the view must hold still before a throw is planned
constexpr int kTapRest = 20;       // frames to rest after a tap

}  // namespace

eng::Vec2 Carrying::along(eng::Vec2 to) const {
  const float t = std::min(1.0f, static_cast<float>(frames) / kMoveFrames);
  return from + (to - from) * t;
}

Driver::Driver(std::uint64_t seed) : dice_(seed), stillness_(kSettledFrames) {}
Driver::~Driver() = default;

void Driver::pointer(eng::Runtime& rt, InputEvent::Kind kind, eng::Vec2 pixels) {
  const eng::Vec2 screen = rt.screenSize();
  InputEvent e;
  e.kind = kind;
  e.pos = {std::clamp(pixels.x / screen.x, 0.0f, 1.0f), std::clamp(pixels.y / screen.y, 0.0f, 1.0f)};
  rt.input().queue(e);
  if (e.kind == InputEvent::Kind::PointerDown) down_ = true;
  if (e.kind == InputEvent::Kind::PointerUp) down_ = false;
}

void Driver::rest(int frames) {
  phase_ = Phase::Rest;
  restFrames_ = frames;
  frames_ = 0;
}

// A new scene: the finger lifts, and the planner of the scene's mode takes over.
void Driver::enter(eng::Runtime& rt, eng::Scene& scene) {
  scene_ = &scene;
  sceneName_ = scene.name();
  if (down_) pointer(rt, InputEvent::Kind::PointerUp, rt.input().mousePosition());
  phase_ = Phase::Idle;
  frames_ = 0;
  restFrames_ = 0;
  stillness_.reset();
  carried_ = {};
  auto chosen = plannerFor(scene);
  planner_ = std::move(chosen.planner);
  if (planner_) rt.log().text("bot: planner " + std::string(chosen.mode));
}

void Driver::feed(eng::Runtime& rt) {
  eng::Scene* scene = rt.scene();
  if (!scene) return;
  if (scene != scene_ || scene->name() != sceneName_) return enter(rt, *scene);
  ++frames_;
  ++frame_;
  if (planner_) planner_->watch(*scene, frame_);
  const auto buttons = planner_ ? planner_->buttons() : std::span<const std::string_view>(kStartAndCloseButtons);
  glance_.look(*scene, buttons);
  const eng::ViewCamera* camera = glance_.camera;
  const bool settled = camera && stillness_.look(*camera);

  switch (phase_) {
    case Phase::TapDown:
      pointer(rt, InputEvent::Kind::PointerUp, from_);
      return rest(kTapRest);
    case Phase::Carry:
      if (camera) carry(rt, View{*scene, *camera, rt.screenSize(), frame_, dice_});
      return;
    case Phase::Rest:
      if (frames_ < restFrames_) return;
      phase_ = Phase::Idle;
      frames_ = 0;
      [[fallthrough]];
    case Phase::Idle: {
      if (frames_ % kScanEvery != 0) return;
      if (tapButton(rt, *scene, buttons)) return;
      if (!planner_ || !camera || rt.clock().timeScale != 1.0f) return;
      if (!settled && planner_->needsStillView()) return;
      if (auto chosen = planner_->plan(View{*scene, *camera, rt.screenSize(), frame_, dice_})) take(rt, *chosen);
      return;
    }
  }
}

bool Driver::tapButton(eng::Runtime& rt, eng::Scene& scene, std::span<const std::string_view> names) {
  const auto button = firstPressable(glance_, scene, names, rt.screenSize());
  if (!button) return false;
  from_ = button->at;
  pointer(rt, InputEvent::Kind::PointerDown, from_);
  rt.log().text("bot: tap " + std::string(button->name));
  phase_ = Phase::TapDown;
  frames_ = 0;
  return true;
}

void Driver::take(eng::Runtime& rt, const Take& take) {
  carried_ = eng::Ref<eng::SceneObject>(take.thing);
  restY_ = take.thing->placement().position().y;
  lifted_ = false;
  hold_ = take.hold;
  from_ = take.at;
  pointer(rt, InputEvent::Kind::PointerDown, from_);
  phase_ = Phase::Carry;
  frames_ = 0;
}

// Lets go at `at` and rests; a thing that was taken up counts as thrown.
void Driver::letGo(eng::Runtime& rt, eng::Vec2 at, int restFrames) {
  pointer(rt, InputEvent::Kind::PointerMove, at);
  pointer(rt, InputEvent::Kind::PointerUp, at);
  if (lifted_) {
    ++throws_;
    planner_->thrown(carried_.get(), frame_);
    rt.log().text("bot: throw " + std::to_string(throws_));
  }
  carried_ = {};
  rest(restFrames);
}

void Driver::carry(eng::Runtime& rt, const View& view) {
  const auto* ui = view.scene.system<eng::UiSystem>();
  // Stopped short (a panel came up, the game froze, the thing is gone): away from any button first.
  auto giveUp = [&](int restFrames) { letGo(rt, clearPoint(ui, rt.input().mousePosition(), view.screen), restFrames); };

  eng::SceneObject* thing = carried_.get();
  if (!thing || thing->pendingDestroy() || rt.clock().timeScale != 1.0f) return giveUp(10);
  if (hold_) {
    if (frames_ > kLongestHold) return giveUp(10);
  } else {
    if (thing->placement().position().y > restY_ + kTakenUp) lifted_ = true;
    if (!lifted_ && frames_ >= kTakeFrames) return giveUp(4);  // the grab did not take it: try again shortly
    if (frames_ > kLongestCarry) return giveUp(10);
  }

  const Steer s = planner_->steer(view, Carrying{*thing, from_, frames_});
  if (s.letGoAndRest) return letGo(rt, s.pointer, *s.letGoAndRest);
  pointer(rt, InputEvent::Kind::PointerMove, s.pointer);
}

}  // namespace app::bot
