/*
 * Ties string names to the fields and methods of four behaviour types, so that they can be reached
 * by name. Each add opens one type, and the calls chained to it describe that type's members.
 */
#include "game/throwing/Register.h"

#include <string>

#include "engine/content/Registry.h"
#include "game/throwing/BurstDestroy.h"
#include "game/throwing/Bursting.h"
#include "game/throwing/ObjectScript.h"
#include "game/throwing/Spawner.h"

namespace game {

void registerThrowing(eng::Registry& r) {
  auto supply = r.add<spawner>("spawner");
  supply.field("hanger", &spawner::hanger)
      .hint("the template drawn last, 0-31")
      .field("timeBetween", &spawner::timeBetween)
      .hint("seconds between two copies, and before the first");
  // Gives each array slot a name of its own: i = 0 becomes "hanger0" and i = 31 "hanger31", apart
  // from the plain "hanger", the index drawn last.
  for (std::size_t i = 0; i < kThrowableTemplates; ++i)
    supply.element("hanger" + std::to_string(i), &spawner::hangers, i);
  // The spawner passes this same string to callLater, so a rename has to cover both places.
  supply.op("spawnObj", &spawner::spawnObj);

  r.add<objectscript>("objectscript")
      .field("burst", &objectscript::burst)
      .field("cube", &objectscript::cube)
      .field("what", &objectscript::what)
      .op("Burst", &objectscript::Burst)
      .op("BurstRed", &objectscript::BurstRed)
      .op("BurstMid", &objectscript::BurstMid)
      .op("GBurst", &objectscript::GBurst)
      .op("BursTest", &objectscript::BursTest)
      .op("disap", &objectscript::disap);

  r.add<bursting>("bursting")
      .field("ObjectForBurst", &bursting::ObjectForBurst)
      .field("RubbishfromTheObject", &bursting::RubbishfromTheObject)
      .field("timeUntilBurst", &bursting::timeUntilBurst)
      .field("plus", &bursting::plus)
      .field("explosion", &bursting::explosion)
      .op("burst", &bursting::burst)
      .op("delete", &bursting::deleteSelf);

  r.add<burstdestroy>("burstdestroy")
      .field("tim", &burstdestroy::tim)
      .op("del", &burstdestroy::del)
      .op("delete", &burstdestroy::deleteSelf);
}

}  // namespace game
