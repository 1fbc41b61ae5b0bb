/*
 * Walks the scene's steered walker along the route by one held finger, pressed on the floor or on
 * the stick. The frame's watch comes first: it records the start, moves the route on and notes
 * headway, and plan and steer find their goal from that state through waypoint. plan says where
 * the finger goes down, then steer gives its place frame by frame until the goal is gone or the
 * walker changes. Both tell the two ways of walking apart by the walker's behaviour.
 */
#include "app/bot/ExplorePlanner.h"

#include <algorithm>
#include <cmath>

#include "app/bot/Screen.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ViewCamera.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/decor/Areas.h"
#include "game/decor/ExplorationRun.h"
#include "game/decor/StickWalker.h"
#include "game/decor/TapWalker.h"

namespace app::bot {
namespace {
constexpr float kReached = 1.0f;      // metres from a waypoint that count as there
constexpr float kBeyond = 1.5f;       // how far past its marker a waypoint lies
constexpr float kLead = 3.2f;         // how far ahead of the boy the finger leads him
constexpr float kSeen = 0.6f;         // a lead point is usable if the finger's ray lands this near it
constexpr float kPushShare = 0.9f;    // how far the stick is pushed, of its reach
constexpr float kHeadway = 0.4f;      // metres that count as getting on
constexpr std::uint64_t kStuckFrames = 40;
constexpr std::uint64_t kAsideFrames = 24;
constexpr float kMargin = 60;         // pixels kept off the screen's edges

float flatDistance(eng::Vec3 a, eng::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The first object visited with a B wins, active or not; callers check activity themselves.
template <class B>
B* find(const eng::Scene& scene) {
  B* found = nullptr;
  scene.forEachObject([&](eng::SceneObject& o) {
    if (!found)
      if (auto* b = o.behaviour<B>()) found = b;
  });
  return found;
}

// Null past the route's end, which leaves waypoint empty and so ends the walk.
const eng::SceneObject* marker(const eng::Scene& scene, std::size_t i) {
  return i < game::area::kRoute.size() ? scene.findByName(game::area::kRoute[i]) : nullptr;
}

// The walker the player steers now: the boy until the hand-over, then the dog.
eng::SceneObject* steered(const eng::Scene& scene) {
  if (auto* boy = find<game::TapWalker>(scene); boy && boy->object().activeInHierarchy()) return &boy->object();
  if (auto* dog = find<game::StickWalker>(scene); dog && dog->object().activeInHierarchy()) return &dog->object();
  return nullptr;
}
}  // namespace

bool ExplorePlanner::playsIn(const eng::Scene& scene) { return find<game::ExplorationRun>(scene) != nullptr; }

// Works on the floor plane. With the last marker at x = 4 and the next at x = 10, the point is x =
// 11.5, and coming within kReached of it means x = 10.5, already past the marker. Empty until
// watch has set start_.
std::optional<eng::Vec3> ExplorePlanner::waypoint(const eng::Scene& scene) const {
  const eng::SceneObject* m = marker(scene, next_);
  if (!m || !start_) return std::nullopt;
  const eng::SceneObject* before = next_ > 0 ? marker(scene, next_ - 1) : nullptr;
  eng::Vec3 at = m->placement().position(), from = before ? before->placement().position() : *start_;
  at.y = from.y = 0;
  return at + (at - from).normalized() * kBeyond;
}

void ExplorePlanner::watch(const eng::Scene& scene, std::uint64_t frame) {
  const eng::SceneObject* walker = steered(scene);
  if (!walker) return;
  const eng::Vec3 at = walker->placement().position();
  if (!start_) start_ = at;
  // A loop, as one frame may reach several waypoints; it ends at the route's end because waypoint
  // is then empty.
  while (auto to = waypoint(scene)) {
    if (flatDistance(at, *to) > kReached) break;
    ++next_;
    asides_ = 0;
  }
  // Measured from the last noted place, not the last frame, so slow steps add up to headway. A
  // zero frame means nothing is noted yet.
  if (flatDistance(at, lastAt_) > kHeadway || lastHeadway_ == 0) {
    lastAt_ = at;
    lastHeadway_ = frame;
  }
}

std::optional<eng::Vec2> ExplorePlanner::leadPoint(const View& view, eng::Vec3 from, eng::Vec3 to) const {
  const eng::ViewCamera* camera = eng::mainCamera(view.scene);
  eng::PhysicsWorld* world = view.scene.system<eng::PhysicsWorld>();
  const eng::UiSystem* ui = view.scene.system<eng::UiSystem>();
  if (!camera || !world) return std::nullopt;
  eng::Vec3 way = to - from;
  way.y = 0;
  const float left = way.length();
  // Guards the division by left below.
  if (left < 1e-3f) return std::nullopt;
  // Tries 3.2 m, then about 2.1 m and 1.1 m, since a nearer point may be in view when the far one
  // is not.
  for (float ahead : {kLead, kLead * 0.66f, kLead * 0.33f}) {
    eng::Vec3 aim = from + way / left * std::min(ahead, left);
    aim.y = 0;
    const eng::Vec3 s = camera->worldToScreen(aim);
    const eng::Vec2 p{s.x, s.y};
    if (s.z <= 0 || !insideScreen(p, view.screen, kMargin) || (ui && ui->hitTest(p))) continue;
    // The ray must land near the aim on the floor; a wall in front would stop it elsewhere and the
    // press would lead the boy there.
    if (auto hit = world->raycast(camera->screenPointToRay(p)); hit && flatDistance(hit->point, aim) < kSeen) return p;
  }
  return std::nullopt;
}

std::optional<Take> ExplorePlanner::plan(const View& view) {
  eng::SceneObject* walker = steered(view.scene);
  const auto goal = waypoint(view.scene);
  if (!walker || !goal) return std::nullopt;
  if (walker->behaviour<game::TapWalker>()) {
    // The true marks a hold, so the driver does not wait for the thing to rise and applies its
    // hold limit instead.
    if (auto p = leadPoint(view, walker->placement().position(), *goal)) return Take{walker, *p, true};
    return std::nullopt;
  }
  // steered returns only tap or stick walkers, so this one has a StickWalker.
  const auto* stick = walker->behaviour<game::StickWalker>()->stick.get();
  if (!stick || !stick->object().activeInHierarchy()) return std::nullopt;
  return Take{walker, stick->object().part<eng::UiRect>()->screenCentre(), true};
}

Steer ExplorePlanner::steer(const View& view, const Carrying& carrying) {
  const auto goal = waypoint(view.scene);
  eng::SceneObject* walker = steered(view.scene);
  const eng::UiSystem* ui = view.scene.system<eng::UiSystem>();
  // The run is over, or the walker the finger leads is no longer the one steered (the hand-over).
  if (!goal || walker != &carrying.thing) return {clearPoint(ui, carrying.from, view.screen), 10};
  const eng::Vec3 at = walker->placement().position();
  eng::Vec3 way = *goal - at;
  way.y = 0;
  // Stuck: a little to one side, alternately left and right, then on again.
  if (view.frame > lastHeadway_ + kStuckFrames && view.frame >= asideUntil_) {
    asideUntil_ = view.frame + kAsideFrames;
    // Restarts the count. If headway stops at frame 100, the aside runs from 141 to 164, then 165
    // to 181 go straight on before another can begin at 182.
    lastHeadway_ = view.frame;
    ++asides_;
  }
  if (view.frame < asideUntil_) {
    const float side = (asides_ % 2 == 0) ? 1.0f : -1.0f;
    // A quarter turn on the floor plus a small step back, to come off what blocks the way: (0, 0,
    // 5) with side -1 gives (-5, 0, -1.5).
    way = eng::Vec3{way.z * side, 0, -way.x * side} + way * -0.3f;
  }
  if (walker->behaviour<game::TapWalker>()) {
    if (auto p = leadPoint(view, at, at + way)) return {carrying.along(*p), std::nullopt};
    // With no floor point in view the finger goes back to where it was pressed, and the hold goes
    // on.
    return {carrying.along(carrying.from), std::nullopt};
  }
  const auto* dog = walker->behaviour<game::StickWalker>();
  const auto* stick = dog->stick.get();
  if (!stick || !dog->view) return {clearPoint(ui, carrying.from, view.screen), 10};
  const eng::Vec2 push = game::StickWalker::pushToward(*dog->view, way);
  const eng::Vec2 centre = stick->object().part<eng::UiRect>()->screenCentre();
  return {carrying.along(centre + push * (stick->radius * kPushShare)), std::nullopt};
}

}  // namespace app::bot
