#pragma once
// The wave director of a battle location: entering the location it resumes the stored wave,
// announces waves (placeholder count, "newlevel" banner), releases each wave's group of zombies,
// watches "ZombieAlive", and after the location's last wave hands over to the loading screen.
// One mechanism; each location's director is this plus its table (DirectorTable) and its
// group fields.
#include <cstddef>
#include <span>
#include <string_view>

#include "engine/anim/AnimController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "game/defence/DirectorTable.h"

namespace game {

class WaveDirector : public eng::Behaviour {
 public:
  // Fields every director has (the groups are the location's own, see DirectorOf).
  eng::Ref<eng::TextLabel> LevelText;
  eng::Ref<eng::TextLabel> LevelTextBlack;
  float ZombieAlive = 0;
  float wave = 0;
  eng::Ref<eng::AnimController> NewLevelAnim;
  // Only in the locations whose table names them.
  eng::Ref<eng::SceneObject> introduction;      // registered under the table's introField
  eng::Ref<eng::SceneObject> spawner;
  eng::Ref<eng::SceneObject> LoadScript;
  eng::Ref<eng::SceneObject> CampaignComplete;  // the grave night's panel after the last wave

  void begin() override;
  void tick() override;

  virtual const DirectorTable& table() const = 0;
  // The group field of this name, or null if the director has none.
  virtual eng::Ref<eng::SceneObject>* group(std::string_view field) = 0;

  // Runs one of the table's operations now.
  void run(const DirectorOp& op);
  // The operations registered by index (see registerDirector).
  template <std::size_t I>
  void runOperation() {
    run(table().operations[I]);
  }
  static constexpr std::size_t kMaxOperations = 12;

 private:
  void apply(const DirectorRow& row);
  bool hasOperation(const char* name) const;
  void handOver();
  void showLevel();
  // Set once the location has handed over (or shown the campaign-complete panel): the wave then
  // stored belongs to the next scene run, so this one announces nothing more.
  bool handedOver_ = false;
};

// A group field of a director class.
template <class D>
struct GroupSlot {
  const char* field;
  eng::Ref<eng::SceneObject> D::*member;
};

// The director class D: D::directorTable() and D::groups() (its group fields in declaration order).
template <class D>
class DirectorOf : public WaveDirector {
 public:
  const DirectorTable& table() const final { return D::directorTable(); }
  eng::Ref<eng::SceneObject>* group(std::string_view field) final {
    for (const GroupSlot<D>& g : D::groups())
      if (field == g.field) return &(static_cast<D&>(*this).*g.member);
    return nullptr;
  }
};

}  // namespace game
