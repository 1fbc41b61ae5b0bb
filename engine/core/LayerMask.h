#pragma once
// LayerMask: a set of the 32 layers, one bit a layer (bit 0 "Default"). Ray casts, cameras and
// behaviours that look for things on some layers only take one. In scene data it is a list of
// layer names or numbers (["Default", "Water"]), or the bits as one number.
#include <cstdint>

namespace eng {

struct LayerMask {
  std::uint32_t bits = 0;

  constexpr bool contains(int layer) const { return layer >= 0 && layer < 32 && ((bits >> layer) & 1u); }
  friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

}  // namespace eng
