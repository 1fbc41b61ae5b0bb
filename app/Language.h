#pragma once
// The language of what a player reads: --lang when given, else the browser's (navigator.language)
// or the system's (LC_ALL, LC_MESSAGES, LANG, the first that is set), as its two-letter code,
// where the content has a table for it (content/strings/<code>.json); English otherwise.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

inline constexpr std::string_view kDefaultLanguage = "en";

// The two-letter code of a locale name ("ru_RU.UTF-8" and "ru-RU" are "ru"; "C" and "POSIX"
// name no language: empty).
std::string languageOfLocale(std::string_view locale);
// The language the browser or the system asks for, empty when none is set.
std::string askedLanguage();
// The language to show: `option` (empty when --lang was not given) must be one of `available`,
// else nothing (a bad argument); without it the asked language if available, else English.
std::optional<std::string> chooseLanguage(const std::string& option, const std::string& asked,
                                          const std::vector<std::string>& available);

}  // namespace app
