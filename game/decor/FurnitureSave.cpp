/*
 * Turns the placed pieces into JSON text and back. Both directions rely on the same keys, "piece",
 * "at" and "euler", and on three-number arrays, so a change on one side needs the same change on
 * the other. Reading is all or nothing: one malformed entry rejects the whole text.
 */
#include "game/decor/FurnitureSave.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace game {
namespace {
using nlohmann::json;

json triple(eng::Vec3 v) { return json::array({v.x, v.y, v.z}); }

bool readTriple(const json& j, eng::Vec3& out) {
  if (!j.is_array() || j.size() != 3) return false;
  for (const json& n : j)
    if (!n.is_number() || !std::isfinite(n.get<double>())) return false;
  out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
  return true;
}
}  // namespace

std::string encodeFurniture(const std::vector<PlacedPiece>& pieces) {
  json out = json::array();
  for (const PlacedPiece& p : pieces) out.push_back({{"piece", p.piece}, {"at", triple(p.at)}, {"euler", triple(p.euler)}});
  return out.dump();
}

std::optional<std::vector<PlacedPiece>> decodeFurniture(std::string_view text) {
  if (text.empty()) return std::vector<PlacedPiece>{};
  // With exceptions off, a failed parse gives a discarded value, which is not an array, so the
  // next check also catches broken text.
  const json doc = json::parse(text, nullptr, false);
  if (!doc.is_array()) return std::nullopt;
  std::vector<PlacedPiece> pieces;
  for (const json& entry : doc) {
    PlacedPiece p;
    if (!entry.is_object() || !entry.contains("piece") || !entry["piece"].is_number_integer()) return std::nullopt;
    p.piece = entry["piece"].get<int>();
    // A missing key becomes a null json, which readTriple refuses.
    if (!readTriple(entry.value("at", json()), p.at) || !readTriple(entry.value("euler", json()), p.euler))
      return std::nullopt;
    pieces.push_back(p);
  }
  return pieces;
}

}  // namespace game
