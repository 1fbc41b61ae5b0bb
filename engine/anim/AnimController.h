#pragma once
// AnimController: named bool, trigger and float parameters that the game sets, read by a small
// state machine declared in the scene file (AnimGraph). Each state plays a clip, looped or once:
// keyframes of the local position, rotation and scale of the object's named children, and
// events that call operations of the behaviours on the animator's object. The animation system
// steps it once per frame in scaled time. Tests read the parameters, the current state and the
// log of triggers set.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimGraph.h"
#include "engine/core/Part.h"
#include "engine/core/Ref.h"

namespace eng {

class Placement;

class AnimController : public Part {
 public:
  static constexpr const char* kTypeName = "AnimController";
  using Part::Part;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override { return clonePart(*this, to); }
  void activeChanged(bool active) override;
  void removed() override;

  void setBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }
  bool getBool(std::string_view name) const {
    auto it = bools_.find(std::string(name));
    return it != bools_.end() && it->second;
  }
  void setFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
  float getFloat(std::string_view name) const {
    auto it = floats_.find(std::string(name));
    return it == floats_.end() ? 0.0f : it->second;
  }
  // A trigger stays set until a transition uses it (or resetTrigger).
  void setTrigger(std::string_view name) {
    triggers_[std::string(name)] = true;
    triggerLog_.emplace_back(name);
  }
  void resetTrigger(std::string_view name) { triggers_[std::string(name)] = false; }
  bool isTriggerSet(std::string_view name) const {
    auto it = triggers_.find(std::string(name));
    return it != triggers_.end() && it->second;
  }
  // Every trigger set so far, in order (tests).
  const std::vector<std::string>& triggerLog() const { return triggerLog_; }
  std::size_t triggerCount(std::string_view name) const {
    std::size_t n = 0;
    for (auto& t : triggerLog_) n += t == name;
    return n;
  }

  // The state the machine is in ("" when it has none).
  const std::string& state() const { return state_; }
  // Seconds the current state has played (scaled by its speed).
  float stateTime() const { return time_; }

  // The state machine (the loader sets it); the parameters take their declared first values.
  void setGraph(std::shared_ptr<const AnimGraph> graph);
  const AnimGraph* graph() const { return graph_.get(); }

  // One frame: a transition if one applies, then the clip moves on by dt (scaled seconds).
  void step(float dt);

 private:
  // Where the tracks of the clips point; a copy finds its own children.
  struct Targets {
    std::vector<Ref<Placement>> byTrack;  // per clip track, flattened
    std::vector<std::size_t> firstOfClip;
    bool resolved = false;
    Targets() = default;
    Targets(const Targets&) {}
    Targets& operator=(const Targets&) { return *this; }
  };

  void enter(int stateIndex);
  bool holds(const AnimCondition& c) const;
  void pose(const AnimClip& clip, int clipIndex, float t);
  void fireEvents(const AnimClip& clip, float from, float to, bool loop);
  Placement* target(int clipIndex, std::size_t track);

  std::map<std::string, bool> bools_;
  std::map<std::string, float> floats_;
  std::map<std::string, bool> triggers_;
  std::vector<std::string> triggerLog_;
  std::string state_;
  std::shared_ptr<const AnimGraph> graph_;
  int current_ = -1;
  float time_ = 0;
  bool fresh_ = true;  // the state has not played a frame yet: events at 0 are due
  Targets targets_;
  std::vector<std::string> warned_;
};

}  // namespace eng
