// Numbers as text the same way on every standard library: written as std::to_chars writes a
// float (in its shortest form and in fixed form), read as std::from_chars reads a number (the desktop's library is the measure here).
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "engine/core/NumberText.h"

namespace {

// The measure for shortestText. to_chars writes no terminating zero, so the string is cut at the
// end pointer it returns.
std::string toChars(float f) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, f);
  return std::string(buf, r.ptr);
}

// Fixed form is the longer one, and 64 characters still hold it: the largest float has 39 digits
// before the point, and the smallest, 1e-45 in short form, takes 45 places after it.
std::string toCharsFixed(float f) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed);
  return std::string(buf, r.ptr);
}

std::optional<double> fromChars(const std::string& s) {
  double v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // A number counts only if the whole text was used: "1.2.3" stops at the second point and gives
  // nothing. A value outside the range of double, such as "1e400", is reported through the error
  // code and gives nothing either.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

TEST(NumberText, FloatsAreWrittenAsToCharsWritesThem) {
  const float cases[] = {0.0f, -0.0f, 1, 12, 0.1f, 0.5f, 1.0f / 3, 100000, 123456, 1e15f, 1e16f, 3.4e38f, 1e-4f,
                         1e-5f, 1e-45f, 16777216, 240823472, -1.4762688e15f, std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
  for (float f : cases) {
    EXPECT_EQ(eng::shortestText(f), toChars(f)) << toChars(f);
    EXPECT_EQ(eng::fixedText(f), toCharsFixed(f)) << toCharsFixed(f);
  }
  EXPECT_EQ(eng::fixedText(1e5f), "100000");
  EXPECT_EQ(eng::fixedText(1e10f), "10000000000");
  EXPECT_EQ(eng::fixedText(1e-5f), "0.00001");
  EXPECT_EQ(eng::shortestText(12), "12");
  EXPECT_EQ(eng::shortestText(0.1f), "0.1");
  // The short form takes the notation with fewer characters: "1e+05" has five, "100000" has six.
  EXPECT_EQ(eng::shortestText(1e5f), "1e+05");
  EXPECT_EQ(eng::shortestText(std::nanf("")), toChars(std::nanf("")));

  // Every kind of float: random bit patterns, and a run of neighbours around 0.5.
  std::mt19937 rng(7);
  int checked = 0;
  for (int i = 0; i < 200000; ++i) {
    // Each 32-bit output of the generator is taken as the bits of a float, which spreads the
    // samples over all exponents and both signs. The fixed seed gives the same samples in every
    // run.
    const float f = eng::bitCast<float>(static_cast<std::uint32_t>(rng()));
    if (std::isnan(f)) continue;
    // Ends the test at the first difference, where EXPECT could print up to 200000 of them. The
    // bits in the message identify the float exactly.
    ASSERT_EQ(eng::shortestText(f), toChars(f)) << "bits " << eng::bitCast<std::uint32_t>(f);
    ASSERT_EQ(eng::fixedText(f), toCharsFixed(f)) << "bits " << eng::bitCast<std::uint32_t>(f);
    ++checked;
  }
  // 0x3f000000 is 0.5f, and consecutive bit patterns are neighbouring floats. The exponent changes
  // at 0.5, so the gap between neighbours doubles there, from 2^-25 to 2^-24.
  for (std::uint32_t bits = 0x3f000000u - 20000; bits < 0x3f000000u + 20000; ++bits) {
    ASSERT_EQ(eng::shortestText(eng::bitCast<float>(bits)), toChars(eng::bitCast<float>(bits))) << bits;
    ASSERT_EQ(eng::fixedText(eng::bitCast<float>(bits)), toCharsFixed(eng::bitCast<float>(bits))) << bits;
  }
  // About one pattern in 256 is a NaN and is skipped, some 780 of 200000. A count far below that
  // would mean the loop had tested too little.
  EXPECT_GT(checked, 190000);
}

TEST(NumberText, NumbersAreReadAsFromCharsReadsThem) {
  for (const char* text : {"0", "1", "-2.5", "1e6", "1E-3", ".5", "5.", "0001.250", "inf", "-inf", "infinity", "nan",
                           "1e400", "-1e400", "", "-", "+1", " 1", "1 ", "0x10", "1e", "1.2.3", "--1", "- 1", "abc",
                           "1,5", "1e+5", "NaN", "INF"}) {
    const auto ours = eng::readDouble(text);
    const auto theirs = fromChars(text);
    // Ends the test on a mismatch, so that below a value on one side means a value on both.
    ASSERT_EQ(ours.has_value(), theirs.has_value()) << '"' << text << '"';
    // A NaN is unequal to itself, so for "nan" it is enough that both sides read something.
    if (ours && !std::isnan(*ours)) {
      EXPECT_EQ(*ours, *theirs) << '"' << text << '"';
    }
  }
}

TEST(NumberText, WholeNumbersAreReadWithinTheirType) {
  EXPECT_EQ(eng::readInt<int>("31"), 31);
  EXPECT_EQ(eng::readInt<int>("-7"), -7);
  // One more than the largest 32-bit int, 2147483647. The unsigned case below goes one past 2^64 -
  // 1 in the same way.
  EXPECT_EQ(eng::readInt<int>("2147483648"), std::nullopt);
  EXPECT_EQ(eng::readInt<std::uint64_t>("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(eng::readInt<std::uint64_t>("18446744073709551616"), std::nullopt);
  for (const char* bad : {"", "-", "+1", " 1", "1 ", "1.0", "0x1f", "1e3", "--1"}) {
    EXPECT_EQ(eng::readInt<int>(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(eng::readInt<std::uint64_t>("-1"), std::nullopt) << "no sign for an unsigned number";
  // Must be refused and not wrapped round to 300 - 256 = 44.
  EXPECT_EQ(eng::readInt<std::uint8_t>("300"), std::nullopt);
}

TEST(NumberText, BitCastKeepsTheBits) {
  EXPECT_EQ(eng::bitCast<std::uint32_t>(1.0f), 0x3f800000u);
  // -0.0f compares equal to 0.0f, and only the sign bit tells them apart, so a conversion by value
  // would lose it.
  EXPECT_EQ(eng::bitCast<std::uint32_t>(-0.0f), 0x80000000u);
  // Also requires that bitCast can be evaluated at compile time.
  static_assert(eng::bitCast<std::uint32_t>(2.0f) == 0x40000000u);
}

}  // namespace
