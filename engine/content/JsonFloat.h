#pragma once
// Floats in JSON the way people read them: the shortest text that reads back as the same float
// (0.1, not 0.10000000149011612), whole numbers without a fraction.
#include <nlohmann/json.hpp>

namespace eng {

nlohmann::json jsonFloat(float f);

}  // namespace eng
