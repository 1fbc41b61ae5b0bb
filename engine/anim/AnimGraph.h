#pragma once
// The state machine of an AnimController as the scene file declares it: parameters with their
// first values, clips of keyframes, states that play clips, and transitions on parameters.
// It is shared, unchanged, by an animator and its copies.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace eng {

struct AnimKey {
  float time = 0;
  Vec3 value;
};

// Keyframes of one object's local position, rotation (Euler degrees) and scale, interpolated
// linearly; a property without keys is left alone.
struct AnimTrack {
  std::string path;  // of the object, from the animator's object ("" is that object)
  std::vector<AnimKey> position, euler, scale;
  // The rotations of the first and last Euler keys, which a pose holds before and after them.
  Quat firstTurn, lastTurn;
  // Fills firstTurn and lastTurn from the Euler keys.
  void turnsFromKeys();
  // The rotation at time t: the keys' Euler angles interpolated, turned into a rotation.
  Quat turnAt(float t) const;
};

// Calls the operation `op` of the behaviours on the animator's object at `time` of the clip.
struct AnimEvent {
  float time = 0;
  std::string op;
};

struct AnimClip {
  std::string name;
  float length = 0;  // seconds
  std::vector<AnimTrack> tracks;
  std::vector<AnimEvent> events;  // by time
};

struct AnimCondition {
  enum class Kind { BoolIs, FloatGreater, FloatLess, Trigger };
  Kind kind = Kind::BoolIs;
  std::string parameter;
  bool flag = true;    // BoolIs
  float value = 0;     // FloatGreater, FloatLess
};

struct AnimTransition {
  int from = -1;  // a state, or -1 for any state
  int to = 0;
  std::vector<AnimCondition> when;  // all must hold; triggers among them are used up
  std::optional<float> exitTime;    // the share of the clip that must have played first
};

struct AnimState {
  std::string name;
  int clip = -1;  // none: the state moves nothing
  bool loop = true;
  float speed = 1;
};

struct AnimGraph {
  std::map<std::string, bool> bools;
  std::map<std::string, float> floats;
  std::vector<std::string> triggers;
  std::vector<AnimClip> clips;
  std::vector<AnimState> states;
  std::vector<AnimTransition> transitions;
  int initial = 0;
};

}  // namespace eng
