/*
 * Compares the name of whatever enters its zone with three marker names and keeps the number of
 * the match for noted().
 */
#include "game/house/MarkerNotes.h"

#include <array>
#include <string_view>

#include "engine/physics/Collider.h"
#include "game/state/Keys.h"

namespace game {

void MarkerNotes::reflect(eng::ClassBuilder<MarkerNotes>& c) { ENG_FIELD(c, player).hint("kept for the scene"); }

void MarkerNotes::zoneEnter(eng::Collider& other) {
  static constexpr std::array<std::string_view, 3> kMarkers{"Checker1", "Checker2", "Checker3"};
  for (std::size_t i = 0; i < kMarkers.size(); ++i)
    if (other.object().name() == kMarkers[i]) {
      checknum_ = read(prefs(), key::checknum);
      // Indices start at 0 and markers at 1, so a match at i = 2 notes 3.
      checknum_ = static_cast<float>(i + 1);
    }
}

}  // namespace game
