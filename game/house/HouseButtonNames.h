#pragma once
// The names of the skeleton house's and its tutorial's buttons that scripts (--press NAME@T)
// and the autoplay bot press. They are part of the command line's contract: the scenes keep
// them, and a content test holds SampleScene and tutorial to them.
#include <array>
#include <string_view>

#include "game/state/ButtonNames.h"

namespace game::button::house {

using game::button::MenuButton;   // the start panel's, the end panel's and the escape's way to the menu
using game::button::StartButton;  // the start panel's START
inline constexpr std::string_view DrawButton = "DrawButton";        // SPRAY: the kid stops and paints a graffiti
inline constexpr std::string_view LightButton = "LightButton";      // LIGHT: the skeleton stunned 7 s
inline constexpr std::string_view ReAliveButton = "ReAliveButton";  // TRY AGAIN / PLAY AGAIN
inline constexpr std::string_view GrabSkull = "GrabSkull";
inline constexpr std::string_view PutSkull = "PutSkull";
inline constexpr std::string_view MummyButton = "MummyButton";      // WAKE MUMMY: the way out
inline constexpr std::string_view SwitchButton = "SwitchButton";    // the secret switch behind the portrait

// The tutorial's controls, one a lesson; the sixth opens the house (Try).
inline constexpr std::array<std::string_view, 6> Next{"Next1", "Next2", "Next3", "Next4", "Next5", "Next6"};

}  // namespace game::button::house
