#pragma once
// The furnished room in the save: one string key holds every piece placed, in the order it was
// placed, as JSON a person can read with the sqlite3 tool:
//   [{"piece": 3, "at": [1.5, 0.01, -2], "euler": [0, 45, 0]}, ...]
// "piece" is the number of its template, "at" its world position, "euler" its local Euler angles.
//
// Each entry is read on its own, and each is written back as it was read: a piece with more to
// say than this build reads (a later build's "colour") keeps it, and an entry that is no piece
// this build can read (a hand edit, a whole number missing) stays in its place in the list, so
// a room saved by another build loses nothing when this one places a piece. A text that is no
// JSON list at all is kept as one entry, the text as a JSON string.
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

// One entry of a saved room as it was read.
struct SavedEntry {
  std::optional<PlacedPiece> piece;  // when the entry reads as a piece
  std::string text;                  // the entry's JSON, written back as it is
  std::string problem;               // why it is no piece (empty when it is one)
};

struct SavedRoom {
  std::vector<SavedEntry> entries;
  std::string problem;  // why the text is no list of pieces (empty when it is one)
};

// The entries of a saved room; an empty text is an empty room.
SavedRoom readSavedRoom(std::string_view text);
// The JSON entry of a piece.
std::string pieceEntry(const PlacedPiece& piece);
// A room's text from its entries' JSON texts, in order.
std::string roomText(const std::vector<std::string>& entries);
// A room of these pieces.
std::string encodeFurniture(const std::vector<PlacedPiece>& pieces);

}  // namespace game
