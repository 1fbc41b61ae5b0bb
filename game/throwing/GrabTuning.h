#pragma once
// How the grab controller carries a thing under a finger: the carried point lies on the camera's
// ray through the finger's x and twice its screen y, at a depth along the view of so many times the
// camera's height (a thing of the rescue missions is carried nearer: at the camera's height). The controller moves what it carries there; whatever wants to know where a
// finger puts a thing (or where to put a finger) reads the same numbers.
namespace game::grabTuning {

inline constexpr float kDepthFactor = 1.5f;  // the carried point's depth per unit of the camera's height
inline constexpr float kThingDepthFactor = 1.0f;  // the same for a thing (MissionThing)
inline constexpr float kScreenYFactor = 2;   // the carried point sits at twice the finger's screen y

}  // namespace game::grabTuning
