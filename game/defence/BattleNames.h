#pragma once
// The names of battlefield objects that walkers and striking parts recognise (exact,
// case-sensitive): the castle's zone, the brain-pitcher's zone around it, the placed copies of
// the barrier and fire templates, and the zombies themselves (every zombie's root), which the
// decoy bursts.
#include <string_view>

namespace game::names {

inline constexpr std::string_view castle = "castle";
inline constexpr std::string_view castleArrowArea = "castleArrowArea";
inline constexpr std::string_view barrierCopy = "5_barrierOrig(Clone)";
inline constexpr std::string_view fireCopy = "6_FireOrig(Clone)";
inline constexpr std::string_view zombie = "Zombie";

}  // namespace game::names
