#pragma once
// The introduction panels' kinds: one row for each name the introduction panel (Introduction) is
// registered under, naming the directors it may address and the start operation it calls on them.
// The brain-pitcher's panel serves the two grave locations with one key, so it knows both of
// their directors.
#include <span>

namespace game {

// A director the panel can find on `NightScript` (by its class name), and its special-wave start
// operation.
struct IntroducedWave {
  const char* director;
  const char* start;
};

struct IntroductionKind {
  const char* className;
  std::span<const IntroducedWave> waves;
};

// The kinds, one row per class name.
std::span<const IntroductionKind> introductionKinds();

}  // namespace game
