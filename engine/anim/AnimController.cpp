/*
 * Runs an animator's state machine and applies its clips to the objects below it. Each step takes
 * at most one transition, advances the state's time, poses the tracked objects and then fires the
 * events passed since the last step. Poses come before events, so an operation sees the objects
 * where this frame puts them. Track targets are looked up on first use and kept until another
 * graph is set. The graph itself is only read, while parameters, time and targets belong to each
 * controller.
 */
#include "engine/anim/AnimController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace eng {
namespace {

// The value of a property's keys at time t (held before the first key and after the last).
Vec3 sample(const std::vector<AnimKey>& keys, float t) {
  // Needs at least one key, sorted by time. The two early returns also guarantee that the search
  // below finds a key after t with another before it.
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // Finds the first key later than t. Of two keys at the same time the second is then the earlier
  // neighbour, which makes a jump. With keys 0 at 0 s and 80 at 0.5 s, t = 0.25 gives 40.
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const AnimKey& k) { return x < k.time; });
  auto prev = next - 1;
  const float span = next->time - prev->time;
  return lerp(prev->value, next->value, span > 0 ? (t - prev->time) / span : 1.0f);
}

}  // namespace

// Must run again whenever the Euler keys change, or turnAt holds the old end rotations.
void AnimTrack::turnsFromKeys() {
  if (euler.empty()) return;
  firstTurn = Quat::euler(euler.front().value).normalized();
  lastTurn = Quat::euler(euler.back().value).normalized();
}

Quat AnimTrack::turnAt(float t) const {
  // Held before the first key and after the last (a still pose every frame): made once.
  if (t <= euler.front().time) return firstTurn;
  if (t >= euler.back().time) return lastTurn;
  // The angles are interpolated before the conversion, so keys of 0 and 360 degrees make a full
  // turn instead of standing still.
  return Quat::euler(sample(euler, t)).normalized();
}

// In a scene without an AnimSystem there is nobody to tell, and the change is ignored.
void AnimController::activeChanged(bool active) {
  if (auto* anim = scene().system<AnimSystem>()) anim->controllerActive(*this, active);
}

void AnimController::removed() {
  if (auto* anim = scene().system<AnimSystem>()) anim->controllerActive(*this, false);
}

void AnimController::setGraph(std::shared_ptr<const AnimGraph> graph) {
  graph_ = std::move(graph);
  targets_ = Targets{};
  // Assigning a Targets copies nothing, so the flag is cleared by hand; target() then looks the
  // objects up again for the new clips.
  targets_.resolved = false;
  targets_.byTrack.clear();
  current_ = -1;
  state_.clear();
  if (!graph_) return;
  // Declared first values overwrite those of the same name. Other parameters, and triggers already
  // set, stay as they are.
  for (auto& [k, v] : graph_->bools) bools_[k] = v;
  for (auto& [k, v] : graph_->floats) floats_[k] = v;
  if (!graph_->states.empty()) enter(graph_->initial);
}

void AnimController::enter(int stateIndex) {
  current_ = stateIndex;
  state_ = graph_->states[static_cast<std::size_t>(stateIndex)].name;
  time_ = 0;
  fresh_ = true;
}

// A parameter never set reads as false or 0. The float comparisons are strict: a value of exactly
// 1 is neither greater nor less than 1.
bool AnimController::holds(const AnimCondition& c) const {
  switch (c.kind) {
    case AnimCondition::Kind::BoolIs: return getBool(c.parameter) == c.flag;
    case AnimCondition::Kind::FloatGreater: return getFloat(c.parameter) > c.value;
    case AnimCondition::Kind::FloatLess: return getFloat(c.parameter) < c.value;
    case AnimCondition::Kind::Trigger: return isTriggerSet(c.parameter);
  }
  return false;
}

// Tracks of all clips lie in one list. If the first clip has two tracks, firstOfClip is {0, 2} and
// track 1 of the second clip is entry 3.
Placement* AnimController::target(int clipIndex, std::size_t track) {
  if (!targets_.resolved) {
    targets_.resolved = true;
    targets_.byTrack.clear();
    targets_.firstOfClip.clear();
    for (const AnimClip& clip : graph_->clips) {
      targets_.firstOfClip.push_back(targets_.byTrack.size());
      for (const AnimTrack& t : clip.tracks) {
        Placement* p = object().placement().find(t.path);
        if (!p && std::find(warned_.begin(), warned_.end(), t.path) == warned_.end()) {
          warned_.push_back(t.path);
          scene().world().log().warning("animation of \"" + object().path() + "\": clip \"" + clip.name +
                                        "\" moves \"" + t.path + "\", which is not there");
        }
        // A missing object still takes an entry, as null, so that later tracks keep their index;
        // pose() skips it.
        targets_.byTrack.emplace_back(p);
      }
    }
  }
  return targets_.byTrack[targets_.firstOfClip[static_cast<std::size_t>(clipIndex)] + track].get();
}

void AnimController::pose(const AnimClip& clip, int clipIndex, float t) {
  for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
    const AnimTrack& tr = clip.tracks[i];
    Placement* p = target(clipIndex, i);
    if (!p) continue;
    // Only what changes is set, so a still pose does not count as a move.
    if (!tr.position.empty()) {
      const Vec3 v = sample(tr.position, t);
      if (!(v == p->localPosition())) p->setLocalPosition(v);
    }
    if (!tr.euler.empty()) {
      const Quat q = tr.turnAt(t);
      if (!(q == p->localRotation())) p->setLocalRotation(q);
    }
    if (!tr.scale.empty()) {
      const Vec3 v = sample(tr.scale, t);
      if (!(v == p->localScale())) p->setLocalScale(v);
    }
  }
}

void AnimController::fireEvents(const AnimClip& clip, float from, float to, bool loop) {
  if (clip.events.empty()) return;
  const float len = clip.length;
  // Events in (from, to]; from < 0 takes in those at 0. A loop repeats them every length.
  long long firstLap = 0, lastLap = 0;
  if (loop && len > 0) {
    // Takes only the laps the step touches. With a length of 1 and an event at 0.5, a step from
    // 0.9 to 1.6 covers laps 0 and 1 and fires the event at 1.5 only. The max keeps the -1 of a
    // fresh state from giving lap -1.
    firstLap = static_cast<long long>(std::floor(std::max(from, 0.0f) / len));
    lastLap = static_cast<long long>(std::floor(to / len));
  }
  // An operation may destroy this controller or switch its object off, so both are checked after
  // each event before any member is used again.
  Ref<AnimController> self(this);
  for (long long lap = firstLap; lap <= lastLap; ++lap) {
    for (const AnimEvent& e : clip.events) {
      const float at = e.time + static_cast<float>(lap) * len;
      if (!(at > from && at <= to)) continue;
      bool heard = false;
      // The behaviours are listed before any is called, because an operation may change the
      // object's own list.
      std::vector<Ref<Behaviour>> list;
      for (auto& b : object().behaviours()) list.emplace_back(b.get());
      for (auto& ref : list) {
        Behaviour* b = ref.get();
        if (b && b->wasCreated() && object().activeInHierarchy() && b->callOperation(e.op)) heard = true;
      }
      if (!self || !object().activeInHierarchy()) return;
      // The prefix keeps operation names apart from the track paths in the same list; each missing
      // one is reported once.
      if (!heard && std::find(warned_.begin(), warned_.end(), "op:" + e.op) == warned_.end()) {
        warned_.push_back("op:" + e.op);
        scene().world().log().error("animation of \"" + object().path() + "\": clip \"" + clip.name +
                                    "\" calls \"" + e.op + "\", which no behaviour there has");
      }
    }
  }
}

void AnimController::step(float dt) {
  if (!graph_ || current_ < 0) return;
  const AnimGraph& g = *graph_;
  // A transition: any-state ones first, then those of the current state, in file order.
  for (int pass = 0; pass < 2; ++pass) {
    bool moved = false;
    for (const AnimTransition& t : g.transitions) {
      if (pass == 0 ? t.from != -1 : t.from != current_) continue;
      bool usesTrigger = false;
      for (auto& c : t.when) usesTrigger = usesTrigger || c.kind == AnimCondition::Kind::Trigger;
      // An any-state transition does not restart the state it leads to, unless a trigger asks.
      if (t.from == -1 && t.to == current_ && !usesTrigger) continue;
      if (t.exitTime) {
        const AnimState& s = g.states[static_cast<std::size_t>(current_)];
        const float len = s.clip >= 0 ? g.clips[static_cast<std::size_t>(s.clip)].length : 0;
        // time_ is not wrapped for loops, so an exitTime of 2 waits for two full plays. A state
        // with no clip, or one of length 0, does not wait.
        if (len > 0 && time_ / len < *t.exitTime) continue;
      }
      if (!std::all_of(t.when.begin(), t.when.end(), [&](const AnimCondition& c) { return holds(c); })) continue;
      // Triggers are used up only once every condition holds; until then they stay set.
      for (auto& c : t.when)
        if (c.kind == AnimCondition::Kind::Trigger) resetTrigger(c.parameter);
      enter(t.to);
      moved = true;
      break;
    }
    if (moved) break;
  }

  const AnimState& s = g.states[static_cast<std::size_t>(current_)];
  // -1 lies before every event, so those at time 0 fall inside the first step of a state.
  const float from = fresh_ ? -1.0f : time_;
  fresh_ = false;
  time_ += dt * s.speed;
  if (s.clip < 0) return;
  const AnimClip& clip = g.clips[static_cast<std::size_t>(s.clip)];
  float t = time_;
  if (clip.length > 0) t = s.loop ? std::fmod(time_, clip.length) : std::min(time_, clip.length);
  pose(clip, s.clip, t);
  // A clip played once stops at its length. With a length of 1, a step from 0.95 to 1.05 fires up
  // to 1; the next one starts past the end and fires nothing.
  const float to = s.loop ? time_ : std::min(time_, clip.length);
  if (to > from) fireEvents(clip, from, to, s.loop);
}

}  // namespace eng
