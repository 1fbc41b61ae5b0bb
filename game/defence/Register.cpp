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

// A member of a shared base as a member of the registered class D (fields and operations).
template <class D, class Base, class M>
M D::*as(M Base::*member) {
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
      .field("health", as<Z>(&Zombie::health))
      .field("blood", as<Z>(&Zombie::blood))
      .field("Enemy", as<Z>(&Zombie::Enemy))
      .field("anim", as<Z>(&Zombie::anim))
      .field("player", as<Z>(&Zombie::player))
      .field("speed", as<Z>(&Zombie::speed))
      .field("newForm", as<Z>(&Zombie::newForm))
      .field("SizeMultiplicate", as<Z>(&Zombie::SizeMultiplicate))
      .field("fire", as<Z>(&Zombie::fire))
      .field("ZombiePar", as<Z>(&Zombie::ZombiePar))
      .field("startMoveIn", as<Z>(&Zombie::startMoveIn))
      .field("DieFromFire", as<Z>(&Zombie::DieFromFire))
      .op("letsGo1", as<Z>(&Zombie::letsGo1))
      .op("deletezombie", as<Z>(&Zombie::deletezombie))
      .op("ZombieDie", as<Z>(&Zombie::ZombieDie))
      .op("walk", as<Z>(&Zombie::walk));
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
