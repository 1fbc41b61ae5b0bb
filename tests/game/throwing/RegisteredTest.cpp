// Scenes set these fields, and buttons, delayed calls and animation events call these operations,
// by name: the names and the order of the fields are the behaviours' interface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "game/GameSetup.h"
#include "support/Registered.h"

namespace {

using test::Registered;

TEST(GrabAndAim, AreRegisteredWithTheirFieldsInOrderAndTheirOperations) {
  // The registry starts empty and is filled by the game's own setup call, so a behaviour left out
  // of that call is missed here too.
  eng::Registry r;
  game::registerGame(r);
  // GrabUP, earthLevels and test all begin with these four fields, in this order, before their
  // own.
  const std::vector<std::string> controller = {"tags", "_camera", "mode", "step"};
  // Works on a copy, so the shared list stays as it is for the next row: with({"height"}) gives
  // tags, _camera, mode, step, height.
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> all = controller;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  // Each row holds the class name, its fields in order and its operations; an empty list means it
  // has none. The spelling is part of the interface, so heaihgtForAim has to stay as it is, and
  // DisAp and Disap are two separate operations. Renaming one in the code means changing this
  // table and whatever refers to it by name.
  const Registered table[] = {
      {"GrabUP", with({"height", "heaihgtForAim", "player", "boyAnim", "girlAnim", "handTraj", "handPart"}), {}},
      {"earthLevels", with({"height"}), {}},
      {"test", controller, {}},
      {"thingScript", {}, {}},
      {"TargetAppear",
       {"Cross", "Sphere", "isItGrabbed", "groundParticle"},
       {"Appear", "DisAp", "Disap", "ItIsGrabbedNow", "GroundPartSystem", "CheckIsGrabbed", "DeleteObject"}},
      {"lineBetweenObjects", {"cube"}, {"DrawTrajectory", "ResetLine"}},
      {"TrajectoryRenderer", {}, {}},
      {"checkZombieOnCross", {"cam"}, {"changeNumberTo1", "changeNumberTo0"}},
      {"Outline",
       {"outlineMode", "outlineColor", "outlineChangedColor", "outlineWidth", "precomputeOutline", "bakeKeys",
        "bakeValues", "grabnum", "changedgrabnum"},
       {"changewidth", "backwidth", "UpdateMaterialProperties", "OutUpdateMaterialProperties",
        "TeacherOutUpdateMaterialProperties"}},
      {"moneyTextScript", {"MainText", "BackText", "MoneyPart"}, {}},
      {"EnemyPointer", {"_playerTransform", "_camera", "_pointerIconTransform", "_icon"}, {}},
      {"camStartScript", {}, {}},
      {"TutorialScript1", {"Barrel", "hand", "Enemy", "EnemyIcon", "aim"}, {}},
      {"powerBar", {"handcam", "handcanv", "joycam", "joycanv", "handbutton", "Bar", "player1", "player2"}, {}},
      {"weaponscript", {"burstbut", "burst", "burstwave", "weapon"}, {"BurstTrue", "BurstFalse", "Timer", "Burst", "wave"}},
      {"randomBangScript", {"Bangs"}, {}},
  };
  test::expectRegistered(r, table);
}

}  // namespace
