#pragma once
// Layer masks in scene data: a list of layer names (the catalogue's) or numbers 0..31, every
// layer but those of a list ({"allBut": ["Aim"]}), or the bits as one number. Parts read them with loadLayerMask; a behaviour's LayerMask field goes
// through FieldCodec<LayerMask>, and dumps as the bits.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/FieldCodec.h"
#include "engine/core/LayerMask.h"

namespace eng {

class LoadContext;

std::uint32_t loadLayerMask(const nlohmann::json& j, const LoadContext& c);

template <>
struct FieldCodec<LayerMask> : ValueCodec<LayerMask> {
  static std::string typeName() { return "layer mask"; }
  static void load(LayerMask& v, const json& j, const LoadContext& c) { v.bits = loadLayerMask(j, c); }
  static json dump(const LayerMask& v) { return v.bits; }
};

}  // namespace eng
