/*
 * Adds the defence behaviours to the registry under class-name strings, several of which differ
 * from the C++ type: Castle is found as "TowerScript", the name StrikingPart looks it up by.
 * WaveDirector, Zombie and Introduction are added once per row of their tables, with that row as
 * configuration, so a further row there needs no change here.
 */
#include "game/defence/Register.h"

#include "engine/content/Registry.h"
#include "game/defence/BarrierAttacker.h"
#include "game/defence/Castle.h"
#include "game/defence/Decoy.h"
#include "game/defence/DirectorTable.h"
#include "game/defence/Introduction.h"
#include "game/defence/IntroductionKind.h"
#include "game/defence/JoyWalker.h"
#include "game/defence/StickHint.h"
#include "game/defence/StrikingPart.h"
#include "game/defence/ThrowCoach.h"
#include "game/defence/WaveBoundObject.h"
#include "game/defence/WaveDirector.h"
#include "game/defence/Zombie.h"
#include "game/defence/ZombieKind.h"

namespace game {

void registerDefence(eng::Registry& r) {
  for (const DirectorTable* t : directorTables()) r.add<WaveDirector>(t->className, *t);
  for (const ZombieKind& k : zombieKinds()) r.add<Zombie>(k.className, k);
  r.add<Castle>("TowerScript");
  r.add<JoyWalker>("JoyWalker");
  r.add<ThrowCoach>("ThrowCoach");
  r.add<StickHint>("StickHint");
  r.add<StrikingPart>("hitScript");
  for (const IntroductionKind& k : introductionKinds()) r.add<Introduction>(k.className, k);
  r.add<BarrierAttacker>("ZombieHsee");
  r.add<Decoy>("whitemanscript");
  r.add<WaveBoundObject>("DestroyWithNewWave");
}

}  // namespace game
