#pragma once
// Text that came from outside (a command line, a script, a save, content) as a message shows it:
// valid UTF-8 (each byte that is not part of a character becomes U+FFFD, control characters
// other than a tab become U+FFFD too, so nothing raw reaches a terminal), and a name cut to a
// length a person reads, saying how long it was.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// `text` made valid and safe to print, whole.
std::string printableText(std::string_view text);
// A name between quotes for a message: printable, and past `most` bytes cut, with its length.
std::string quotedName(std::string_view name, std::size_t most = 120);

}  // namespace eng
