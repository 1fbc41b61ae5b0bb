/*
 * Turns raw bytes into text a message can show. characterAt validates one UTF-8 character at a
 * time, printableText copies or replaces accordingly, and quotedName shortens long names before
 * passing them through it.
 */
#include "engine/core/ShownText.h"

namespace eng {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the UTF-8 character starting at `at`, or 0 if none starts there (a stray byte,
// an overlong or surrogate form, a truncated sequence).
std::size_t characterAt(std::string_view s, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = byte(at);
  if (c < 0x80) return 1;
  std::size_t n = 0;
  // Bounds for the second byte, narrowed for four lead bytes. E0 80 80 is overlong and fails
  // against A0; ED A0 80 would be the surrogate U+D800 and fails against 9F.
  unsigned char low = 0x80, high = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) n = 2;
  else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) low = 0xA0;
    if (c == 0xED) high = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Must precede the reads below, which would otherwise run past the end.
  if (at + n > s.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < n; ++i)
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  return n;
}

}  // namespace

std::string printableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t n = characterAt(text, at);
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (n == 0 || (n == 1 && ((c < 0x20 && c != '\t') || c == 0x7F))) {
      out += kReplacement;
      // Advances a single byte, so a truncated E2 82 yields two replacements and a valid character
      // after it survives.
      ++at;
    } else {
      out.append(text.substr(at, n));
      at += n;
    }
  }
  return out;
}

std::string quotedName(std::string_view name, std::size_t most) {
  std::string out(1, '"');
  if (name.size() <= most) return out.append(printableText(name)).append(1, '"');
  // If a three-byte character occupies bytes 119 to 121 and most is 120, cut moves back to 119.
  std::size_t cut = most;
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  return out.append(printableText(name.substr(0, cut)))
      .append("...\" (")
      .append(std::to_string(name.size()))
      .append(" bytes)");
}

}  // namespace eng
