// Scenes set these fields, and delayed calls call these operations, by name: the names and the
// order of the fields of the supply, the bursts, the zombies, the castle, the introduction panels
// and the tools are their interface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "game/GameSetup.h"
#include "support/Registered.h"

namespace {

using test::Registered;

// Fills a fresh registry through registerGame and compares it with a table written out by hand, so
// renaming or reordering a registered field has to be repeated here on purpose.
TEST(Battle, BehavioursAreRegisteredWithTheirFieldsInOrderAndTheirOperations) {
  eng::Registry r;
  game::registerGame(r);
  // Two plain fields, then hanger0 to hanger31, 34 names in all; the numbered ones must follow in
  // rising order.
  std::vector<std::string> supply = {"hanger", "timeBetween"};
  for (int i = 0; i < 32; ++i) supply.push_back("hanger" + std::to_string(i));
  // ZombieScript and ZombieArrowScript share this one list and the operations below, so a field
  // added to just one of them needs a list of its own.
  const std::vector<std::string> zombieFields = {"health", "blood",   "Enemy",       "anim",
                                                 "player", "speed",   "newForm",     "SizeMultiplicate",
                                                 "fire",   "ZombiePar", "startMoveIn", "DieFromFire"};
  const std::vector<std::string> zombieOps = {"letsGo1", "deletezombie", "ZombieDie", "walk"};
  const std::vector<std::string> introduction = {"Cross", "fallings", "anim", "NightScript", "NumName"};
  // A row holds the registered class name, its fields in order and its operations; an empty last
  // list stands for a behaviour with no operations.
  const Registered table[] = {
      {"spawner", supply, {"spawnObj"}},
      {"objectscript", {"burst", "cube", "what"}, {"Burst", "BurstRed", "BurstMid", "GBurst", "BursTest", "disap"}},
      {"bursting",
       {"ObjectForBurst", "RubbishfromTheObject", "timeUntilBurst", "plus", "explosion"},
       {"burst", "delete"}},
      {"burstdestroy", {"tim"}, {"del", "delete"}},
      {"ZombieScript", zombieFields, zombieOps},
      {"ZombieArrowScript", zombieFields, zombieOps},
      {"TowerScript", {"newhealth", "tower", "bar", "EndCont"}, {"HealthMinus", "massBack"}},
      {"hitScript", {"woodexpl", "minus"}, {"oncePerTime1"}},
      {"ZpmbieInteraction", introduction, {"CrossAppear", "Close"}},
      {"BigZpmbieInteraction", introduction, {"CrossAppear", "Close"}},
      {"BrainPitcherZombieInteraction", introduction, {"CrossAppear", "Close"}},
      {"ZombieHsee", {"Enemy", "anim"}, {}},
      {"whitemanscript", {"point", "anim", "navMan"}, {}},
      {"DestroyWithNewWave", {"what"}, {}},
      {"thingButtonAppear", {"fireBut", "barrierBut", "whitemanBut", "toolsPanel"}, {}},
      {"ToolPlacer", {"tool", "armedMark", "dimmedColor"}, {"Choose"}},
  };
  test::expectRegistered(r, table);
  // The table holds only names, so the argument type is checked apart: HealthMinus takes a float,
  // the height to remove.
  EXPECT_EQ(r.find("TowerScript")->operation("HealthMinus")->arg, eng::ArgType::Float);
}

}  // namespace
