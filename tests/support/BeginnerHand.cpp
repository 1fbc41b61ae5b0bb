#include "support/BeginnerHand.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "app/bot/BattleSight.h"
#include "app/bot/Screen.h"
#include "engine/core/GameClock.h"
#include "engine/core/Scene.h"
#include "engine/render/ViewCamera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/defence/BattleNames.h"
#include "game/defence/JoyWalker.h"
#include "game/state/ButtonNames.h"
#include "support/ScreenFinger.h"

namespace test {
namespace {
using Kind = eng::InputEvent::Kind;

// What a person presses when it shows, in the order they would look.
constexpr std::array<std::string_view, 4> kButtons{game::button::Cross, game::button::PlayOnButton,
                                                  game::button::StartButton, game::button::RestartButton};
// What the coach shows (content/prefabs/throwCoach.json) and where the joystick's hint is
// (content/prefabs/battleRig.json).
constexpr std::string_view kRing = "ThrowCoach/Mark";
constexpr std::string_view kThumbHint = "Thumb";

constexpr double kKeep = 1.5;          // seconds of sights kept
constexpr double kFollowOver = 0.3;    // how far back it looks to see how a figure moves
constexpr double kGlide = 0.09;        // the finger's time to close most of the way to where it goes
constexpr double kSettle = 0.5;        // seconds a taken thing takes to rise to where it is carried
// The share of the cross's error a finger's move takes back in a frame (a person's hand settles
// on a place rather than jumping to it).
constexpr float kCorrect = 0.15f;
constexpr float kOnTarget = 0.015f;    // the cross this close to its target (of the width) looks over it
constexpr double kSteady = 0.3;        // seconds the cross looks over its target before the finger lets go
constexpr double kWatchTheFall = 1.2;  // seconds it watches a thrown thing come down
constexpr float kNearEnough = 0.62f;   // of the screen's height: a walker below this is worth a carry
constexpr float kAtTheGate = 0.5f;     // of the screen's height: a walker below this is at the gate
constexpr float kPush = 0.9f;          // a thumb pushes the stick nearly to its rim
constexpr std::size_t kRemembered = 900;  // where the finger put the cross, so many looks back
const eng::Vec2 kThumbDefault{0.5f, 0.22f};  // where a thumb goes without a hint, of the screen

float length(eng::Vec2 v) { return std::hypot(v.x, v.y); }

bool onScreen(eng::Vec3 s, eng::Vec2 screen) { return s.z > 0 && s.x >= 0 && s.y >= 0 && s.x <= screen.x && s.y <= screen.y; }

}  // namespace

void BeginnerHand::pointer(eng::Runtime& rt, Kind kind, eng::Vec2 pixels) { queueFinger(rt, kind, pixels); }

eng::Vec2 BeginnerHand::fingerAt(double time) const {
  for (auto it = fingerPath_.rbegin(); it != fingerPath_.rend(); ++it)
    if (it->first <= time) return it->second;
  return fingerPath_.empty() ? finger_ : fingerPath_.front().second;
}

void BeginnerHand::move(eng::Runtime& rt, eng::Vec2 to, double now) {
  if (length(to - finger_) < 0.5f) return;
  finger_ = to;
  fingerPath_.emplace_back(now, to);
  while (!fingerPath_.empty() && fingerPath_.front().first < now - kKeep) fingerPath_.pop_front();
  pointer(rt, Kind::PointerMove, to);
}

void BeginnerHand::remember(eng::Vec2 cross, eng::Vec2 finger) {
  remembered_.push_back({cross, finger});
  if (remembered_.size() > kRemembered) remembered_.pop_front();
}

void BeginnerHand::lift(eng::Runtime& rt, double rest, double now) {
  pointer(rt, Kind::PointerUp, finger_);
  hand_ = Hand::Free;
  freeAt_ = now + rest;
  target_ = {};
}

BeginnerHand::Sight BeginnerHand::look(eng::Runtime& rt, eng::Scene& scene) const {
  Sight s;
  s.time = rt.clock().realTime();
  const eng::Vec2 screen = rt.screenSize();
  const auto* ui = scene.system<eng::UiSystem>();
  if (ui)
    for (std::string_view name : kButtons) {
      scene.forEachObject([&](eng::SceneObject& o) {
        if (!s.button && o.name() == name) s.button = app::bot::pressablePoint(o, *ui, screen);
      });
      if (s.button) break;
    }
  if (ui)
    scene.forEachObject([&](eng::SceneObject& o) {
      if (!s.boom && o.name() == game::button::BurstButton) s.boom = app::bot::pressablePoint(o, *ui, screen);
    });
  const eng::ViewCamera* view = eng::mainCamera(scene);
  if (!view) return s;
  s.playing = rt.clock().timeScale == 1.0f;
  auto shows = [&](eng::Vec3 world) -> std::optional<eng::Vec2> {
    const eng::Vec3 p = view->worldToScreen(world);
    if (!onScreen(p, screen)) return std::nullopt;
    return eng::Vec2{p.x, p.y};
  };
  scene.forEachObject([&](eng::SceneObject& o) {
    if (!o.activeInHierarchy() || o.pendingDestroy()) return;
    if (o.name() == game::names::zombie && app::bot::BattleSight::standing(o)) {
      if (auto at = shows(o.placement().position())) s.walkers.push_back({eng::Ref<eng::SceneObject>(&o), *at});
    } else if (o.name() == "Cross" && o.placement().parent() && o.placement().parent()->object().name() == "Aim") {
      s.cross = shows(o.placement().position());
    } else if (const auto* hero = o.behaviour<game::JoyWalker>()) {
      s.hero = shows(o.placement().position());
      if (hero->stick && hero->stick->object().activeInHierarchy()) {
        s.joystick = true;
        s.stickTravel = app::bot::stickTravel(*hero->stick, screen);
      }
    } else if (o.name() == kThumbHint) {
      if (const auto* rect = o.part<eng::UiRect>()) s.thumbHere = rect->screenCentre();
    }
  });
  if (const eng::SceneObject* ring = scene.find(kRing); ring && ring->activeInHierarchy())
    s.ring = shows(ring->placement().position());
  if (const eng::ViewCamera* camera = app::bot::gameCamera(scene); camera && !s.joystick) {
    const app::bot::BattleSight field(scene, *camera, screen);
    // What lies by the castle, low on the screen (a thing far up the field would fly off the top).
    for (const app::bot::Thing& t : field.things())
      if (t.screen.y < 0.5f * screen.y) s.things.push_back(t.screen);
  }
  return s;
}

const BeginnerHand::Sight* BeginnerHand::seen(double now) const {
  const Sight* latest = nullptr;
  for (const Sight& s : sights_)
    if (s.time <= now - kReaction + 1e-9) latest = &s;
  return latest;
}

eng::Vec2 BeginnerHand::ahead(const Figure& f, double now) const {
  const Sight* s = seen(now);
  const Sight* before = nullptr;
  for (const Sight& o : sights_)
    if (s && o.time <= s->time - kFollowOver + 1e-9) before = &o;
  if (!s || !before) return f.at;
  for (const Figure& g : before->walkers)
    if (g.who == f.who) {
      const eng::Vec2 pace = (f.at - g.at) * static_cast<float>(1 / (s->time - before->time));
      return f.at + pace * static_cast<float>(now - s->time);
    }
  return f.at;
}

std::optional<eng::Vec2> BeginnerHand::ringAhead(const Sight& s, double now) const {
  if (!s.ring) return std::nullopt;
  const Sight* before = nullptr;
  for (const Sight& o : sights_)
    if (o.time <= s.time - kFollowOver + 1e-9 && o.ring) before = &o;
  if (!before) return s.ring;
  const eng::Vec2 pace = (*s.ring - *before->ring) * static_cast<float>(1 / (s.time - before->time));
  return *s.ring + pace * static_cast<float>(now - s.time);
}

void BeginnerHand::feed(eng::Runtime& rt) {
  eng::Scene* scene = rt.scene();
  if (!scene) return;
  const double now = rt.clock().realTime();
  if (scene->name() != scene_) {
    if (hand_ != Hand::Free) lift(rt, 0, now);
    scene_ = scene->name();
    sights_.clear();
    freeAt_ = now + kReaction;
  }
  sights_.push_back(look(rt, *scene));
  while (!sights_.empty() && sights_.front().time < now - kKeep) sights_.pop_front();
  const Sight* s = seen(now);
  if (!s) return;

  switch (hand_) {
    case Hand::Tap:
      if (now - since_ >= kTapHold) lift(rt, kRest, now);
      return;
    case Hand::Carry: return carry(rt, *s, now);
    case Hand::Thumb: return thumb(rt, *s, now);
    case Hand::Free: break;
  }
  if (now < freeAt_) return;
  if (s->button) {
    finger_ = *s->button + eng::Vec2{dice_.uniform(-10, 10), dice_.uniform(-10, 10)};
    pointer(rt, Kind::PointerDown, finger_);
    hand_ = Hand::Tap;
    since_ = now;
    return;
  }
  if (!s->playing) return;
  if (s->joystick) return thumb(rt, *s, now);
  // A carry when a walker has come down the field, where a let-go's stray up or down the screen
  // is a short way on the ground (far up the field a little of the screen is a long way).
  const bool near = std::any_of(s->walkers.begin(), s->walkers.end(),
                                [&](const Figure& f) { return f.at.y < kNearEnough * rt.screenSize().y; });
  if (near && !s->things.empty()) startCarry(rt, *s, now);
}

void BeginnerHand::startCarry(eng::Runtime& rt, const Sight& s, double now) {
  // The walker nearest the castle: the lowest on the screen.
  const Figure* walker = &s.walkers.front();
  for (const Figure& f : s.walkers)
    if (f.at.y < walker->at.y) walker = &f;
  // The thing lying nearest below it: the shortest way up.
  eng::Vec2 thing = s.things.front();
  for (eng::Vec2 t : s.things)
    if (std::abs(t.x - walker->at.x) < std::abs(thing.x - walker->at.x)) thing = t;
  target_ = walker->who;
  finger_ = thing + eng::Vec2{dice_.uniform(-4, 4), dice_.uniform(-4, 4)};
  fingerPath_.clear();
  fingerPath_.emplace_back(now, finger_);
  pointer(rt, Kind::PointerDown, finger_);
  const float width = rt.screenSize().x;
  const float angle = dice_.uniform(0, 6.2831853f), stray = width * kScatter * std::sqrt(dice_.uniform(0, 1));
  scatter_ = {std::cos(angle) * stray, std::sin(angle) * stray};
  carryFor_ = dice_.uniform(static_cast<float>(kShortestCarry), static_cast<float>(kLongestCarry));
  // At first up towards it: where the finger was when the cross last stood near there, as far as
  // the hand remembers; before any, half as high on the screen (the thing hangs well above the
  // finger: a person sees it rise above the finger as it is taken), a first guess.
  goal_ = {walker->at.x, walker->at.y * 0.5f};
  const Remembered* near = nullptr;
  for (const Remembered& r : remembered_)
    if (!near || length(r.cross - walker->at) < length(near->cross - walker->at)) near = &r;
  if (near) goal_ = near->finger + eng::Vec2{(walker->at.x - near->cross.x) / follow_.x, (walker->at.y - near->cross.y) / follow_.y};
  hand_ = Hand::Carry;
  since_ = now;
  lastLook_ = now;
  overSince_.reset();
  prevAim_.reset();
  lastSeenCross_.reset();
}

void BeginnerHand::carry(eng::Runtime& rt, const Sight& s, double now) {
  const double held = now - since_;
  const float width = rt.screenSize().x;
  // The hands gave out, or the thing never showed its cross (not taken), or it is gone.
  if (s.joystick || held > carryFor_ + 0.5) return lift(rt, kRest, now);
  if (!s.cross && s.time > since_ + 0.45) return lift(rt, kRest, now);

  // What it aims at: the coach's ring where it shows (a mark on the ground that moves in front of
  // the walker), else the walker's feet; a little ahead by its own lateness, and stray.
  std::optional<eng::Vec2> aim = ringAhead(s, now);
  if (!aim)
    for (const Figure& f : s.walkers)
      if (f.who == target_) aim = ahead(f, now);
  if (!aim && !s.walkers.empty()) {  // its walker is gone: the next nearest the castle
    const Figure* next = &s.walkers.front();
    for (const Figure& f : s.walkers)
      if (f.at.y < next->at.y) next = &f;
    target_ = next->who;
    aim = ahead(*next, now);
  }
  if (!aim) return lift(rt, kRest, now);  // nobody left to throw at: it puts the thing down
  aim = *aim + scatter_;
  // A bomb shows its BOOM button: with walkers at the gate, let it go over the button.
  if (s.boom && std::any_of(s.walkers.begin(), s.walkers.end(), [&](const Figure& f) { return f.at.y < kAtTheGate * rt.screenSize().y; })) {
    move(rt, finger_ + (*s.boom - finger_) * 0.2f, now);
    if (held >= kShortestCarry && length(*s.boom - finger_) < 20) lift(rt, kRest, now);
    return;
  }

  // How far the cross goes for a move of the finger, as the hand comes to feel it: from each new
  // look, by how the cross went with the finger since the last one.
  if (s.cross && s.time > since_ + kSettle && s.time != lastSeenAt_) {
    const eng::Vec2 finger = fingerAt(s.time);
    if (lastSeenCross_) {
      const eng::Vec2 moved = finger - lastSeenFinger_, went = *s.cross - *lastSeenCross_;
      auto learn = [](float& follow, float by, float along) {
        if (std::abs(by) > 12) follow += (std::clamp(along / by, 0.4f, 3.0f) - follow) * 0.1f;
      };
      learn(follow_.x, moved.x, went.x);
      learn(follow_.y, moved.y, went.y);
    }
    lastSeenCross_ = s.cross;
    lastSeenFinger_ = finger;
    lastSeenAt_ = s.time;
  }
  // Where the cross is now: as it saw it, moved on by what its own finger did since (a person
  // feels where the finger is without looking). Then the finger goes where that puts the cross on
  // its aim, once the thing has risen to where it is carried, and moves on with the aim as it moves.
  const bool risen = s.cross && s.time > since_ + kSettle;
  std::optional<eng::Vec2> crossNow;
  if (risen) {
    const eng::Vec2 since = finger_ - fingerAt(s.time);
    crossNow = *s.cross + eng::Vec2{since.x * follow_.x, since.y * follow_.y};
    const eng::Vec2 error = *aim - *crossNow;
    goal_ = finger_ + eng::Vec2{error.x / follow_.x, error.y / follow_.y} * kCorrect;
    if (prevAim_) goal_ = goal_ + eng::Vec2{(aim->x - prevAim_->x) / follow_.x, (aim->y - prevAim_->y) / follow_.y};
    remember(*s.cross, fingerAt(s.time));
  }
  prevAim_ = aim;
  // It lets go once the cross has stood over its target a moment, not before a carry's shortest,
  // nor after its longest.
  const bool over = crossNow && length(*aim - *crossNow) < kOnTarget * width;
  if (!over) overSince_.reset();
  else if (!overSince_) overSince_ = now;
  const bool steady = overSince_ && now - *overSince_ >= kSteady;
  if ((steady && held >= kShortestCarry) || held >= carryFor_) {
    // It watches the thing come down before it takes the next.
    return lift(rt, kWatchTheFall, now);
  }
  const float glide = 1 - std::exp(-rt.clock().unscaledDeltaTime() / static_cast<float>(kGlide));
  move(rt, finger_ + (goal_ - finger_) * glide, now);
}

void BeginnerHand::thumb(eng::Runtime& rt, const Sight& s, double now) {
  if (hand_ != Hand::Thumb) {
    if (s.walkers.empty()) return;
    const eng::Vec2 screen = rt.screenSize();
    base_ = s.thumbHere.value_or(eng::Vec2{kThumbDefault.x * screen.x, kThumbDefault.y * screen.y}) +
            eng::Vec2{dice_.uniform(-25, 25), dice_.uniform(-25, 25)};
    finger_ = base_;
    pointer(rt, Kind::PointerDown, finger_);
    hand_ = Hand::Thumb;
    since_ = now;
    lastLook_ = now;
    return;
  }
  if (!s.playing || !s.joystick) return lift(rt, kRest, now);
  if (s.walkers.empty() || !s.hero) {
    if (now - since_ > kReaction) lift(rt, kRest, now);
    return;
  }
  if (s.time <= lastLook_) return;
  lastLook_ = now;
  // From the hero towards the walker nearest the castle, as the screen shows them.
  const Figure* walker = &s.walkers.front();
  for (const Figure& f : s.walkers)
    if (f.at.y < walker->at.y) walker = &f;
  const eng::Vec2 way = ahead(*walker, now) - *s.hero;
  if (length(way) < 1) return;
  move(rt, base_ + way * (kPush * s.stickTravel / length(way)), now);
}

}  // namespace test
