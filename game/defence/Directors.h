#pragma once
// The six wave directors, one per battle location: the common WaveDirector with the location's
// wave groups (inactive in the scene, each holding exactly the zombies its operation counts)
// and its table (locations/<location>.cpp).
#include <span>

#include "game/defence/WaveDirector.h"

namespace game {

using GroupRef = eng::Ref<eng::SceneObject>;

// "FirstLocation", waves 1-7.
class waveScript final : public DirectorOf<waveScript> {
 public:
  GroupRef wave1, wave2, wave3, wave4, wave5, wave6, wave7;
  static const DirectorTable& directorTable();
  static std::span<const GroupSlot<waveScript>> groups();
};

// "SecondLocation", waves 8-11 (8 is the creep's), with groups of its own for 5-7.
class NightwaveScript final : public DirectorOf<NightwaveScript> {
 public:
  GroupRef wave8, wave9, wave10, wave11, wave5, wave6, wave7;
  static const DirectorTable& directorTable();
  static std::span<const GroupSlot<NightwaveScript>> groups();
};

// "cityDay", waves 12-15 (13 is the big zombie's).
class cityDayScript final : public DirectorOf<cityDayScript> {
 public:
  GroupRef wave12, wave13, wave14, wave15;
  static const DirectorTable& directorTable();
  static std::span<const GroupSlot<cityDayScript>> groups();
};

// "cityNight", waves 16-19.
class cityNightScript final : public DirectorOf<cityNightScript> {
 public:
  GroupRef wave16, wave17, wave18, wave19;
  static const DirectorTable& directorTable();
  static std::span<const GroupSlot<cityNightScript>> groups();
};

// "GraveDay", waves 20-23 (21 is the brain-pitcher's).
class GraveDayScript final : public DirectorOf<GraveDayScript> {
 public:
  GroupRef wave20, wave21, wave22, wave23;
  static const DirectorTable& directorTable();
  static std::span<const GroupSlot<GraveDayScript>> groups();
};

// "GraveNight", waves 24-27 (25 is the brain-pitcher's); the campaign ends here.
class GarveNightScript final : public DirectorOf<GarveNightScript> {
 public:
  GroupRef wave24, wave25, wave26, wave27;
  static const DirectorTable& directorTable();
  static std::span<const GroupSlot<GarveNightScript>> groups();
};

}  // namespace game
