#pragma once
// How the grab controller carries a thing under a finger: the carried point lies on the camera's
// ray through the finger's x and twice its screen y, at a depth along the view of so many times the
// camera's height (a thing of the rescue missions is carried nearer: at the camera's height). The
// controller moves what it carries there; whatever wants to know where a finger puts a thing (or
// where to put a finger) reads the same numbers. A carry starts where the thing lay, under the
// finger, and eases to the carried point and its lifted height in kEaseSeconds (quickly at first,
// settling at the end), so the first touch does not fling the thing up the screen.
#include <algorithm>

namespace game::grabTuning {

inline constexpr float kDepthFactor = 1.5f;  // the carried point's depth per unit of the camera's height
inline constexpr float kThingDepthFactor = 1.0f;  // the same for a thing (MissionThing)
inline constexpr float kScreenYFactor = 2;   // the carried point sits at twice the finger's screen y
inline constexpr float kEaseSeconds = 0.4f;  // from where the thing lay to where it is carried

// How far a carry has come from where the thing lay to the carried point, 0 to 1, so many seconds
// after the grab (an ease-out: fast at first, settling).
inline float carryEase(float seconds) {
  const float u = std::clamp(seconds / kEaseSeconds, 0.0f, 1.0f);
  const float left = 1 - u;
  return 1 - left * left * left;
}

}  // namespace game::grabTuning
