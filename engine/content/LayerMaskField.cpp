/*
 * Turns a layer mask from scene data into 32 bits, one per layer, and fails through the context on
 * any other shape or out-of-range number.
 */
#include "engine/content/LayerMaskField.h"

#include <optional>

#include "engine/content/Catalogue.h"
#include "engine/content/LoadContext.h"

namespace eng {

std::uint32_t loadLayerMask(const json& j, const LoadContext& c) {
  if (j.is_object()) {
    if (j.size() != 1 || !j.contains("allBut")) c.fail("a layer mask: {\"allBut\": [layer names]} and nothing else");
    // The inner value may take any accepted form, and all 32 bits flip: {"allBut": [3]} reads 8
    // and gives 0xfffffff7, while an empty list gives every layer.
    return ~loadLayerMask(j["allBut"], c.at("allBut"));
  }
  if (j.is_number_unsigned() && j.get<std::uint64_t>() <= 0xffffffffu) return static_cast<std::uint32_t>(j.get<std::uint64_t>());
  if (j.is_number()) c.fail("a layer mask: a number from 0 to 4294967295 or a list of layer names");
  if (!j.is_array()) c.fail("a layer mask: a number, a list of layer names or {\"allBut\": [layer names]}");
  const Catalogue& cat = c.catalogue();
  std::uint32_t mask = 0;
  for (std::size_t i = 0; i < j.size(); ++i) {
    const json& e = j[i];
    std::optional<int> layer;
    if (e.is_number_unsigned() && e.get<std::uint64_t>() < 32) layer = static_cast<int>(e.get<std::uint64_t>());
    else if (e.is_string()) layer = cat.layer(e.get<std::string>());
    if (!layer || *layer < 0 || *layer > 31) c.at(i).fail("a layer name or number 0..31");
    // 1u keeps the shift defined for layer 31, and a repeated layer changes nothing: [0, 3, 3]
    // gives 9.
    mask |= 1u << *layer;
  }
  return mask;
}

}  // namespace eng
