#pragma once
// The names of the battle's, the missions' and the settings' buttons that scripts (--press NAME@T) and the autoplay bot press.
// They are part of the command line's contract: content keeps them, and the content tests hold
// every battle location to them.
#include <string_view>

namespace game::button {

inline constexpr std::string_view StartButton = "StartButton";        // the start panel's PLAY
inline constexpr std::string_view PauseButton = "PauseButton";
inline constexpr std::string_view ContinueButton = "ContinueButton";  // the pause panel's way back
inline constexpr std::string_view RestartButton = "RestartButton";    // the pause and end panels'
inline constexpr std::string_view ShopButton = "ShopButton";
inline constexpr std::string_view MenuButton = "MenuButton";
inline constexpr std::string_view PlayOnButton = "PlayOnButton";      // the campaign-complete panel's
inline constexpr std::string_view Cross = "Cross";                    // an introduction panel's close button
inline constexpr std::string_view BurstButton = "BurstButton";        // a carried bomb's BOOM
inline constexpr std::string_view NextMission = "NextMission";        // a won mission's way on

// The settings (the menu's and the battle's pause panel's SETTINGS open them).
inline constexpr std::string_view SettingsButton = "SettingsButton";
inline constexpr std::string_view SoundToggle = "SoundToggle";
inline constexpr std::string_view VibrationToggle = "VibrationToggle";
inline constexpr std::string_view LanguageButton = "LanguageButton";
inline constexpr std::string_view SettingsClose = "SettingsClose";    // the settings' BACK

}  // namespace game::button
