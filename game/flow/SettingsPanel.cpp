/*
 * Shows and changes the sound, vibration and language choices. No copy of them is held here: a
 * press writes the new value to the save, then showChoices reads all three back and rebuilds the
 * captions.
 */
#include "game/flow/SettingsPanel.h"

#include <algorithm>
#include <string>

#include "engine/prefs/PrefStore.h"
#include "game/state/Keys.h"
#include "game/state/Settings.h"

namespace game {
namespace {
std::string onOff(bool on) { return on ? "ON" : "OFF"; }
}  // namespace

void SettingsPanel::reflect(eng::ClassBuilder<SettingsPanel>& c) {
  ENG_FIELD(c, Panel).hint("the panel, shown while it is open");
  ENG_FIELD(c, SoundText).hint("the SOUND button's caption");
  ENG_FIELD(c, VibrationText).hint("the VIBRATION button's caption");
  ENG_FIELD(c, LanguageText).hint("the LANGUAGE button's caption");
  ENG_OP(c, open);
  ENG_OP(c, close);
  ENG_OP(c, toggleSound);
  ENG_OP(c, toggleVibration);
  ENG_OP(c, nextLanguage);
}

void SettingsPanel::begin() { showChoices(); }

void SettingsPanel::open() {
  // Captions are refreshed before the panel shows, so a choice changed since begin is already
  // right when it appears.
  showChoices();
  Panel->setActive(true);
}

void SettingsPanel::close() { Panel->setActive(false); }

void SettingsPanel::toggleSound() {
  // The key stores "off", so the present "on" state is the value to write: sound on now writes 1,
  // sound off writes 0.
  write(prefs(), key::soundOff, soundOn(prefs()) ? 1.0f : 0.0f);
  showChoices();
}

void SettingsPanel::toggleVibration() {
  write(prefs(), key::vibrationOff, vibrationOn(prefs()) ? 1.0f : 0.0f);
  showChoices();
}

void SettingsPanel::nextLanguage() {
  const auto offered = languages();
  const std::string now = chosenLanguage(prefs());
  auto at = std::find(offered.begin(), offered.end(), now);
  // Wraps round: the last language leads to the first, and so does a stored one that is not
  // offered. The list must hold at least one entry, since the result is dereferenced.
  auto next = (at == offered.end() || at + 1 == offered.end()) ? offered.begin() : at + 1;
  write(prefs(), key::language, *next);
  showChoices();
}

void SettingsPanel::showChoices() {
  SoundText->text = "SOUND: " + onOff(soundOn(prefs()));
  VibrationText->text = "VIBRATION: " + onOff(vibrationOn(prefs()));
  LanguageText->text = "LANGUAGE: " + std::string(languageName(chosenLanguage(prefs())));
}

}  // namespace game
