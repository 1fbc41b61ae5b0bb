#pragma once
// The names the prototypes compare, read or press, in one place: the game's code uses them, and
// tests, the playground's scene and the README hold to them.
namespace game::proto {

// The object whose entry into a GunTrigger's volume fires its gun.
inline constexpr const char* kThrowLine = "throwLine";
// The layer whose objects the outline post-effect draws edges around.
inline constexpr const char* kOutlineLayer = "Outline";
// Keys, by the names the input gives them.
inline constexpr const char* kReloadKey = "R";
inline constexpr const char* kCursorKey = "Left Alt";
// The named input axes the mouse drag reads.
inline constexpr const char* kMouseX = "Mouse X";
inline constexpr const char* kMouseY = "Mouse Y";
inline constexpr const char* kScrollWheel = "Mouse ScrollWheel";
// What the outline's composing material reads.
inline constexpr const char* kSceneTexProperty = "_SceneTex";
inline constexpr const char* kColorProperty = "_Color";
inline constexpr const char* kWidthProperty = "_Width";

// The playground's buttons: its five corners' tabs, in the order of the corners, the way back
// to the menu and the age roller's button.
inline constexpr const char* kCornerTabs[] = {"GunTab", "FollowTab", "DragTab", "DrawTab", "OutlineTab"};
inline constexpr const char* kMenuButton = "MenuButton";
inline constexpr const char* kRollButton = "RollButton";
// Bullets are tagged so that targets know them.
inline constexpr const char* kBulletTag = "Bullet";

}  // namespace game::proto
