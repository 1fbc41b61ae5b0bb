#pragma once
// The language of what a player reads: --lang when given, else the one chosen in the game's
// settings (kept in the save, game/state/Settings.h), else the browser's (navigator.language) or
// the system's (LC_ALL, LC_MESSAGES, LANG, the first that is set), as its two-letter code, where
// the content has a table for it (content/strings/<code>.json); English otherwise. The settings
// may change it during play: the keeper looks after every frame and loads the new table.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Catalogue;
class Runtime;
}  // namespace eng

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

// Keeps the run's string table (Runtime::strings) in the language to show.
class LanguageKeeper {
 public:
  // `option` is --lang's value (checked against the tables already), empty when not given.
  LanguageKeeper(std::string option, std::string asked) : option_(std::move(option)), asked_(std::move(asked)) {}
  // The language to show now: --lang, else the settings' choice, else the asked one.
  std::string wanted(const eng::Runtime& rt, const std::vector<std::string>& available) const;
  // Loads the wanted table if it is not the one loaded. Throws ContentError for a bad table file.
  void keep(eng::Runtime& rt, const eng::Catalogue& catalogue);

 private:
  std::string option_, asked_;
  std::vector<std::string> available_;
  bool looked_ = false;
};

}  // namespace app
