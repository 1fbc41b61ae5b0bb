/*
 * Binds each mission behaviour class to the name it is registered under.
 */
#include "game/missions/Register.h"

#include "engine/content/Registry.h"
#include "game/missions/BanditGrabZone.h"
#include "game/missions/Blinker.h"
#include "game/missions/DefeatedPlayer.h"
#include "game/missions/EscapingBandit.h"
#include "game/missions/HandMarker.h"
#include "game/missions/LevelCaption.h"
#include "game/missions/MissionGround.h"
#include "game/missions/MissionPlayer.h"
#include "game/missions/PirateGuard.h"
#include "game/missions/Ship.h"
#include "game/missions/TownGuard.h"

namespace game {

// The strings are identifiers and differ from the class names, so renaming a class must leave its
// string alone. Odd spellings such as "killTheMainPlayerScrip" must stay exactly as they are;
// "MainPlayerScript" is also used by the guards when they look up the player.
void registerMissions(eng::Registry& r) {
  r.add<PirateGuard>("PirateRunning");
  r.add<TownGuard>("PersonScript");
  r.add<MissionGround>("GroundScript");
  r.add<Blinker>("checkback");
  r.add<HandMarker>("handScript");
  r.add<EscapingBandit>("BanditScript");
  r.add<BanditGrabZone>("BanditCylinderScript");
  r.add<Ship>("burstAShip");
  r.add<MissionPlayer>("MainPlayerScript");
  r.add<DefeatedPlayer>("killTheMainPlayerScrip");
  r.add<LevelCaption>("textLevelNumScript");
}

}  // namespace game
