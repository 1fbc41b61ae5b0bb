#pragma once
// The depth-compare codes of materials ("_ZTest"): 1 never, 2 less, 3 equal, 4 less-or-equal,
// 5 greater, 6 not-equal, 7 greater-or-equal, 8 always. Other values (0 included) read as
// less-or-equal, the usual test.
namespace eng {

enum class DepthCompare { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };

constexpr DepthCompare depthCompareFromCode(float code) {
  int c = static_cast<int>(code);
  switch (c) {
    case 1: return DepthCompare::Never;
    case 2: return DepthCompare::Less;
    case 3: return DepthCompare::Equal;
    case 4: return DepthCompare::LessEqual;
    case 5: return DepthCompare::Greater;
    case 6: return DepthCompare::NotEqual;
    case 7: return DepthCompare::GreaterEqual;
    case 8: return DepthCompare::Always;
    default: return DepthCompare::LessEqual;
  }
}

}  // namespace eng
