#pragma once
// The names a mission's guards and bandit recognise other objects by (exact, case-sensitive), and
// the animator parameters they set. The scenes give their objects these names.
#include <string_view>

namespace game::names {

inline constexpr std::string_view Player = "Player";                            // the player's character
inline constexpr std::string_view CubeToRun = "CubeToRun";                      // where the bandit gets away
inline constexpr std::string_view PersonFirstPosition = "PersonFirstPosition";  // a pirate reaching it stops running

}  // namespace game::names

namespace game::animParam {

inline constexpr std::string_view run = "run";      // bool: the figure runs
inline constexpr std::string_view punch = "punch";  // trigger: a guard strikes what it caught

}  // namespace game::animParam
