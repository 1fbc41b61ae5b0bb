#pragma once
// The player's settings, kept in the save (the settings panel of the menu and the pause panel
// writes them): sound, vibration and the language. The front ends read them here: the window
// mixes the sound at naught while it is off, and the browser's page takes its language from
// chosenLanguage. The language's one hand-over point is chosenLanguage (what the game's texts
// follow).
#include <span>
#include <string>
#include <string_view>

namespace eng {
class Behaviour;
class PrefStore;
}  // namespace eng

namespace game {

bool soundOn(const eng::PrefStore& prefs);
bool vibrationOn(const eng::PrefStore& prefs);

// The languages the settings offer, in the order the LANGUAGE button goes through them; the
// first, "", is the device's own (the system's or the browser's).
std::span<const std::string_view> languages();
// The saved choice when it is one of languages(), else "" (a save from elsewhere may hold any text).
std::string chosenLanguage(const eng::PrefStore& prefs);
// A language's name as the settings show it, in its own language ("" : "AUTO").
std::string_view languageName(std::string_view code);

// A short vibration of the device (a hit, the castle struck), unless the player turned vibration
// off: asked of the world's Haptics and logged as a "vibrate" event with its length.
void vibrate(eng::Behaviour& by, int milliseconds);

}  // namespace game
