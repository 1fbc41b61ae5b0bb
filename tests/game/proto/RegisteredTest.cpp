// Scenes set these fields and delayed calls and buttons reach these operations by name; every
// field says what it means (the hint --describe prints).
#include <gtest/gtest.h>

#include "engine/content/Registry.h"
#include "game/GameSetup.h"
#include "support/Registered.h"

namespace {

using test::Registered;

// Each row gives a class name, its field names and its operation names, spelled exactly as scenes
// and delayed calls write them, odd capitals included. Renaming a member in the registration
// therefore means changing its row here and the scenes that use it. Keep the fields in the order
// they are registered in.
const Registered kProto[] = {
    {"BulletBehavior",
     {"bullet", "shootForce", "upwardForce", "timeBetweenShooting", "spread", "reloadTime", "TimeBetweenShots",
      "magazineSize", "bulletPerTap", "allowButtonHold", "fpsCam", "attackPoint", "CamObj", "muzzleFlash",
      "ammunitionDisplay", "InstructionImage", "allowInvoke", "useMouse"},
     {"MyInput", "Shoot", "ResetShot", "Reload", "ReloadFinished"}},
    {"arrowHand", {"bulletObj"}, {}},
    {"CameraFollow",
     {"distancez", "heighty", "xdist", "smoothness", "xMove", "yMove", "zMove", "RotCopyX", "RotCopyY", "RotCopyZ",
      "Xrot", "Yrot", "Zrot", "camTarget"},
     {}},
    {"lookatscript", {"target"}, {}},
    {"followme", {}, {}},
    {"SetDestin", {"Subject", "Aim"}, {}},
    {"LightFlicker", {"minIntensity", "maxIntensity", "light"}, {}},
    {"ageRoller", {}, {"vivod"}},
    {"draganddrop", {"handIcon", "iconSize", "velocity", "maxObjectMass", "maxDistance"}, {}},
    {"LineMark", {"obs", "run"}, {}},
    {"DrawOutlineMilkTest", {"drawOutlineShader", "targetMat", "cameraDrawOutline", "far", "color", "width"}, {}},
    {"playground", {"corners", "tabs", "tabColor", "chosenTabColor", "first"}, {"Show"}},
    {"pointerAim", {"yawRange", "pitchRange", "smoothness"}, {}},
    {"rangeTarget", {"anim", "sound", "scoreText", "points", "downFor"}, {"standUp"}},
    {"lifetime", {"seconds"}, {"end"}},
    {"spawnEvery", {"original", "every", "firstAfter"}, {"spawn"}},
    {"trackRunner", {"points", "speed", "stopWhileDrawing", "anim"}, {}},
    {"ageBoard", {"roller", "text", "caption"}, {}},
};

// Fills a registry of its own through the game's registration function, so no scene or world has
// to be loaded.
TEST(Prototypes, AreRegisteredWithTheirFieldsInOrderAndTheirOperations) {
  eng::Registry r;
  game::registerGame(r);
  test::expectRegistered(r, kProto);
}

// The table supplies only the class names here; the fields come from the registry itself, so a
// newly registered field is checked even before its row lists it. A class without a row is not
// visited, so a new class needs one to be covered, and each class named in a row must be
// registered, because the lookup's result is used directly.
TEST(Prototypes, EveryFieldCarriesAHint) {
  eng::Registry r;
  game::registerGame(r);
  for (const Registered& row : kProto)
    for (const eng::FieldInfo& f : r.find(row.cls)->fields) EXPECT_FALSE(f.hint.empty()) << row.cls << "." << f.name;
}

}  // namespace
