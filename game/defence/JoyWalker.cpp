#include "game/defence/JoyWalker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/GameClock.h"
#include "engine/core/Scene.h"
#include "engine/math/Smooth.h"
#include "engine/physics/Collider.h"
#include "engine/render/ViewCamera.h"
#include "game/defence/BattleNames.h"
#include "game/defence/Zombie.h"

namespace game {
namespace {
// Where in the view the framed figures stand, as shares of half its width and height: the hero
// and the walkers clear of the edges, and of the lower part, where the thumb is.
constexpr float kSideShare = 0.8f;
constexpr float kTopShare = 0.8f;
constexpr float kBottomShare = -0.2f;
constexpr float kFigureHeight = 2;  // a figure is framed from its feet to its head
constexpr int kMostFramed = 4;

eng::Vec3 flat(eng::Vec3 v) { return {v.x, 0, v.z}; }

// The view's right and forward on the ground.
struct GroundAxes {
  eng::Vec3 right, ahead;
};
GroundAxes groundAxes(const eng::Placement& view) {
  const eng::Vec3 ahead = flat(view.forward()).normalized();
  return {{ahead.z, 0, -ahead.x}, ahead};
}

// A standing zombie: on, not dead.
bool standing(const eng::SceneObject& o, const Zombie& z) { return o.activeInHierarchy() && z.period() != 1 && !o.pendingDestroy(); }
}  // namespace

void JoyWalker::reflect(eng::ClassBuilder<JoyWalker>& c) {
  ENG_FIELD(c, stick).hint("the touch stick that steers the hero");
  ENG_FIELD(c, agent).hint("the hero's agent on the navigation mesh");
  ENG_FIELD(c, view).hint("the camera that follows the hero");
  ENG_FIELD(c, viewOffset).hint("the nearest the camera stands to the hero (it keeps its own angle)");
  ENG_FIELD(c, speed).hint("metres a second at a full push of the stick");
  ENG_FIELD(c, strikeEvery).hint("seconds between two blows");
  ENG_FIELD(c, framed).hint("how many of the attackers nearest the hero the camera keeps in view");
  ENG_FIELD(c, frameReach).hint("metres from the hero within which an attacker is framed");
  ENG_FIELD(c, boyAnim).hint("the boy's animator: bool \"walk\", trigger \"strike\"");
  ENG_FIELD(c, girlAnim).hint("the girl's animator, the same");
  ENG_FIELD(c, strikePart).hint("particles played at each blow (optional)");
}

eng::Vec2 JoyWalker::pushToward(const eng::Placement& view, eng::Vec3 direction) {
  const GroundAxes a = groundAxes(view);
  direction = flat(direction);
  const float length = direction.length();
  if (length < 1e-6f) return {};
  direction = direction / length;
  return {eng::dot(direction, a.right), eng::dot(direction, a.ahead)};
}

std::optional<JoyWalker::Footprint> JoyWalker::castleFootprint() const {
  const eng::SceneObject* castle = scene().find(names::castle);
  if (!castle) return std::nullopt;
  std::optional<Footprint> walls;
  std::vector<const eng::Placement*> todo{&castle->placement()};
  while (!todo.empty()) {
    const eng::Placement* p = todo.back();
    todo.pop_back();
    for (const eng::Placement* c : p->children()) todo.push_back(c);
    for (const auto* box : p->object().partsOf<eng::BoxCollider>()) {
      if (box->isTrigger()) continue;
      const eng::Vec3 centre = p->transformPoint(box->center());
      const eng::Vec3 s = p->lossyScale();
      const float hx = 0.5f * box->size().x * std::abs(s.x), hz = 0.5f * box->size().z * std::abs(s.z);
      const Footprint f{centre.x - hx, centre.x + hx, centre.z - hz, centre.z + hz};
      if (!walls) walls = f;
      else walls = Footprint{std::min(walls->minX, f.minX), std::max(walls->maxX, f.maxX), std::min(walls->minZ, f.minZ),
                             std::max(walls->maxZ, f.maxZ)};
    }
  }
  if (!walls) return std::nullopt;
  const float widen = (agent ? agent->radius : 0.4f) + kWallGap;
  return Footprint{walls->minX - widen, walls->maxX + widen, walls->minZ - widen, walls->maxZ + widen};
}

namespace {
// How far along `heading` (unit, on the ground) from `from` the way enters the footprint, within
// `ahead`; with the side it crosses (0 an x side, 1 a z side). Nothing if it stays out.
struct Entry {
  float distance;
  int side;
};
std::optional<Entry> entryInto(const JoyWalker::Footprint& w, eng::Vec3 from, eng::Vec3 heading, float ahead) {
  // By the slabs: the side crossed last on the way in is the wall it meets.
  float enter = -1e30f, leave = ahead;
  int side = -1;
  const float lo[] = {w.minX, w.minZ}, hi[] = {w.maxX, w.maxZ}, at[] = {from.x, from.z}, way[] = {heading.x, heading.z};
  for (int axis = 0; axis < 2; ++axis) {
    if (std::abs(way[axis]) < 1e-6f) {
      if (at[axis] <= lo[axis] || at[axis] >= hi[axis]) return std::nullopt;  // alongside it, never in
      continue;
    }
    float t0 = (lo[axis] - at[axis]) / way[axis], t1 = (hi[axis] - at[axis]) / way[axis];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      side = axis;
    }
    leave = std::min(leave, t1);
  }
  if (side < 0 || leave <= std::max(enter, 0.0f) + 1e-4f) return std::nullopt;
  return Entry{std::max(enter, 0.0f), side};
}

constexpr float kTouching = 0.05f;  // metres from the walls that count as at them
}  // namespace

JoyWalker::Way JoyWalker::roundTheWalls(const Footprint& w, eng::Vec3 from, eng::Vec3 heading, float ahead) {
  if (w.contains(from)) {
    // Inside (pushed there somehow): out by the nearest side.
    const float gaps[] = {from.x - w.minX, w.maxX - from.x, from.z - w.minZ, w.maxZ - from.z};
    const eng::Vec3 out[] = {{-1, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 0, 1}};
    return {from + out[std::min_element(std::begin(gaps), std::end(gaps)) - std::begin(gaps)] * ahead, 1};
  }
  const auto entry = entryInto(w, from, heading, ahead);
  if (!entry) return {from + heading * ahead, 1};
  // Up to the wall it would meet...
  if (entry->distance > kTouching) return {from + heading * entry->distance, 1};
  // ... and at it, along it: without the part of the way that runs into it (none straight at it).
  const eng::Vec3 along = entry->side == 0 ? eng::Vec3{0, 0, heading.z} : eng::Vec3{heading.x, 0, 0};
  const float pace = along.length();
  if (pace < 1e-3f) return {from, 0};
  const eng::Vec3 slide = along / pace;
  // Round a corner no further than the other wall.
  const auto corner = entryInto(w, from, slide, ahead);
  return {from + slide * (corner ? corner->distance : ahead), pace};
}

void JoyWalker::begin() {
  agent->speed = 0;
  keepOut_ = castleFootprint();
  // The view takes its place at once: the hand's camera has just gone.
  view->setPosition(framingPosition());
}

void JoyWalker::tick() {
  sinceStrike_ += clock().deltaTime();
  const eng::Vec2 push = stick->axis();
  const float amount = std::sqrt(push.x * push.x + push.y * push.y);
  Way way{placement().position(), 0};
  if (amount > 0) {
    // Up the screen is the view's forward on the ground, right is its right.
    const GroundAxes a = groundAxes(*view);
    const eng::Vec3 heading = (a.right * push.x + a.ahead * push.y).normalized();
    way = keepOut_ ? roundTheWalls(*keepOut_, placement().position(), heading, kLookAhead)
                   : Way{placement().position() + heading * kLookAhead, 1};
  }
  const bool walking = way.pace > 0 && eng::distance(way.to, placement().position()) > 1e-3f;
  if (walking) {
    agent->speed = speed * amount * way.pace;
    agent->setDestination(way.to);
  } else {
    agent->speed = 0;
    agent->resetPath();
  }
  boyAnim->setBool("walk", walking);
  girlAnim->setBool("walk", walking);
}

eng::Vec3 JoyWalker::framingPosition() const {
  const eng::Vec3 hero = placement().position();
  // The hero and the attackers nearest it.
  std::array<eng::Vec3, kMostFramed + 1> points{};
  std::array<float, kMostFramed> nearest{};
  int count = 0;
  const int most = std::clamp(framed, 0, kMostFramed);
  scene().forEachObject([&](eng::SceneObject& o) {
    const Zombie* z = o.behaviour<Zombie>();
    if (!z || !standing(o, *z)) return;
    const eng::Vec3 at = o.placement().position();
    const float d = eng::distance(flat(at), flat(hero));
    if (d > frameReach) return;
    int i = count < most ? count++ : most;
    if (i == most) {
      if (most == 0 || d >= nearest[most - 1]) return;
      i = most - 1;
    }
    // In order, nearest first.
    while (i > 0 && nearest[i - 1] > d) {
      nearest[i] = nearest[i - 1];
      points[i + 1] = points[i];
      --i;
    }
    nearest[i] = d;
    points[i + 1] = at;
  });
  points[0] = hero;
  const int n = count + 1;

  // Look at the middle of them from the view's own angle, standing back as far as it must.
  eng::Vec3 lo = points[0], hi = points[0];
  for (int i = 1; i < n; ++i) {
    lo = {std::min(lo.x, points[i].x), 0, std::min(lo.z, points[i].z)};
    hi = {std::max(hi.x, points[i].x), 0, std::max(hi.z, points[i].z)};
  }
  const eng::Vec3 middle{(lo.x + hi.x) / 2, hero.y, (lo.z + hi.z) / 2};
  const eng::Vec3 forward = view->forward(), right = view->right(), up = view->up();
  float back = viewOffset.length();
  if (const auto* camera = view->object().part<eng::ViewCamera>()) {
    const float tanV = std::tan(camera->fieldOfView * std::numbers::pi_v<float> / 360);
    const float tanH = tanV * camera->aspect();
    for (int i = 0; i < n; ++i)
      for (float h : {0.0f, kFigureHeight}) {
        const eng::Vec3 v = points[i] + eng::Vec3{0, h, 0} - middle;
        const float x = eng::dot(v, right), y = eng::dot(v, up), z = eng::dot(v, forward);
        back = std::max(back, std::abs(x) / (kSideShare * tanH) - z);
        back = std::max(back, (y >= 0 ? y / (kTopShare * tanV) : y / (kBottomShare * tanV)) - z);
      }
  }
  return middle - forward * back;
}

void JoyWalker::lateTick() {
  view->setPosition(eng::smoothDamp(view->position(), framingPosition(), viewVelocity_, kViewSmoothing, clock().deltaTime()));
}

void JoyWalker::zoneStay(eng::Collider& other) {
  if (sinceStrike_ < strikeEvery) return;
  Zombie* zombie = other.bodyObject().behaviour<Zombie>();
  if (!zombie || !zombie->takeBlow()) return;
  sinceStrike_ = 0;
  ++strikes_;
  boyAnim->setTrigger("strike");
  girlAnim->setTrigger("strike");
  if (strikePart) strikePart->play();
  log("bonk");
}

}  // namespace game
