// The house's scenes set these fields, and its buttons, delayed calls and animation events call
// these operations, by name: the names and the order of the fields are the behaviours' interface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "game/GameSetup.h"
#include "support/Registered.h"

namespace {

using test::Registered;

// Registers the whole game into an empty registry and compares the house's behaviours with a table
// of what they must expose. A row gives the class name, the fields in order and the operations,
// and the shared helper expectRegistered does the comparing. Scenes and callers use these names as
// plain strings, so the compiler can't notice a rename or a changed order, while this test can.
TEST(House, BehavioursAreRegisteredWithTheirFieldsInOrderAndTheirOperations) {
  eng::Registry r;
  game::registerGame(r);
  // An empty list states that a behaviour has no fields or no operations: doorOpening has neither.
  // Case matters, since mumystay has both player and Player as separate fields. The same names are
  // the JSON keys in test scenes; HouseFixture.h, for example, sets skelanim, blade and speedpoof
  // on skeletonscript and leaves out axenum, which is listed here all the same.
  const Registered table[] = {
      {"EnemyBehavior", {"Enemy", "anim", "player", "pp", "speed"}, {}},
      {"skeletonscript", {"skelanim", "blade", "axenum", "speedpoof"}, {"speedBack", "Poof", "axe"}},
      {"hesee",
       {"anim", "gameplayer", "skeletonanim", "EndCont", "smoke", "stars", "blood", "blade", "footsteps", "fall",
        "progressBar", "WinCont", "confetti", "dY", "adY", "dY2", "adY2", "nextLevel"},
       {"wake", "go"}},
      {"skeletonspawn", {"skeleton"}, {}},
      {"skelon", {"skel"}, {}},
      {"PlayerBehavior",
       {"Enemy", "anim", "player", "gain", "pp", "walkPointRange", "walkPoint", "agent", "whatIsGround", "speed", "sn",
        "wp1", "wp2", "targetIndicator", "target", "playerspeed", "graffiti", "footsteps"},
       {"Draw", "Go", "Patroling"}},
      {"graffiti", {"Bar", "gold"}, {}},
      {"monyeText", {"moneyText"}, {}},
      {"lightcontroller", {"dirlight", "butstop", "skelanim"}, {"LightOn", "Off", "shield", "soff", "skelawake"}},
      {"LightToOff", {"dirlight"}, {"Off"}},
      {"electricityHurt", {"skelanim", "elwater"}, {"skelawake", "electricity"}},
      {"whenyoumoveobject", {"mobject", "action"}, {}},
      {"waterpluselectro", {"mobject", "action", "water", "speed"}, {}},
      {"firetrap", {"firechecker"}, {"fireOn", "fireOff"}},
      {"shootfire", {"fireex"}, {"fire"}},
      {"runaway", {"anim", "scream"}, {"backtook"}},
      {"doorOpening", {}, {}},
      {"playerSpawn", {"player", "Skelet"}, {"SkeletOn"}},
      {"checkerappear",
       {"Level", "checker1", "checker2", "checker3", "checker4", "checker5", "room1", "room2", "room3"},
       {}},
      {"progressBar", {"Bar", "num", "dist", "dist0", "star"}, {}},
      {"minimapcamera", {"player"}, {}},
      {"LevelParticalAchieve", {"player"}, {}},
      {"courseComplete", {"skeleton"}, {}},
      {"TutorialScript",
       {"greetext", "ittext", "lettext", "startt", "basicss", "player", "enemy", "minimap", "sun", "oobject",
        "abitplayer", "abitindic", "abitenemy", "abitobject", "abitminimap", "abitsun", "indic", "next1", "next2",
        "next3", "next4", "next5", "next6"},
       {"greet", "itis", "letme", "startend", "playertutor", "indictutor", "enemytutor", "practice", "interf",
        "interfsun"}},
      {"ObjectThrowing",
       {"player", "playerCam", "throwForce", "dmg", "GrabButton", "handskull", "origskull", "PutButton"},
       {"TO", "put"}},
      {"skullchecker", {"blackpic", "okpic", "fire", "drop", "skull", "grab", "handskull", "skeletexploder"}, {}},
      {"skeletexploder", {"ghost"}, {}},
      {"mumystay",
       {"player", "click", "mumymul", "mumyreal", "Player", "Cam", "ControlPlayer", "ControlCam", "burst"},
       {"clickk"}},
      {"gungrab", {"player", "Camera", "num"}, {"grab"}},
  };
  // When a behaviour's field or operation is renamed, its row here and the scenes that use the old
  // name have to change together with it.
  test::expectRegistered(r, table);
}

}  // namespace
