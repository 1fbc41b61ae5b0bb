#pragma once
// WaveDirector: the wave director of a battle location. Entering the location it resumes the
// stored wave, announces waves (placeholder count, "newlevel" banner), releases each wave's group
// of zombies, watches "ZombieAlive", and after the location's last wave hands over to the loading
// screen. One class under six names, one per location ("waveScript", "NightwaveScript",
// "cityDayScript", "cityNightScript", "GraveDayScript", "GarveNightScript"); each name's
// configuration row is the location's table (DirectorTable.h), which also names its group fields,
// its introduction panel's field and its operations.
#include <map>
#include <string>

#include "engine/anim/AnimController.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "game/defence/DirectorTable.h"

namespace game {

class WaveDirector final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<WaveDirector>& c, const DirectorTable& location);

  eng::Ref<eng::TextLabel> LevelText;
  eng::Ref<eng::TextLabel> LevelTextBlack;
  float ZombieAlive = 0;
  float wave = 0;
  eng::Ref<eng::AnimController> NewLevelAnim;
  // The location's wave groups, each a field under its name (the table lists them).
  std::map<std::string, eng::Ref<eng::SceneObject>, std::less<>> groups;
  // Fields only in the locations whose table names them (LoadScript is in all): the
  // introduction panel under the table's introField, the spawner, the campaign-complete panel.
  eng::Ref<eng::SceneObject> introduction;
  eng::Ref<eng::SceneObject> spawner;
  eng::Ref<eng::SceneObject> LoadScript;
  eng::Ref<eng::SceneObject> CampaignComplete;

  void begin() override;
  void tick() override;

  const DirectorTable& table() const { return config<DirectorTable>(); }
  // Runs one of the table's operations now.
  void run(const DirectorOp& op);

 private:
  void apply(const DirectorRow& row);
  bool hasOperation(const char* name) const;
  void handOver();
  void showLevel();
  // Set once the location has handed over (or shown the campaign-complete panel): the wave then
  // stored belongs to the next scene run, so this one announces nothing more.
  bool handedOver_ = false;
};

}  // namespace game
