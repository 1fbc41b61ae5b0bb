#pragma once
// Which battle location plays a wave. The bands are half-open: below 8 the first location, then
// 8, 12, 16, 20 and 24 start the next ones.
#include <optional>
#include <string_view>

namespace game {

// Every wave from 24 up is the grave night (the return to the battle uses this).
std::string_view locationForWave(float wave);
// The start-up loader's variant: the grave night only up to 27; from 28 up no location.
std::optional<std::string_view> startUpLocationForWave(float wave);

}  // namespace game
