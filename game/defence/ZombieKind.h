#pragma once
// The zombie kinds: one row for each name the zombie (Zombie) is registered under. The walker
// ("ZombieScript") fights at the castle and at barriers; the brain-pitcher ("ZombieArrowScript")
// takes its stance in "castleArrowArea" and walks on only when it leaves the castle.
#include <span>
#include <string_view>

namespace game {

struct ZombieKind {
  const char* className;
  std::span<const std::string_view> stanceZones;  // entering one of these starts the attack stance
  std::span<const std::string_view> resumeZones;  // leaving one of these resumes walking
  int bloodInFire;                                // blood copies of a death in fire
};

// The kinds, one row per class name.
std::span<const ZombieKind> zombieKinds();

}  // namespace game
