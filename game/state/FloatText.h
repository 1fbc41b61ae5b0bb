#pragma once
// Stored counters are floats; this writes one the way the game shows it: the shortest plain
// decimal that reads back as the same float, never with an exponent, so a whole number has no
// decimal point (12 → "12", 100000 → "100000", 0.5 → "0.5").
#include <string>

namespace game {
std::string shortestText(float value);
}  // namespace game
