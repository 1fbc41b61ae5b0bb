/*
 * Picks the language of the texts and swaps the string table when that choice changes. An explicit
 * option comes first, then the saved choice, then the system's locale, with a default behind them.
 * keep can run after every frame: the list of languages is read once, and a table only on a
 * change.
 */
#include "app/Language.h"

#include "engine/content/StringTable.h"
#include "engine/runtime/Runtime.h"
#include "game/state/Settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace app {

// Takes the leading letters in lower case: "de_DE.UTF-8" gives "de", while "C" gives an empty
// code, meaning no preference.
std::string languageOfLocale(std::string_view locale) {
  std::string code;
  for (char c : locale) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (code == "c" || code == "posix") return {};
  return code;
}

std::string askedLanguage() {
#ifdef __EMSCRIPTEN__
  return languageOfLocale(emscripten_run_script_string("navigator.language || ''"));
#else
  // The first variable that is set and not empty decides, even when it names no language: LC_ALL=C
  // hides LANG=de_DE.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(name); v && *v) return languageOfLocale(v);
  return {};
#endif
}

std::optional<std::string> chooseLanguage(const std::string& option, const std::string& asked,
                                          const std::vector<std::string>& available) {
  auto has = [&](const std::string& code) { return std::find(available.begin(), available.end(), code) != available.end(); };
  if (!option.empty()) {
    // An unavailable option yields nothing rather than another language, so the caller can tell it
    // was not met.
    if (has(option)) return option;
    return std::nullopt;
  }
  if (has(asked)) return asked;
  if (available.empty() || has(std::string(kDefaultLanguage))) return std::string(kDefaultLanguage);
  return available.front();
}

std::string LanguageKeeper::wanted(const eng::Runtime& rt, const std::vector<std::string>& available) const {
  if (!option_.empty()) return option_;
  const std::string chosen = game::chosenLanguage(rt.prefs());
  // A saved choice replaces the locale even when it has no table; the fallback is then the default
  // or the first available language.
  return chooseLanguage({}, chosen.empty() ? asked_ : chosen, available).value_or(std::string(kDefaultLanguage));
}

void LanguageKeeper::keep(eng::Runtime& rt, const eng::Catalogue& catalogue) {
  if (!looked_) {
    available_ = eng::tableLanguages(catalogue);
    looked_ = true;
  }
  if (available_.empty()) return;  // a content without tables shows every text as it is
  const std::string language = wanted(rt, available_);
  if (language != rt.strings().language()) rt.strings() = eng::readStringTable(catalogue, language);
}

}  // namespace app
