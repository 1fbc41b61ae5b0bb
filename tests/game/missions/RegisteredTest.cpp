// Scenes set these fields, and delayed calls and buttons call these operations, by name: the
// names and the order of the fields of the guards, the ground, the bandit, the ship, the player's
// character and the label are the missions' interface. The scene-set fields only: the run-time
// state (a pirate's NormalSpeed, a person's isBanditWasSeen, the bandit's checknum, the ground's
// Target) is not data.
#include <gtest/gtest.h>

#include "engine/content/Registry.h"
#include "game/GameSetup.h"
#include "support/Registered.h"

namespace {

TEST(Missions, BehavioursAreRegisteredWithTheirFieldsInOrderAndTheirOperations) {
  eng::Registry r;
  game::registerGame(r);
  const test::Registered table[] = {
      {"PirateRunning",
       {"anim", "Pirate", "stay", "run", "CatchBandit", "target", "Arrr", "PirateTransform", "MainPlayer",
        "PersonFirstPosition", "pyramidCheck", "PirateWhite", "PersonBody", "LoadScript", "RunningSpeed", "bandit"},
       {"Run", "CheckTheSound", "KillMain"}},
      {"PersonScript",
       {"Enemy", "anim", "stay", "run", "targetPlace", "Pirate", "MainPlayer", "LvlName", "LoadScript"},
       {"Run", "Stay", "killTheMain"}},
      {"GroundScript", {"Pirate", "Persons"}, {"PirateGoToSound"}},
      {"checkback", {"back"}, {"off", "on"}},
      {"handScript", {}, {}},
      {"BanditScript",
       {"banditElasticBody", "WinPanel", "anim", "Bandit", "hand", "targetPoint", "WinCont", "AreaGreen", "EndPanel",
        "LvlName", "LvlNumber"},
       {"BanditRunning", "BanditEnding"}},
      {"BanditCylinderScript", {"thingInHands", "Bandit", "Person", "MoneyExplode"}, {}},
      {"burstAShip", {"bursting", "ship", "Chest", "EndCont"}, {"burst", "EndContOn"}},
      {"MainPlayerScript", {"PlayerBody", "EndPanel"}, {"EndOfTheGame"}},
      {"killTheMainPlayerScrip", {"EndCont"}, {"fall", "EndContOn"}},
      {"textLevelNumScript", {"TextBack", "TextMain"}, {}},
  };
  test::expectRegistered(r, table);
  EXPECT_EQ(r.find("PirateRunning")->operation("Run")->arg, eng::ArgType::Object);
  EXPECT_EQ(r.find("TargetAppear")->operation("CheckIsGrabbed")->arg, eng::ArgType::Object);
}

}  // namespace
