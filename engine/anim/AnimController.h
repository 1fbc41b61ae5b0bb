#pragma once
// AnimController: named bool, trigger and float parameters that the game sets, read by a small
// state machine declared in the scene file. Tests read the parameters, the current state and the
// log of triggers set.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Part.h"

namespace eng {

class AnimController : public Part {
 public:
  static constexpr const char* kTypeName = "AnimController";
  using Part::Part;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override { return clonePart(*this, to); }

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

  // The state the machine is in ("" before it has any).
  const std::string& state() const { return state_; }

 protected:
  std::map<std::string, bool> bools_;
  std::map<std::string, float> floats_;
  std::map<std::string, bool> triggers_;
  std::vector<std::string> triggerLog_;
  std::string state_;
};

}  // namespace eng
