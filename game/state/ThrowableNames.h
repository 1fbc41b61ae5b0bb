#pragma once
// The names thrown objects are recognised by: the copies of the spawner's 32 templates,
// "hanger(Clone)" and "hanger 1(Clone)" to "hanger 31(Clone)". The unnumbered template takes the
// place of number 0; "hanger 0(Clone)" and "hanger 32(Clone)" are not throwables.
#include <array>
#include <string_view>

namespace game {

inline constexpr std::size_t kThrowableTemplates = 32;

// The template names, "hanger" first, then "hanger 1" ... "hanger 31".
const std::array<std::string_view, kThrowableTemplates>& throwableTemplateNames();
// True for exactly the 32 names of the copies.
bool isThrowableCopy(std::string_view name);

}  // namespace game
