#pragma once
// The seven hats a figure can wear. "clotheNum" holds 0..6 for the hats numbered 1..7 in the
// scenes (`hat1` for 0 ... `hat7` for 6); a figure shows the one hat of that value and hides the
// other six. Any other value (a fraction, something out of range) leaves the hats as they are.
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

inline constexpr std::size_t kHats = 7;
inline constexpr float kLastHat = kHats - 1;  // the highest "clotheNum"
using HatSet = std::array<eng::Ref<eng::SceneObject>, kHats>;

// The index into a HatSet a stored value stands for, if it stands for one.
std::optional<std::size_t> hatIndex(float clotheNum);
void showHat(const HatSet& hats, float clotheNum);

// Binds "hat1" ... "hat7" of a behaviour's HatSet (a ClassBuilder of the registry).
template <class Builder, class C, class Base>
void bindHats(Builder& b, C Base::*hats) {
  for (std::size_t i = 0; i < kHats; ++i) {
    b.element("hat" + std::to_string(i + 1), hats, i);
    b.hint("shown for \"clotheNum\" " + std::to_string(i));
  }
}

}  // namespace game
