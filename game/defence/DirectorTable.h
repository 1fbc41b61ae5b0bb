#pragma once
// The data that makes one wave director out of the common mechanism (WaveDirector): the
// director's operations, its begin rows (what entering the location at a stored wave does) and
// its clear rows (what the tick does when the stored wave's count reaches 0); and the six battle
// locations' tables (locations/), each with the location's wave groups (inactive in the scene,
// each holding exactly the zombies its operation counts).
#include <optional>
#include <span>
#include <vector>

#include "game/state/Keys.h"

namespace game {

// An operation of a director, called by name (callLater, the introduction panels).
struct DirectorOp {
  enum class Kind {
    Release,    // store "wave", activate the group, store its count in "ZombieAlive"
    Start,      // activate the spawner, schedule the release
    Introduce,  // activate the introduction panel
  };
  const char* name;
  Kind kind;
  const char* group = nullptr;  // Release: the field of the group
  float wave = 0;               // Release: the wave stored
  float count = 0;              // Release: the zombies of the group
  const char* release = nullptr;  // Start: the release operation
  float releaseDelay = 0;         // Start: seconds until it runs
};

// A begin row or a clear row: the effects, in this order, of meeting the stored wave `wave`.
// A row whose operation the director does not have does nothing at all.
struct DirectorRow {
  enum class Then {
    Nothing,
    HandOver,          // the location's loadingScreen loads the next location
    CampaignComplete,  // the campaign-complete panel, or the hand-over when there is none
  };
  float wave;
  bool orAbove = false;             // a begin row met by any stored wave from `wave` up
  const char* logText = nullptr;    // written to the debug log
  std::optional<float> nextWave = std::nullopt;  // stored in "wave"
  std::optional<float> count = std::nullopt;     // placeholder stored in "ZombieAlive"
  const char* op = nullptr;         // scheduled after `delay`
  float delay = 0;
  // A special wave: while this key reads 0, `introOp` is scheduled after `introDelay` instead.
  const FloatKey* introKey = nullptr;
  const char* introOp = nullptr;
  float introDelay = 0;
  bool banner = true;               // fires "newlevel"
  Then then = Then::Nothing;
};

struct DirectorTable {
  const char* className;
  std::vector<const char*> groups = {};  // the group fields, in their order
  const char* introField = nullptr;  // the introduction panel's field, where there is one
  bool hasSpawner = false;
  bool hasCampaignComplete = false;
  std::vector<DirectorOp> operations = {};
  std::vector<DirectorRow> begin = {};  // tested in this order; every match applies
  std::vector<DirectorRow> clear = {};  // the first match applies
};

const DirectorTable& firstLocationTable();   // "FirstLocation", waves 1-7
const DirectorTable& secondLocationTable();  // "SecondLocation", waves 8-11 (8 is the creep's), 5-7 too
const DirectorTable& cityDayTable();         // "cityDay", waves 12-15 (13 is the big zombie's)
const DirectorTable& cityNightTable();       // "cityNight", waves 16-19
const DirectorTable& graveDayTable();        // "GraveDay", waves 20-23 (21 is the brain-pitcher's)
const DirectorTable& graveNightTable();      // "GraveNight", waves 24-27 (25 is the brain-pitcher's)

// All six, in the order of the campaign.
inline std::span<const DirectorTable* const> directorTables() {
  static const DirectorTable* const all[] = {&firstLocationTable(), &secondLocationTable(), &cityDayTable(),
                                             &cityNightTable(),     &graveDayTable(),       &graveNightTable()};
  return all;
}

// Shorthands for the rows of the tables.
namespace rows {

// The campaign won: store `replayFrom` and show the campaign-complete panel, whose PLAY ON plays
// on from there (the hand-over when the scene has no panel).
inline DirectorRow campaignComplete(float wave, float replayFrom) {
  return {.wave = wave, .nextWave = replayFrom, .banner = false, .then = DirectorRow::Then::CampaignComplete};
}

// Entering at `wave`: store the placeholder, schedule the wave's operation, fire the banner.
inline DirectorRow enter(float wave, float count, const char* op, float delay) {
  return {.wave = wave, .count = count, .op = op, .delay = delay};
}
// Clearing `wave`: store the next wave and its placeholder, schedule, fire the banner.
inline DirectorRow advance(float wave, float next, float count, const char* op, float delay) {
  return {.wave = wave, .nextWave = next, .count = count, .op = op, .delay = delay};
}
// Entering with the wave after the location's last: hand over at once, storing nothing.
inline DirectorRow handOverOnEntering(float wave) {
  return {.wave = wave, .banner = false, .then = DirectorRow::Then::HandOver};
}
// Clearing the location's last wave: store `next`, hand over.
inline DirectorRow handOverWhenCleared(float wave, float next) {
  return {.wave = wave, .nextWave = next, .banner = false, .then = DirectorRow::Then::HandOver};
}
// Entering with nothing stored: wave 1, placeholder 1, `w1` after 3 s. Only the first
// location has `w1`; in the others the row does nothing.
inline DirectorRow enterFresh() {
  return {.wave = 0, .nextWave = 1, .count = 1, .op = "w1", .delay = 3};
}
// A special wave: the introduction instead of `row.op` while the key reads 0.
inline DirectorRow introducing(DirectorRow row, const FloatKey& key, const char* introOp, float introDelay) {
  row.introKey = &key;
  row.introOp = introOp;
  row.introDelay = introDelay;
  return row;
}

// Operations.
inline DirectorOp release(const char* name, const char* group, float wave, float count) {
  return {.name = name, .kind = DirectorOp::Kind::Release, .group = group, .wave = wave, .count = count};
}
inline DirectorOp start(const char* name, const char* releaseOp, float delay) {
  return {.name = name, .kind = DirectorOp::Kind::Start, .release = releaseOp, .releaseDelay = delay};
}
inline DirectorOp introduce(const char* name) { return {.name = name, .kind = DirectorOp::Kind::Introduce}; }

}  // namespace rows
}  // namespace game
