#include "app/bot/Coach.h"

#include "app/bot/Planners.h"
#include "engine/core/GameClock.h"
#include "engine/core/Scene.h"
#include "engine/render/ViewCamera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiSystem.h"

namespace app::bot {
namespace {
// As the bot's driver plays, with room for a finger whose events reach the game a frame or two
// after the advice.
constexpr int kSettledFrames = 10;  // frames the view must hold still before a throw is planned
constexpr int kTakeFrames = 9;      // frames the grab has to take a thing up once the finger is down
constexpr float kTakenUp = 0.5f;    // metres a thing taken up has risen by then (it rises as the carry eases)
constexpr int kLongestCarry = 45;   // frames before it lets go whatever
constexpr int kDownFrames = 20;     // frames for a finger to reach the game after a take is advised
constexpr int kTapRest = 20;        // frames to rest after a tap

Advice at(Advice::Kind kind, eng::Vec2 pixels, eng::Vec2 screen, std::string what = {}) {
  return {kind, {pixels.x / screen.x, pixels.y / screen.y}, std::move(what)};
}
}  // namespace

const char* kindName(Advice::Kind kind) {
  switch (kind) {
    case Advice::Kind::Wait: return "wait";
    case Advice::Kind::Tap: return "tap";
    case Advice::Kind::Take: return "take";
    case Advice::Kind::Move: return "move";
    case Advice::Kind::Lift: return "lift";
  }
  return "wait";
}

Coach::Coach(std::uint64_t seed) : dice_(seed), stillness_(kSettledFrames) {}
Coach::~Coach() = default;

void Coach::enter(eng::Scene& scene) {
  scene_ = &scene;
  sceneName_ = scene.name();
  planner_ = plannerFor(scene).planner;
  stillness_.reset();
  carried_ = {};
  carrying_ = false;
  restUntil_ = 0;
}

Advice Coach::advise(eng::Runtime& rt) {
  eng::Scene* scene = rt.scene();
  if (!scene) return {};
  if (scene != scene_ || scene->name() != sceneName_) enter(*scene);
  const auto buttons = planner_ ? planner_->buttons() : std::span<const std::string_view>(kStartAndCloseButtons);
  glance_.look(*scene, buttons);
  const eng::ViewCamera* camera = glance_.camera;
  const std::uint64_t frame = rt.clock().frameCount();
  if (frame != frame_) {
    frame_ = frame;
    if (planner_) planner_->watch(*scene, frame);
    settled_ = camera && stillness_.look(*camera);
  }
  const bool held = rt.input().mouseButton(0);
  const eng::Vec2 screen = rt.screenSize();

  if (carrying_) {
    if (!downAt_) {
      if (held) downAt_ = frame;
      else if (frame > advisedAt_ + kDownFrames) carrying_ = false;  // the finger never came: look again
      return {};
    }
    if (!held) {  // the finger lifted by itself
      carrying_ = false;
      return {};
    }
    if (camera) return carry(rt, *scene, *camera);
  }
  if (held || frame < restUntil_) return {};
  if (auto button = firstPressable(glance_, *scene, buttons, screen)) {
    restUntil_ = frame + kTapRest;
    return at(Advice::Kind::Tap, button->at, screen, std::string(button->name));
  }
  if (!planner_ || !camera || !settled_ || rt.clock().timeScale != 1.0f) return {};
  auto take = planner_->plan(View{*scene, *camera, screen, frame, dice_});
  if (!take) return {};
  carried_ = eng::Ref<eng::SceneObject>(take->thing);
  carrying_ = true;
  from_ = take->at;
  advisedAt_ = frame;
  downAt_ = 0;
  restY_ = take->thing->placement().position().y;
  lifted_ = false;
  return at(Advice::Kind::Take, from_, screen, take->thing->name());
}

Advice Coach::lift(eng::Runtime& rt, eng::Vec2 where, int rest) {
  if (lifted_ && planner_) planner_->thrown(carried_.get(), frame_);
  carried_ = {};
  carrying_ = false;
  restUntil_ = frame_ + static_cast<std::uint64_t>(rest);
  return at(Advice::Kind::Lift, where, rt.screenSize());
}

Advice Coach::carry(eng::Runtime& rt, eng::Scene& scene, const eng::ViewCamera& camera) {
  // Stopped short (a panel came up, the game froze, the thing is gone): off any button.
  auto giveUp = [&](int rest) {
    return lift(rt, clearPoint(scene.system<eng::UiSystem>(), rt.input().mousePosition(), rt.screenSize()), rest);
  };
  eng::SceneObject* thing = carried_.get();
  if (!thing || thing->pendingDestroy() || rt.clock().timeScale != 1.0f) return giveUp(10);
  const int frames = static_cast<int>(frame_ - downAt_);
  if (thing->placement().position().y > restY_ + kTakenUp) lifted_ = true;
  if (!lifted_ && frames >= kTakeFrames) return giveUp(4);  // the grab did not take it: again shortly
  if (frames > kLongestCarry) return giveUp(10);
  const Steer s = planner_->steer(View{scene, camera, rt.screenSize(), frame_, dice_}, Carrying{*thing, from_, frames});
  if (s.letGoAndRest) return lift(rt, s.pointer, *s.letGoAndRest);
  return at(Advice::Kind::Move, s.pointer, rt.screenSize());
}

}  // namespace app::bot
