/*
 * Answers questions about the player's settings straight from the preference store, caching
 * nothing, so a change there counts from the next call. vibrate goes through the same check as
 * vibrationOn.
 */
#include "game/state/Settings.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Haptics.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/state/Keys.h"

namespace game {
namespace {
constexpr std::array<std::string_view, 3> kLanguages{"", "en", "ru"};
}  // namespace

// The store holds an off switch, so only a stored 1 silences the game; any other value means on.
bool soundOn(const eng::PrefStore& prefs) { return read(prefs, key::soundOff) != 1; }
bool vibrationOn(const eng::PrefStore& prefs) { return read(prefs, key::vibrationOff) != 1; }

std::span<const std::string_view> languages() { return kLanguages; }

std::string chosenLanguage(const eng::PrefStore& prefs) {
  std::string saved = read(prefs, key::language);
  // A saved "de" is not in the list and comes back as "", just like the automatic choice.
  return std::find(kLanguages.begin(), kLanguages.end(), saved) != kLanguages.end() ? saved : std::string();
}

std::string_view languageName(std::string_view code) {
  if (code == "en") return "ENGLISH";
  if (code == "ru") return "РУССКИЙ";
  return "AUTO";
}

void vibrate(eng::Behaviour& by, int milliseconds) {
  if (!vibrationOn(by.prefs())) return;
  by.world().shared<eng::Haptics>().pulse(milliseconds);
  by.world().log().event("vibrate", nlohmann::json{{"ms", milliseconds}});
}

}  // namespace game
