#pragma once
// JSON as text for the files and reports the program writes. Texts that come from data (saved
// values, names, messages quoting them) may hold bytes that are not UTF-8; they are written with
// U+FFFD in their place instead of stopping the program. (Json is nlohmann's: whoever writes
// one has it.)
#include <string>

namespace eng {

template <class Json>
std::string jsonText(const Json& j) {
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace eng
