#pragma once
// The house course in six stages, one a value of "checknum" (0: no marker passed yet, 1 to 5:
// the last marker touched): where a run of that stage starts, the point its progress bar measures
// towards, the bar's reference length and the stage's title.
//
// After the fifth marker the course goes on into the tomb: a run that begins there starts just
// past the marker, and its bar measures the last stretch to the mummy's sarcophagus (the goal).
#include <array>
#include <string_view>

#include "engine/math/Vec3.h"

namespace game::house {

struct Stage {
  eng::Vec3 start;
  eng::Vec3 target;
  float length;  // the bar is empty this far from the target and full at it
  std::string_view title;
};

inline constexpr std::array<Stage, 6> kStages{{
    {{-66, 1, 44.7f}, {-42.4f, 1, 35.31f}, 25.399448f, "Level #1"},
    {{-45, 1, 37.5f}, {0, 1, 17}, 46.18459f, "Level #2"},
    {{-1, 1, 18.4f}, {9.4f, 1, 58.7f}, 42.746346f, "Level #3"},
    {{8.2f, 1, 58.7f}, {61, 1, 28.6f}, 48.507732f, "Level #4"},
    {{13.4f, 1, 40.8f}, {61, 1, 28.7f}, 49.113846f, "Level #5"},
    {{61, 1, 24.5f}, {62, 1, 14.5f}, 10.049875f, "Level #6"},
}};

// The stage of a stored "checknum" (0 to 5, whole numbers only); none for any other value.
inline const Stage* stageOf(float checknum) {
  for (std::size_t i = 0; i < kStages.size(); ++i)
    if (checknum == static_cast<float>(i)) return &kStages[i];
  return nullptr;
}

}  // namespace game::house
