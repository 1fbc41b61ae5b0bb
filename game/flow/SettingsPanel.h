#pragma once
// SettingsPanel ("settings"): the player's settings, opened from the menu and from a battle's
// pause panel (their SettingsButton calls open): SOUND and VIBRATION switch on and off, LANGUAGE
// goes through the languages offered (game/state/Settings.h), BACK closes it. Each choice is kept
// in the save at once; the captions say what is chosen.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace game {

class SettingsPanel final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<SettingsPanel>& c);

  eng::Ref<eng::SceneObject> Panel;
  eng::Ref<eng::TextLabel> SoundText;
  eng::Ref<eng::TextLabel> VibrationText;
  eng::Ref<eng::TextLabel> LanguageText;

  void begin() override;

  void open();
  void close();
  void toggleSound();
  void toggleVibration();
  void nextLanguage();

 private:
  void showChoices();
};

}  // namespace game
