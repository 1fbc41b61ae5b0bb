#include "game/defence/Register.h"

#include <stdexcept>
#include <utility>

#include "engine/content/Registry.h"
#include "game/defence/Directors.h"
#include "game/defence/HitScript.h"
#include "game/defence/TowerScript.h"
#include "game/defence/Zombie.h"

namespace game {
namespace {

template <class D, class M>
M D::*as(M WaveDirector::*member) {
  return static_cast<M D::*>(member);
}

template <class D, std::size_t... I>
void addOperations(eng::ClassBuilder<D>& b, const std::vector<DirectorOp>& ops, std::index_sequence<I...>) {
  ((I < ops.size() ? void(b.op(ops[I].name, static_cast<void (D::*)()>(&WaveDirector::runOperation<I>))) : void()),
   ...);
}

// A director class with its fields in their order (labels, groups, counters, banner, the
// introduction panel and the spawner where it has them, the loader) and every operation of its
// table.
template <class D>
void registerDirector(eng::Registry& r) {
  const DirectorTable& t = D::directorTable();
  if (t.operations.size() > WaveDirector::kMaxOperations)
    throw std::logic_error(std::string(t.className) + " has more operations than a director can register");
  auto b = r.add<D>(t.className);
  b.field("LevelText", as<D>(&WaveDirector::LevelText)).field("LevelTextBlack", as<D>(&WaveDirector::LevelTextBlack));
  for (const GroupSlot<D>& g : D::groups()) b.field(g.field, g.member);
  b.field("ZombieAlive", as<D>(&WaveDirector::ZombieAlive))
      .field("wave", as<D>(&WaveDirector::wave))
      .field("NewLevelAnim", as<D>(&WaveDirector::NewLevelAnim));
  if (t.introField) b.field(t.introField, as<D>(&WaveDirector::introduction));
  if (t.hasSpawner) b.field("spawner", as<D>(&WaveDirector::spawner));
  b.field("LoadScript", as<D>(&WaveDirector::LoadScript));
  if (t.hasCampaignComplete) b.field("CampaignComplete", as<D>(&WaveDirector::CampaignComplete));
  addOperations(b, t.operations, std::make_index_sequence<WaveDirector::kMaxOperations>{});
}

// A zombie class: the fields and operations both kinds share, in their order.
template <class Z>
void registerZombie(eng::Registry& r, const char* name) {
  r.add<Z>(name)
      .field("health", static_cast<float Z::*>(&Zombie::health))
      .field("blood", static_cast<eng::Ref<eng::SceneObject> Z::*>(&Zombie::blood))
      .field("Enemy", static_cast<eng::Ref<eng::NavAgent> Z::*>(&Zombie::Enemy))
      .field("anim", static_cast<eng::Ref<eng::AnimController> Z::*>(&Zombie::anim))
      .field("player", static_cast<eng::Ref<eng::Placement> Z::*>(&Zombie::player))
      .field("speed", static_cast<float Z::*>(&Zombie::speed))
      .field("newForm", static_cast<eng::Vec3 Z::*>(&Zombie::newForm))
      .field("SizeMultiplicate", static_cast<float Z::*>(&Zombie::SizeMultiplicate))
      .field("fire", static_cast<eng::Ref<eng::ParticleEffect> Z::*>(&Zombie::fire))
      .field("ZombiePar", static_cast<eng::Ref<eng::SceneObject> Z::*>(&Zombie::ZombiePar))
      .field("startMoveIn", static_cast<float Z::*>(&Zombie::startMoveIn))
      .field("DieFromFire", static_cast<float Z::*>(&Zombie::DieFromFire))
      .op("letsGo1", static_cast<void (Z::*)()>(&Zombie::letsGo1))
      .op("deletezombie", static_cast<void (Z::*)()>(&Zombie::deletezombie))
      .op("ZombieDie", static_cast<void (Z::*)()>(&Zombie::ZombieDie))
      .op("walk", static_cast<void (Z::*)()>(&Zombie::walk));
}

}  // namespace

void registerDefence(eng::Registry& r) {
  registerDirector<waveScript>(r);
  registerDirector<NightwaveScript>(r);
  registerDirector<cityDayScript>(r);
  registerDirector<cityNightScript>(r);
  registerDirector<GraveDayScript>(r);
  registerDirector<GarveNightScript>(r);

  registerZombie<ZombieScript>(r, "ZombieScript");
  registerZombie<ZombieArrowScript>(r, "ZombieArrowScript");

  r.add<TowerScript>("TowerScript")
      .field("newhealth", &TowerScript::newhealth)
      .field("tower", &TowerScript::tower)
      .field("bar", &TowerScript::bar)
      .field("EndCont", &TowerScript::EndCont)
      .op("HealthMinus", &TowerScript::HealthMinus)
      .op("massBack", &TowerScript::massBack);

  r.add<hitScript>("hitScript")
      .field("woodexpl", &hitScript::woodexpl)
      .field("minus", &hitScript::minus)
      .op("oncePerTime1", &hitScript::oncePerTime1);
}

}  // namespace game
