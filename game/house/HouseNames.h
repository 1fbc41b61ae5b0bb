#pragma once
// The names the skeleton house compares and sets: objects known by their exact name (the
// skeleton, the ghost, the deadly "Zemo " with its trailing blank, doors, markers, the bodies the
// skeleton bumps into) and the animator parameters of its figures. The scenes use these names and
// the bot reads the house by them.
#include <array>
#include <string_view>

namespace game::house {

// Who reaches the player.
inline constexpr std::string_view Skeleton = "Skeleton";
inline constexpr std::string_view Ghost = "Ghost_1";
inline constexpr std::string_view Zemo = "Zemo ";  // five characters: the blank belongs to it

// The player's own object (doors open for it), the electric thing of the water and the skull.
inline constexpr std::string_view player = "player";
inline constexpr std::string_view electro = "electro";
inline constexpr std::string_view skull = "skull";

// Door triggers the player swings open and the skeleton chops.
inline constexpr std::string_view doorController = "doorController";
inline constexpr std::string_view AnotherdoorController = "AnotherdoorController";
inline constexpr std::string_view doorController2 = "doorController2";
inline constexpr std::string_view AnotherdoorController2 = "AnotherdoorController2";

// The course's markers: "checker1" to "checker5" record the stage, "conf" shows the confetti.
inline constexpr std::array<std::string_view, 5> checkers{"checker1", "checker2", "checker3", "checker4", "checker5"};
inline constexpr std::string_view conf = "conf";

// What the skeleton bumps into. Everything in `chopped` it turns to and chops; a red hanger also
// stops it and sends it rushing; a table it chops without turning; a graffiti it cleans.
inline constexpr std::string_view hanger = "hanger";
inline constexpr std::string_view hangerRed = "hangerRed";
inline constexpr std::string_view Table = "Table";
inline constexpr std::string_view graffitiCopy = "Graffiti(Clone)";
inline constexpr std::array<std::string_view, 19> chopped{
    hanger,   doorController2, AnotherdoorController2, doorController, AnotherdoorController, "laptop", "TVTable2",
    "SmallTable2", "Mirror", "Drawer", "Sofa", "Lamp", "Barrel1", "TVTable", "SmallTable", "Cube", "Chair", "TV",
    "closet"};

template <std::size_t N>
constexpr bool among(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::string_view n : names)
    if (n == name) return true;
  return false;
}

// The number (1 to 5) of a marker's name, or 0 for any other name.
constexpr int checkerNumber(std::string_view name) {
  for (std::size_t i = 0; i < checkers.size(); ++i)
    if (checkers[i] == name) return static_cast<int>(i) + 1;
  return 0;
}

// Animator parameters. The skeleton's: the bool "walk" and the triggers below.
namespace skeletonAnim {
inline constexpr std::string_view walk = "walk";
inline constexpr std::string_view startwalk = "startwalk";
inline constexpr std::string_view cut = "cut";
inline constexpr std::string_view clean = "clean";
inline constexpr std::string_view attack = "attack";
inline constexpr std::string_view dead = "dead";  // stunned by the light or the water
}  // namespace skeletonAnim

// The player's: the bool "walk" and the triggers "draw", "axe" (struck), "wake" and "go".
namespace playerAnim {
inline constexpr std::string_view walk = "walk";
inline constexpr std::string_view draw = "draw";
inline constexpr std::string_view axe = "axe";
inline constexpr std::string_view wake = "wake";
inline constexpr std::string_view go = "go";
}  // namespace playerAnim

// The fleeing bystander's bool.
inline constexpr std::string_view runParameter = "run";

}  // namespace game::house
