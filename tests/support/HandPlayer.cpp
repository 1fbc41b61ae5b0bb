/*
 * Plays a battle through queued pointer events, one step per call to feed(), with hand_ holding
 * the gesture under way between frames. A free hand first looks for a button to tap; only after a
 * tapped StartButton and a settling time does it carry things onto walkers, or push the stick when
 * an active joystick exists. Each gesture sets at_, the finger's last position, and ends in
 * lift(), which releases there and sets the rest before the next one. Entering another scene drops
 * the gesture and requires StartButton to be tapped again.
 */
#include "support/HandPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/bot/BattleSight.h"
#include "app/bot/GrabCarry.h"
#include "app/bot/Screen.h"
#include "engine/core/GameClock.h"
#include "engine/core/Scene.h"
#include "engine/render/ViewCamera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiSystem.h"
#include "game/defence/JoyWalker.h"
#include "game/state/ButtonNames.h"
#include "support/ScreenFinger.h"

namespace test {
namespace {
using app::bot::BattleSight;
using app::bot::Walker;
using Kind = eng::InputEvent::Kind;

// What a person taps when it shows, in the order they would look.
constexpr std::array<std::string_view, 3> kButtons{game::button::Cross, game::button::PlayOnButton,
                                                  game::button::StartButton};

// Only used to guess the fall time before a thing is picked up; carry() then works from its real
// height.
constexpr float kCarryHeight = 4.5f;  // about where a carried thing hangs
constexpr float kAimError = 0.25f;    // metres a person's aim strays
constexpr float kPush = 0.95f;        // a thumb pushes the stick nearly to its rim
const eng::Vec2 kThumbHome{0.5f, 0.22f};  // where the thumb goes down, of the screen

// The first part or behaviour of this kind on an active object of the scene.
template <class T>
T* activeFirst(const eng::Scene& scene) {
  // The walk goes on after a hit, so the check on found keeps the first match. Null means no
  // active object has one.
  T* found = nullptr;
  scene.forEachObject([&](eng::SceneObject& o) {
    if (found || !o.activeInHierarchy()) return;
    if constexpr (std::is_base_of_v<eng::Behaviour, T>) found = o.behaviour<T>();
    else found = o.part<T>();
  });
  return found;
}

float length(eng::Vec2 v) { return std::hypot(v.x, v.y); }

}  // namespace

void HandPlayer::pointer(eng::Runtime& rt, Kind kind, eng::Vec2 pixels) { queueFinger(rt, kind, pixels); }

void HandPlayer::lift(eng::Runtime& rt, double restFor, double now) {
  pointer(rt, Kind::PointerUp, at_);
  hand_ = Hand::Free;
  freeAt_ = now + restFor;
  thing_ = {};
  walker_ = {};
}

// The finger is lifted before the scene name changes, so no press stays open across scenes. The -1
// values mean "no button seen" and "not started yet"; the 0.3 second pause replaces the zero rest
// given to lift().
void HandPlayer::enter(eng::Runtime& rt, const eng::Scene& scene, double now) {
  if (hand_ != Hand::Free) lift(rt, 0, now);
  scene_ = scene.name();
  seenButton_ = -1;
  playedAt_ = -1;
  freeAt_ = now + 0.3;
}

void HandPlayer::feed(eng::Runtime& rt) {
  eng::Scene* scene = rt.scene();
  if (!scene) return;
  const double now = rt.clock().realTime();
  if (scene->name() != scene_) enter(rt, *scene, now);
  const eng::ViewCamera* camera = app::bot::gameCamera(*scene);
  switch (hand_) {
    case Hand::Tap:
      if (now - since_ >= kTapHold) lift(rt, 0.3, now);
      return;
    case Hand::Carry:
      if (camera) carry(rt, *scene, *camera, now);
      return;
    case Hand::Thumb: thumb(rt, *scene, now); return;
    case Hand::Free: break;
  }
  // tapAButton() also returns true while it is merely noticing a button, so no carry starts while
  // one shows.
  if (now < freeAt_ || tapAButton(rt, *scene, now)) return;
  // Any time scale other than exactly 1, such as a frozen clock, keeps the hand from starting a
  // carry or a push.
  const bool playing = rt.clock().timeScale == 1.0f && playedAt_ >= 0 && now - playedAt_ >= kSettle;
  if (!playing || !camera) return;
  if (activeFirst<eng::Joystick>(*scene)) thumb(rt, *scene, now);
  else takeAThing(rt, *scene, *camera, now);
}

bool HandPlayer::tapAButton(eng::Runtime& rt, eng::Scene& scene, double now) {
  const auto* ui = scene.system<eng::UiSystem>();
  if (!ui) return false;
  std::optional<eng::Vec2> at;
  std::string_view which;
  for (std::string_view name : kButtons) {
    scene.forEachObject([&](eng::SceneObject& o) {
      if (!at && o.name() == name) at = app::bot::pressablePoint(o, *ui, rt.screenSize());
    });
    if (at) {
      which = name;
      break;
    }
  }
  if (!at) {
    seenButton_ = -1;
    return false;
  }
  // The notice time runs from the first frame with any listed button showing, and starts over only
  // when none shows or after a tap.
  if (seenButton_ < 0) seenButton_ = now;
  if (now - seenButton_ < kNotice) return true;  // the eye has not found it yet
  at_ = *at + eng::Vec2{dice_.uniform(-12, 12), dice_.uniform(-12, 12)};
  pointer(rt, Kind::PointerDown, at_);
  hand_ = Hand::Tap;
  since_ = now;
  seenButton_ = -1;
  if (which == game::button::StartButton) playedAt_ = now;
  return true;
}

bool HandPlayer::takeAThing(eng::Runtime& rt, eng::Scene& scene, const eng::ViewCamera& camera, double now) {
  const eng::Vec2 screen = rt.screenSize();
  const BattleSight sight(scene, camera, screen);
  if (sight.things().empty()) return false;
  // The walker must be led by the whole delay: the finger's travel, its pause over the target and
  // the thing's fall.
  const float lead = static_cast<float>(kTravel + kLinger) + BattleSight::fallTime(kCarryHeight);
  for (const Walker& w : sight.walkers()) {
    if (w.burning) continue;
    const auto to = app::bot::pointerFor(camera, w.ahead(lead));
    if (!to || !app::bot::insideScreen(*to, screen, 40)) continue;
    // The nearest thing to where the finger must go.
    const app::bot::Thing* best = nullptr;
    for (const app::bot::Thing& t : sight.things())
      if (!best || length(t.screen - *to) < length(best->screen - *to)) best = &t;
    at_ = from_ = best->screen;
    thing_ = eng::Ref<eng::SceneObject>(best->object);
    walker_ = eng::Ref<eng::SceneObject>(w.object);
    // Drawn once per carry, so the aim is off by a steady amount on the ground instead of
    // trembling each frame. Angle 0 with error 0.2 shifts it 0.2 along x.
    const float angle = dice_.uniform(0, 6.2831853f), error = dice_.uniform(0, kAimError);
    miss_ = {std::cos(angle) * error, 0, std::sin(angle) * error};
    pointer(rt, Kind::PointerDown, at_);
    hand_ = Hand::Carry;
    since_ = now;
    return true;
  }
  return false;
}

void HandPlayer::carry(eng::Runtime& rt, eng::Scene& scene, const eng::ViewCamera& camera, double now) {
  const double held = now - since_;
  eng::SceneObject* thing = thing_.get();
  // Drawn on every carry frame, even when nothing is lifted, so moving this line changes all later
  // draws from the dice.
  const double rest = kRest + dice_.uniform(0, 0.2f);
  // Gone (it burst), not taken up, or the hands gave out: the finger lifts.
  if (!thing || thing->pendingDestroy() || activeFirst<eng::Joystick>(scene) || held > kGiveUp) return lift(rt, rest, now);
  const eng::Vec3 carried = thing->placement().position();
  // The first quarter second is left for the thing to rise; after that, one below 1.2 counts as
  // not held.
  if (held > 0.25 && carried.y < 1.2f) return lift(rt, rest, now);

  // Where the walker will be when the thing comes down, if it still stands.
  std::optional<Walker> w = walker_ ? BattleSight(scene).walker(*walker_) : std::nullopt;
  eng::Vec2 target = at_;
  if (w) {
    // The lead shrinks as the carry goes on, and reaches just the fall time once travel and pause
    // are over.
    const float untilLetGo = static_cast<float>(std::max(0.0, kTravel + kLinger - held));
    if (auto to = app::bot::pointerFor(camera, w->ahead(untilLetGo + BattleSight::fallTime(carried.y)) + miss_))
      target = *to;
  }
  const float u = static_cast<float>(std::clamp(held / kTravel, 0.0, 1.0));
  // Starts and ends the move gently: a quarter of the time covers about 0.16 of the way, half
  // covers 0.5, three quarters about 0.84.
  const float eased = u * u * (3 - 2 * u);
  at_ = from_ + (target - from_) * eased;
  pointer(rt, Kind::PointerMove, at_);
  const auto* ui = scene.system<eng::UiSystem>();
  // Over a button the finger holds on, since letting go there could press it; kGiveUp ends the
  // wait.
  if (held >= kTravel + kLinger && !(ui && ui->buttonAt(at_))) lift(rt, rest, now);
}

void HandPlayer::thumb(eng::Runtime& rt, eng::Scene& scene, double now) {
  const auto* hero = activeFirst<game::JoyWalker>(scene);
  const auto* stick = activeFirst<eng::Joystick>(scene);
  const eng::ViewCamera* view = eng::mainCamera(scene);
  const eng::Vec2 screen = rt.screenSize();
  const BattleSight sight(scene, *view, screen);
  if (!hero || !stick || !view || sight.walkers().empty()) {
    if (hand_ == Hand::Thumb) lift(rt, 0.4, now);
    else freeAt_ = now + 0.3;
    return;
  }
  if (hand_ != Hand::Thumb) {
    thumbBase_ = at_ = {kThumbHome.x * screen.x + dice_.uniform(-20, 20), kThumbHome.y * screen.y + dice_.uniform(-20, 20)};
    pointer(rt, Kind::PointerDown, at_);
    hand_ = Hand::Thumb;
    // Backdated by one interval so the first push follows in this same frame.
    since_ = now - kThumbAdjust;
  }
  if (now - since_ < kThumbAdjust) return;
  since_ = now;

  // To where the most urgent walker will be when the hero gets there.
  const eng::Vec3 me = hero->placement().position();
  const Walker& w = sight.walkers().front();
  // The floor of 1 avoids dividing by zero and bounds the lead: distance 6 at speed 3 looks 2
  // seconds ahead, at speed 0 it looks 6.
  const float speed = std::max(1.0f, hero->speed);
  const eng::Vec3 meet = w.ahead(app::bot::horizontalDistance(me, w.at) / speed);
  eng::Vec3 way{meet.x - me.x, 0, meet.z - me.z};
  // Already at the meeting point there is no direction to normalise, so the stick stays where it
  // was.
  if (way.length() < 1e-3f) return;
  way = way.normalized();
  eng::Vec3 forward = view->object().placement().forward();
  // Dropping the camera's tilt leaves its heading on the ground, so pushing up the screen moves
  // the hero away from the camera.
  forward.y = 0;
  forward = forward.normalized();
  const eng::Vec3 right{forward.z, 0, -forward.x};
  // Both axes are unit length and at right angles, so push has length 1 and the thumb always sits
  // kPush of the radius from its base: 95 for a radius of 100.
  const eng::Vec2 push{eng::dot(way, right), eng::dot(way, forward)};
  at_ = thumbBase_ + push * (kPush * stick->radius);
  pointer(rt, Kind::PointerMove, at_);
}

}  // namespace test
