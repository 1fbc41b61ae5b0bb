#include "engine/core/NumberText.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace eng {

namespace {
// A float's text both ways: the fewest significant digits that read back as the same float, in
// fixed form and with an exponent.
struct FloatTexts {
  std::string fixed, scientific;
};

FloatTexts floatTexts(float value) {
  if (std::isnan(value)) return {std::signbit(value) ? "-nan" : "nan", std::signbit(value) ? "-nan" : "nan"};
  if (std::isinf(value)) return {value < 0 ? "-inf" : "inf", value < 0 ? "-inf" : "inf"};
  // printf rounds correctly, so the first precision that comes back is the shortest, nearest text.
  char sci[32];
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
    if (std::strtof(sci, nullptr) == value) break;
  }
  // The same digits in fixed form: the exponent says where the point goes. A float whose
  // digits end before the point is an integer, written exactly.
  const char* e = std::strchr(sci, 'e');
  const int exponent = std::atoi(e + 1);
  std::string digits;
  for (const char* c = sci; c < e; ++c)
    if (*c >= '0' && *c <= '9') digits += *c;
  const int count = static_cast<int>(digits.size());
  FloatTexts t;
  t.fixed = std::signbit(value) ? "-" : "";
  if (exponent >= count - 1) {
    char whole[64];
    std::snprintf(whole, sizeof whole, "%.0f", std::fabs(static_cast<double>(value)));
    t.fixed += whole;
  } else if (exponent >= 0) {
    t.fixed += digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
               digits.substr(static_cast<std::size_t>(exponent + 1));
  } else {
    t.fixed += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  // One digit, the rest after the point, the exponent with at least two digits.
  t.scientific.assign(static_cast<const char*>(sci), e);
  char exp[16];
  std::snprintf(exp, sizeof exp, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  t.scientific += exp;
  return t;
}
}  // namespace

std::string shortestText(float value) {
  FloatTexts t = floatTexts(value);
  return t.scientific.size() < t.fixed.size() ? std::move(t.scientific) : std::move(t.fixed);
}

std::string fixedText(float value) { return floatTexts(value).fixed; }

namespace {
// What both readers refuse before the C library sees the text: nothing, a leading space or
// '+', and hex, which strtod and strtoll read but std::from_chars does not.
bool plainNumber(std::string_view text) {
  if (text.empty() || text.front() == '+' || std::isspace(static_cast<unsigned char>(text.front()))) return false;
  if (text.size() > 1 && text.front() == '-' && (text[1] == '+' || text[1] == '-' || std::isspace(static_cast<unsigned char>(text[1]))))
    return false;
  return text.find_first_of("xXpP") == std::string_view::npos;
}

template <class T, class Read>
std::optional<T> readWhole(std::string_view text, Read read) {
  if (!plainNumber(text)) return std::nullopt;
  const std::string copy(text);  // the C readers want a terminated string
  char* end = nullptr;
  errno = 0;
  T v = read(copy.c_str(), &end);
  if (errno == ERANGE || end != copy.c_str() + copy.size()) return std::nullopt;
  return v;
}
}  // namespace

std::optional<double> readDouble(std::string_view text) {
  return readWhole<double>(text, [](const char* s, char** end) { return std::strtod(s, end); });
}

std::optional<std::int64_t> readInt64(std::string_view text) {
  if (text.find_first_not_of("-0123456789") != std::string_view::npos) return std::nullopt;
  return readWhole<std::int64_t>(text, [](const char* s, char** end) { return static_cast<std::int64_t>(std::strtoll(s, end, 10)); });
}

std::optional<std::uint64_t> readUint64(std::string_view text) {
  // strtoull takes "-1" as the largest number; a sign is never a number of this kind.
  if (text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  return readWhole<std::uint64_t>(text, [](const char* s, char** end) { return static_cast<std::uint64_t>(std::strtoull(s, end, 10)); });
}

}  // namespace eng
