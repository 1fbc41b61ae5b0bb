#pragma once
// The values the game gives the global time scale. It never writes 0: play is frozen with tiny
// positive values, so scaled delays and physics stop in practice while the clock still runs.
namespace game::timescale {

inline constexpr float kRunning = 1.0f;
inline constexpr float kPaused = 0.0000001f;         // the pause button
inline constexpr float kDelayedFreeze = 0.00001f;    // timeTo0, one second after it begins
inline constexpr float kCastleFallen = 0.000001f;    // the castle's health ran out
inline constexpr float kMissionWon = 0.000000001f;   // a rescue mission was won

}  // namespace game::timescale
