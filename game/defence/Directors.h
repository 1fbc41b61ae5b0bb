#pragma once
// The six battle locations' directors: one WaveDirector class, one table each (locations/):
// the location's wave groups (inactive in the scene, each holding exactly the zombies its
// operation counts), its operations, begin rows and clear rows.
#include <span>

#include "game/defence/WaveDirector.h"

namespace game {

const DirectorTable& waveScriptTable();        // "FirstLocation", waves 1-7
const DirectorTable& NightwaveScriptTable();   // "SecondLocation", waves 8-11 (8 is the creep's), 5-7 too
const DirectorTable& cityDayScriptTable();     // "cityDay", waves 12-15 (13 is the big zombie's)
const DirectorTable& cityNightScriptTable();   // "cityNight", waves 16-19
const DirectorTable& GraveDayScriptTable();    // "GraveDay", waves 20-23 (21 is the brain-pitcher's)
const DirectorTable& GarveNightScriptTable();  // "GraveNight", waves 24-27 (25 is the brain-pitcher's)

// All six, in the order of the campaign.
inline std::span<const DirectorTable* const> directorTables() {
  static const DirectorTable* const all[] = {&waveScriptTable(),     &NightwaveScriptTable(),
                                             &cityDayScriptTable(),  &cityNightScriptTable(),
                                             &GraveDayScriptTable(), &GarveNightScriptTable()};
  return all;
}

}  // namespace game
