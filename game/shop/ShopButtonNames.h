#pragma once
// The names of the shop's and the menu stage's buttons that scripts (--press NAME@T, scripted
// input) press. They are part of the command line's contract: content keeps them, and the content
// tests hold the shop and the menu to them.
#include <string_view>

namespace game::button {

// The shop's pages.
inline constexpr std::string_view SkinsTab = "SkinsTab";
inline constexpr std::string_view ToolsTab = "ToolsTab";
inline constexpr std::string_view BackButton = "BackButton";  // back to the battle of the saved wave
// The tools page: take and choose each tool, and the two views of how tools work.
inline constexpr std::string_view BuyFire = "BuyFire";
inline constexpr std::string_view SelectFire = "SelectFire";
inline constexpr std::string_view BuyBarrier = "BuyBarrier";
inline constexpr std::string_view SelectBarrier = "SelectBarrier";
inline constexpr std::string_view BuyDecoy = "BuyDecoy";
inline constexpr std::string_view SelectDecoy = "SelectDecoy";
inline constexpr std::string_view NextTool = "NextTool";
inline constexpr std::string_view PrevTool = "PrevTool";
// The skins page: the figures' cards (the whole card chooses), the girl and hat browsers.
inline constexpr std::string_view SelectBoy = "SelectBoy";
inline constexpr std::string_view BuyGirl = "BuyGirl";
inline constexpr std::string_view SelectGirl = "SelectGirl";
inline constexpr std::string_view NextGirl = "NextGirl";
inline constexpr std::string_view PrevGirl = "PrevGirl";
inline constexpr std::string_view BuyViola = "BuyViola";
inline constexpr std::string_view NextHat = "NextHat";
inline constexpr std::string_view PrevHat = "PrevHat";
// The menu stage: the hero's own view and its three panels.
inline constexpr std::string_view ToShop = "ToShop";
inline constexpr std::string_view BackToEarth = "BackToEarth";
inline constexpr std::string_view SkillsOn = "SkillsOn";
inline constexpr std::string_view SkillsOff = "SkillsOff";
inline constexpr std::string_view WeaponsOn = "WeaponsOn";
inline constexpr std::string_view WeaponsOff = "WeaponsOff";
inline constexpr std::string_view ClothesOn = "ClothesOn";
inline constexpr std::string_view ClothesOff = "ClothesOff";

}  // namespace game::button
