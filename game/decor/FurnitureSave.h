#pragma once
// The furnished room in the save: one string key holds every piece placed, in the order it was
// placed, as JSON a person can read with the sqlite3 tool:
//   [{"piece": 3, "at": [1.5, 0.01, -2], "euler": [0, 45, 0]}, ...]
// "piece" is the number of its template, "at" its world position, "euler" its local Euler angles.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec3.h"

namespace game {

struct PlacedPiece {
  int piece = 0;
  eng::Vec3 at{};
  eng::Vec3 euler{};
  bool operator==(const PlacedPiece&) const = default;
};

std::string encodeFurniture(const std::vector<PlacedPiece>& pieces);
// The pieces of a saved room; an empty text is an empty room; nothing if the text is not a room.
std::optional<std::vector<PlacedPiece>> decodeFurniture(std::string_view text);

}  // namespace game
