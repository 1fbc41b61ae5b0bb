#pragma once
// The scenes the game's code opens by name. The catalogue's names are the file names under
// content/scenes; every name here has a file there.
#include <string_view>

namespace game::scene {

inline constexpr std::string_view Loading = "Loading";
inline constexpr std::string_view FirstLocation = "FirstLocation";
inline constexpr std::string_view SecondLocation = "SecondLocation";
inline constexpr std::string_view cityDay = "cityDay";
inline constexpr std::string_view cityNight = "cityNight";
inline constexpr std::string_view GraveDay = "GraveDay";
inline constexpr std::string_view GraveNight = "GraveNight";
inline constexpr std::string_view menu = "menu";
inline constexpr std::string_view shop = "shop";
inline constexpr std::string_view SampleScene = "SampleScene";
inline constexpr std::string_view tutorial = "tutorial";
inline constexpr std::string_view diningRoom = "diningRoom";
inline constexpr std::string_view first = "first";
inline constexpr std::string_view third = "third";
inline constexpr std::string_view MenuForDeveloping = "MenuForDeveloping";
inline constexpr std::string_view mission = "mission";

}  // namespace game::scene
