/*
 * Turns a saved room's text into entries and back into text. readSavedRoom parses the list and
 * passes each element to readEntry, which keeps the element's JSON whether or not it reads as a
 * piece. roomText joins such texts in order, so entries that could not be read go back beside the
 * new ones that pieceEntry writes.
 */
#include "game/decor/FurnitureSave.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"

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

// A whole number an int holds, written as one (3) or with a fraction of nothing (3.0).
bool readWhole(const json& j, int& out) {
  if (!j.is_number()) return false;
  const double d = j.get<double>();
  // Checked while still a double, since casting a value beyond int's range is undefined: 3.0
  // passes as 3, while 3.5 and 3000000000 are refused.
  if (!(d == std::floor(d)) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(d);
  return true;
}

SavedEntry readEntry(const json& entry) {
  SavedEntry e;
  e.text = eng::jsonText(entry);
  PlacedPiece p;
  // The object test comes first because value() throws on anything else. A missing key becomes
  // null, which fails the number or array test and so gets that field's message.
  if (!entry.is_object()) e.problem = "it is not a piece";
  else if (!readWhole(entry.value("piece", json()), p.piece)) e.problem = "its \"piece\" is not a whole number";
  else if (!readTriple(entry.value("at", json()), p.at)) e.problem = "its \"at\" is not three numbers";
  else if (!readTriple(entry.value("euler", json()), p.euler)) e.problem = "its \"euler\" is not three numbers";
  else e.piece = p;
  return e;
}
}  // namespace

SavedRoom readSavedRoom(std::string_view text) {
  SavedRoom room;
  if (text.empty()) return room;
  // With exceptions off, malformed text yields a discarded value, which is no array and takes the
  // branch below.
  const json doc = json::parse(text, nullptr, false);
  if (!doc.is_array()) {
    room.problem = "is not a list of pieces";
    room.entries.push_back({std::nullopt, eng::jsonText(json(std::string(text))), room.problem});
    return room;
  }
  for (const json& entry : doc) room.entries.push_back(readEntry(entry));
  return room;
}

std::string pieceEntry(const PlacedPiece& p) {
  return eng::jsonText(json{{"piece", p.piece}, {"at", triple(p.at)}, {"euler", triple(p.euler)}});
}

std::string roomText(const std::vector<std::string>& entries) {
  std::string out = "[";
  // A length above 1 means an entry already follows the bracket, so no entries give "[]".
  for (const std::string& e : entries) out += (out.size() > 1 ? "," : "") + e;
  return out + "]";
}

std::string encodeFurniture(const std::vector<PlacedPiece>& pieces) {
  std::vector<std::string> entries;
  for (const PlacedPiece& p : pieces) entries.push_back(pieceEntry(p));
  return roomText(entries);
}

}  // namespace game
