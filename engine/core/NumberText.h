#pragma once
// Numbers to and from text, the same on every standard library the game builds with: the
// shortest text of a float (as std::to_chars writes it, with or without a format), whole-text
// number reading (as std::from_chars reads it), and a float's bits.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace eng {

// The shortest text that reads back as the same float, fixed or with an exponent, whichever is
// shorter (12 → "12", 0.1 → "0.1", 1e5 → "1e+05", 1e-4 → "1e-04", an integer in fixed form
// exactly: 240823472 → "240823472"); "inf", "-inf", "nan".
std::string shortestText(float value);
// The shortest plain decimal that reads back as the same float, never with an exponent (as
// std::to_chars with chars_format::fixed writes it): 1e5 → "100000", 1e-5 → "0.00001", an
// integer exactly. What the game shows its counters with.
std::string fixedText(float value);

// The whole text as a number: decimal digits, an optional leading '-', for floating point a
// fraction, an exponent, "inf"/"infinity" and "nan". No leading space or '+', no hex; out of
// range is nothing (1e400, a uint8_t of 300).
std::optional<double> readDouble(std::string_view text);
std::optional<std::int64_t> readInt64(std::string_view text);
std::optional<std::uint64_t> readUint64(std::string_view text);

template <class Int>
std::optional<Int> readInt(std::string_view text) {
  static_assert(std::is_integral_v<Int>);
  if constexpr (std::is_signed_v<Int>) {
    auto v = readInt64(text);
    if (!v || *v < static_cast<std::int64_t>(std::numeric_limits<Int>::min()) ||
        *v > static_cast<std::int64_t>(std::numeric_limits<Int>::max()))
      return std::nullopt;
    return static_cast<Int>(*v);
  } else {
    auto v = readUint64(text);
    if (!v || *v > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
    return static_cast<Int>(*v);
  }
}

// The bits of a value as another type of the same size.
template <class To, class From>
constexpr To bitCast(const From& from) {
  static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
  return __builtin_bit_cast(To, from);
}

}  // namespace eng
