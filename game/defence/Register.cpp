/*
 * Enters the battle's behaviours in the engine's registry, each under a class name with its fields
 * and operations. Directors and zombies are driven by data: one C++ class is added once per table
 * or kind, and the row passed with the name tells the entries apart. The tower, the joystick
 * walker and the striking part are added singly. Operation names matter beyond this code, since
 * directors are also called by them, as Introduction does with its start operations.
 */
#include "game/defence/Register.h"

#include <string>

#include "engine/content/Registry.h"
#include "game/defence/Directors.h"
#include "game/defence/HitScript.h"
#include "game/defence/JoyWalker.h"
#include "game/defence/TowerScript.h"
#include "game/defence/Zombie.h"

namespace game {
namespace {

// A director under its table's class name: its fields in their order (labels, groups, counters,
// banner, the introduction panel and the spawner where it has them, the loader) and every
// operation of its table, each a closure over its row.
void registerDirector(eng::Registry& r, const DirectorTable& t) {
  // The table goes in with the class name, and the director's operations later read their rows
  // back through table().
  auto b = r.add<WaveDirector>(t.className, t);
  b.field("LevelText", &WaveDirector::LevelText).field("LevelTextBlack", &WaveDirector::LevelTextBlack);
  // Groups differ from table to table, so they have no members of their own: each is an entry of
  // `groups` under its field name. The closure holds its own string copy of the name and returns a
  // reference, so what is set through the field lands in that entry. A Release operation's `group`
  // must use the same name.
  for (const char* g : t.groups)
    b.field(g, [name = std::string(g)](WaveDirector& d) -> auto& { return d.groups[name]; });
  b.field("ZombieAlive", &WaveDirector::ZombieAlive)
      .field("wave", &WaveDirector::wave)
      .field("NewLevelAnim", &WaveDirector::NewLevelAnim);
  // The panel's field name comes from the table, but the value is kept in the one `introduction`
  // member whatever the name. Tables without a panel, spawner or campaign-complete panel get no
  // such field.
  if (t.introField) b.field(t.introField, &WaveDirector::introduction);
  if (t.hasSpawner) b.field("spawner", &WaveDirector::spawner);
  b.field("LoadScript", &WaveDirector::LoadScript);
  if (t.hasCampaignComplete) b.field("CampaignComplete", &WaveDirector::CampaignComplete);
  // The closure keeps the row's index and looks the row up in the table of the director it is
  // called on. For a table's third operation i is 2, and calling it by name runs operations[2].
  for (std::size_t i = 0; i < t.operations.size(); ++i)
    b.op(t.operations[i].name, [i](WaveDirector& d) { d.run(d.table().operations[i]); });
}

// The zombie under each of its kinds' names, with the same fields and operations.
void registerZombie(eng::Registry& r, const ZombieKind& kind) {
  // A field or operation added to this chain appears under every kind's name at once; only the
  // kind passed here differs.
  r.add<Zombie>(kind.className, kind)
      .field("health", &Zombie::health)
      .field("blood", &Zombie::blood)
      .field("Enemy", &Zombie::Enemy)
      .field("anim", &Zombie::anim)
      .field("player", &Zombie::player)
      .field("speed", &Zombie::speed)
      .field("newForm", &Zombie::newForm)
      .field("SizeMultiplicate", &Zombie::SizeMultiplicate)
      .field("fire", &Zombie::fire)
      .field("ZombiePar", &Zombie::ZombiePar)
      .field("startMoveIn", &Zombie::startMoveIn)
      .hint("seconds from the group's release to walking")
      .field("DieFromFire", &Zombie::DieFromFire)
      .op("letsGo1", &Zombie::letsGo1)
      .op("deletezombie", &Zombie::deletezombie)
      .op("ZombieDie", &Zombie::ZombieDie)
      .op("walk", &Zombie::walk);
}

}  // namespace

// Both loops cover whatever directorTables and zombieKinds return, so a new row there is
// registered without a change here.
void registerDefence(eng::Registry& r) {
  for (const DirectorTable* t : directorTables()) registerDirector(r, *t);
  for (const ZombieKind& k : zombieKinds()) registerZombie(r, k);

  r.add<TowerScript>("TowerScript")
      .field("newhealth", &TowerScript::newhealth)
      .field("tower", &TowerScript::tower)
      .field("bar", &TowerScript::bar)
      .field("EndCont", &TowerScript::EndCont)
      .op("HealthMinus", &TowerScript::HealthMinus)
      .op("massBack", &TowerScript::massBack);

  // It has no operations, because it works entirely from its begin, its ticks and the zone
  // contacts.
  r.add<JoyWalker>("JoyWalker")
      .field("stick", &JoyWalker::stick)
      .hint("the touch stick that steers the hero")
      .field("agent", &JoyWalker::agent)
      .hint("the hero's agent on the navigation mesh")
      .field("view", &JoyWalker::view)
      .hint("the camera that follows the hero")
      .field("viewOffset", &JoyWalker::viewOffset)
      .hint("where the camera stands from the hero")
      .field("speed", &JoyWalker::speed)
      .hint("metres a second at a full push of the stick")
      .field("strikeEvery", &JoyWalker::strikeEvery)
      .hint("seconds between two blows")
      .field("boyAnim", &JoyWalker::boyAnim)
      .hint("the boy's animator: bool \"walk\", trigger \"strike\"")
      .field("girlAnim", &JoyWalker::girlAnim)
      .hint("the girl's animator, the same")
      .field("strikePart", &JoyWalker::strikePart)
      .hint("particles played at each blow (optional)");

  // hitScript::rest schedules "oncePerTime1" by this string, so the two must stay equal for the
  // part to become ready again after a blow.
  r.add<hitScript>("hitScript")
      .field("woodexpl", &hitScript::woodexpl)
      .field("minus", &hitScript::minus)
      .op("oncePerTime1", &hitScript::oncePerTime1);
}

}  // namespace game
