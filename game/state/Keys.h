#pragma once
// The saved game and the blackboard between behaviours: every key of the preference store, with
// the type it is written as and what it holds. A key never written reads 0 (or ""). Keys are
// case-sensitive: `TutorialNum` and `tutorialnum` are two keys. Behaviours read and write them
// through their prefs(): `prefs().getFloat(key::wave.name)`, or the typed helpers below.
//
// Three families of keys are not listed here because their names come from scene data: the
// `NumName` of an introduction panel ("CreepNum" by default), the `name` of each tool offer and
// the `name` of the character offer ("violaBuy" by default).
#include <string>
#include <string_view>

#include "engine/prefs/PrefStore.h"

namespace game {

struct FloatKey {
  std::string_view name;
};
struct StringKey {
  std::string_view name;
};
struct IntKey {
  std::string_view name;
};

inline float read(const eng::PrefStore& p, FloatKey k) { return p.getFloat(k.name); }
inline std::string read(const eng::PrefStore& p, StringKey k) { return p.getString(k.name); }
inline void write(eng::PrefStore& p, FloatKey k, float v) { p.setFloat(k.name, v); }
inline void write(eng::PrefStore& p, StringKey k, std::string_view v) { p.setString(k.name, v); }
inline void write(eng::PrefStore& p, IntKey k, int v) { p.setInt(k.name, v); }

namespace key {

// Battle.
inline constexpr FloatKey wave{"wave"};                    // current wave: 0 none yet, 1..27, or the wave after a location's last
inline constexpr FloatKey ZombieAlive{"ZombieAlive"};      // zombies of the wave still alive (a placeholder while announced); 0 = cleared
inline constexpr FloatKey CreepNum{"CreepNum"};            // 1 once the creep's introduction (wave 8) was closed
inline constexpr FloatKey BigZombieNum{"BigZombieNum"};    // 1 once the big zombie's introduction (wave 13) was closed
inline constexpr FloatKey BrainPitcherZombieNum{"BrainPitcherZombieNum"};  // 1 once the brain-pitcher's introduction (21, 25) was closed
inline constexpr FloatKey GrabUpTrue{"GrabUpTrue"};        // 1 once the start button was pressed; grabbing works only then
inline constexpr FloatKey TutorialNum{"TutorialNum"};      // first-tutorial hint: 0 nothing picked up yet, 1 something was
inline constexpr FloatKey touchnum{"touchnum"};            // 1 while something is carried or being placed
inline constexpr FloatKey money{"money"};                  // the player's money; only ever grows

// Shop and looks.
inline constexpr FloatKey ChooseToolNum{"ChooseToolNum"};  // battle tool chosen: 0 none, 1 fire, 2 barrier, 3 decoy
inline constexpr FloatKey violaBuy{"violaBuy"};            // 1 once the second girl was taken
inline constexpr FloatKey margoBuy{"margoBuy"};            // set to 1 at every skin-shop begin; nothing reads it
inline constexpr FloatKey GirlNum{"GirlNum"};              // girl the skin shop shows: 0 margo, 1 viola
inline constexpr FloatKey select{"select"};                // player figure: 0 boy, 1 girl
inline constexpr FloatKey clotheNum{"clotheNum"};          // hat worn: 0..6 for hat1..hat7
inline constexpr FloatKey debugNum{"debugNum"};            // read by the skin shop and ignored; never written

// Rescue missions.
inline constexpr StringKey LvlName{"LvlName"};             // scene of the mission to play next; "mission" first
inline constexpr FloatKey AssignMission{"AssignMission"};  // 1 once LvlName got its first value
inline constexpr FloatKey LvlNumber{"LvlNumber"};          // number of the last won mission level
inline constexpr FloatKey pyramidCheck{"pyramidCheck"};    // 1 while the player carries a thing
inline constexpr FloatKey BanditGrabbed{"BanditGrabbed"};  // 1 once a thing was delivered to the bandit
inline constexpr FloatKey canPersonRun{"canPersonRun"};    // 1 once a pirate was sent running; 0 lets pirates hear lures

// Skeleton house.
inline constexpr FloatKey tutorialnum{"tutorialnum"};      // 1 once the house tutorial reached its sun step
inline constexpr FloatKey checknum{"checknum"};            // last house checkpoint passed: 0 none, 1..5
inline constexpr FloatKey stopset{"stopset"};              // 1 after the player was caught: walkers stop
inline constexpr FloatKey stopset2{"stopset2"};            // 1 while the skeleton is stunned
inline constexpr FloatKey axenum1{"axenum1"};              // skeleton standstill counter, drops by 0.04 a physics step
inline constexpr FloatKey EnemySpeed{"EnemySpeed"};        // the skeleton's walking speed
inline constexpr FloatKey OldSpeed{"OldSpeed"};            // the skeleton's walking speed at its begin
inline constexpr FloatKey looknum{"looknum"};              // read each tick, never written: always 0
inline constexpr FloatKey run{"run"};                      // 1 while a frightened character flees; nothing reads it

// Exploration run.
inline constexpr FloatKey rl{"rl"};                        // room reached in this run: 0 start, 1..8
inline constexpr FloatKey hlevel{"hlevel"};                // farthest room ever reached, 0..8
inline constexpr IntKey brnum{"brnum"};                    // room variant 0 or 1 drawn at the run's begin; never read

// The player's settings (the settings panel; game/state/Settings.h reads them).
inline constexpr FloatKey soundOff{"soundOff"};            // 1 once the player turned the sound off
inline constexpr FloatKey vibrationOff{"vibrationOff"};    // 1 once the player turned vibration off
inline constexpr StringKey language{"language"};           // the language chosen: "" the device's, "en", "ru"

}  // namespace key
}  // namespace game
