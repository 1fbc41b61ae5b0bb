/*
 * Turns JSON values into floats, ints and colours, and finds the names that messages and dumps use
 * for objects and behaviour classes. A value of the wrong kind or range ends in LoadContext::fail,
 * which throws, so the conversions after each check see only values that fit. Arrays go through
 * elementFloat, which tests a number first and builds the nested context only for a bad one.
 */
#include "engine/content/FieldCodec.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <limits>

#include "engine/content/Registry.h"

namespace eng {

namespace {
bool fitsFloat(const json& j) {
  if (!j.is_number()) return false;
  const double d = j.get<double>();
  return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max();
}

// Element i of an array of numbers; its context is made only to say what is wrong with it.
float elementFloat(const json& array, std::size_t i, const LoadContext& c) {
  const json& e = array[i];
  // When the test fails, loadFloat repeats it and throws, now with the element's index in the
  // path.
  return fitsFloat(e) ? static_cast<float>(e.get<double>()) : loadFloat(e, c.at(i));
}
}  // namespace

float loadFloat(const json& j, const LoadContext& c) {
  if (!j.is_number()) c.fail("a number");
  if (!fitsFloat(j)) c.fail("a number from -3.4e38 to 3.4e38");
  return static_cast<float>(j.get<double>());
}

int loadInt(const json& j, const LoadContext& c) {
  // Unsigned values are tested on their own because 18446744073709551615 read as int64 would wrap
  // to -1 and seem to fit.
  const bool fits = (j.is_number_unsigned() && j.get<std::uint64_t>() <= INT_MAX) ||
                    (j.is_number_integer() && !j.is_number_unsigned() && j.get<std::int64_t>() >= INT_MIN &&
                     j.get<std::int64_t>() <= INT_MAX);
  // 4294967297 gets the range message; 1.5, and also 1.0, is stored as a float and gets "an
  // integer".
  if (!fits) c.fail(j.is_number_integer() ? "an integer from -2147483648 to 2147483647" : "an integer");
  return static_cast<int>(j.get<std::int64_t>());
}

void loadFloats(const json& j, const LoadContext& c, float* out, std::size_t n, const char* what) {
  if (!j.is_array() || j.size() != n) c.fail(what);
  // Elements are written as they are read, so a bad one leaves those before it already changed in
  // out.
  for (std::size_t i = 0; i < n; ++i) out[i] = elementFloat(j, i, c);
}

void loadColor(ColorRGBA& v, const json& j, const LoadContext& c) {
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    // The digits are checked below, before any is read.
    auto nibble = [](char ch) { return ch <= '9' ? ch - '0' : (ch | 0x20) - 'a' + 10; };
    // Two digits make one channel: "80" is 8 * 16 + 0 = 128, giving 128 / 255, about 0.502. In
    // nibble, | 0x20 folds capitals, so 'F' and 'f' both give 15.
    auto hex = [&](std::size_t at) { return static_cast<float>(nibble(s[at]) * 16 + nibble(s[at + 1])) / 255.0f; };
    // Skips the leading '#'; an empty string has nothing to skip, and stepping past its end would
    // be invalid.
    const bool digits = std::all_of(s.begin() + (s.empty() ? 0 : 1), s.end(),
                                    [](unsigned char ch) { return std::isxdigit(ch) != 0; });
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#' || !digits) c.fail("a colour \"#rrggbb\" or \"#rrggbbaa\"");
    v = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
    return;
  }
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    // Alpha stays 1 when only three numbers are given. The numbers are not clamped to 0..1.
    float f[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < j.size(); ++i) f[i] = elementFloat(j, i, c);
    v = {f[0], f[1], f[2], f[3]};
    return;
  }
  c.fail("a colour: [r, g, b], [r, g, b, a] or \"#rrggbb\"");
}

std::string behaviourClassName(const LoadContext& c, const std::type_info& type) {
  const BehaviourClass* cls = c.registry().find(std::type_index(type));
  return cls ? cls->name : std::string("(unregistered)");
}

std::string objectPathOf(const Object* target) {
  // A null target fails every cast and yields an empty path.
  if (auto* o = dynamic_cast<const SceneObject*>(target)) return o->path();
  if (auto* p = dynamic_cast<const Placement*>(target)) return p->object().path();
  if (auto* p = dynamic_cast<const Part*>(target)) return p->object().path();
  if (auto* b = dynamic_cast<const Behaviour*>(target)) return b->object().path();
  return {};
}

}  // namespace eng
