/*
 * Ties class names to behaviours, field names to members and operation names to methods, so that
 * they can be reached by name. One call to registerGrabAndAim enters them all in the registry it
 * is given. GrabController goes in once for each row of the variant table, with the row as its
 * configuration; the other behaviours go in once each. The strings are separate from the C++ names
 * beside them, so renaming a member does not by itself change the name it is registered under.
 */
#include "game/throwing/GrabRegister.h"

#include "engine/content/Registry.h"
#include "engine/render/MeshField.h"
#include "game/throwing/CamStart.h"
#include "game/throwing/CheckZombieOnCross.h"
#include "game/throwing/EnemyPointer.h"
#include "game/throwing/FollowOnScreen.h"
#include "game/throwing/GrabController.h"
#include "game/throwing/MoneyText.h"
#include "game/throwing/Outline.h"
#include "game/throwing/PowerBar.h"
#include "game/throwing/RandomBang.h"
#include "game/throwing/TargetAppear.h"
#include "game/throwing/ThingScript.h"
#include "game/throwing/Trajectory.h"
#include "game/throwing/Tutorial1.h"
#include "game/throwing/Weapon.h"

namespace game {

void registerGrabAndAim(eng::Registry& r) {
  // One controller under three names; only GrabUP, the battle's, has the aiming fields.
  for (const GrabVariant& v : grabVariants::all) {
    // The row passed here is what GrabController::variant() reads back through
    // config<GrabVariant>(), so the class name alone decides how an instance behaves.
    auto b = r.add<GrabController>(v.className, v);
    // The mode names stand in the order of ProjectMode's values, Project3D first; keep the two
    // lists in step.
    b.field("tags", &GrabController::tags)
        .field("_camera", &GrabController::_camera)
        .enumField("mode", &GrabController::mode, {"Project3D", "Project2D"})
        .field("step", &GrabController::step)
        .hint("height change per unit of \"Mouse ScrollWheel\"");
    // `test` lifts by a fixed 0.5, so it has no height of its own.
    if (v.grab != GrabVariant::Grab::Lift) b.field("height", &GrabController::height);
    // `test` and `earthLevels` stop here. The fields below serve the Full grab, carry and release
    // and the idle press, so a new row that uses one of those without Grab::Full would have no way
    // to get its references filled here.
    if (v.grab != GrabVariant::Grab::Full) continue;
    b.field("heaihgtForAim", &GrabController::heaihgtForAim)
        .field("player", &GrabController::player)
        .field("boyAnim", &GrabController::boyAnim)
        .field("girlAnim", &GrabController::girlAnim)
        .field("handTraj", &GrabController::handTraj)
        .field("handPart", &GrabController::handPart);
  }
  // Needs no fields for the grab: GrabController only asks whether an object has this behaviour,
  // which selects the lift height, the carrying depth and the write to "pyramidCheck".
  r.add<thingScript>("thingScript");

  // "DisAp" and "Disap" are two separate operations that differ only in the case of one letter.
  // GrabController's release calls DisAp.
  r.add<TargetAppear>("TargetAppear")
      .field("Cross", &TargetAppear::Cross)
      .field("Sphere", &TargetAppear::Sphere)
      .field("isItGrabbed", &TargetAppear::isItGrabbed)
      .field("groundParticle", &TargetAppear::groundParticle)
      .op("Appear", &TargetAppear::Appear)
      .op("DisAp", &TargetAppear::DisAp)
      .op("Disap", &TargetAppear::Disap)
      .op("ItIsGrabbedNow", &TargetAppear::ItIsGrabbedNow)
      .op("GroundPartSystem", &TargetAppear::GroundPartSystem)
      .op("CheckIsGrabbed", &TargetAppear::CheckIsGrabbed)
      .op("DeleteObject", &TargetAppear::DeleteObject);

  // GrabController also calls both operations directly: DrawTrajectory on each carried frame of a
  // Full carry, ResetLine at a Full release and during a press that holds nothing.
  r.add<lineBetweenObjects>("lineBetweenObjects")
      .field("cube", &lineBetweenObjects::cube)
      .op("DrawTrajectory", &lineBetweenObjects::DrawTrajectory)
      .op("ResetLine", &lineBetweenObjects::ResetLine);
  // ShowTrajectory takes two vectors, which no button or delayed call can pass: code calls it.
  r.add<TrajectoryRenderer>("TrajectoryRenderer");

  // checknumber, which a Full grab sets to 0, is changed by code while the game runs and is not
  // offered as a field.
  r.add<checkZombieOnCross>("checkZombieOnCross")
      .field("cam", &checkZombieOnCross::cam)
      .op("changeNumberTo1", &checkZombieOnCross::changeNumberTo1)
      .op("changeNumberTo0", &checkZombieOnCross::changeNumberTo0);

  // A Full grab looks for this behaviour, TargetAppear and checkZombieOnCross before it takes
  // hold, so an object meant for GrabUP needs all three beside its physics body.
  r.add<Outline>("Outline")
      .enumField("outlineMode", &Outline::outlineMode,
                 {"OutlineAll", "OutlineVisible", "OutlineHidden", "OutlineAndSilhouette", "SilhouetteOnly"})
      .field("outlineColor", &Outline::outlineColor)
      .field("outlineChangedColor", &Outline::outlineChangedColor)
      .field("outlineWidth", &Outline::outlineWidth)
      .field("precomputeOutline", &Outline::precomputeOutline)
      .field("bakeKeys", &Outline::bakeKeys)
      .field("bakeValues", &Outline::bakeValues)
      .field("grabnum", &Outline::grabnum)
      .field("changedgrabnum", &Outline::changedgrabnum)
      .op("changewidth", &Outline::changewidth)
      .op("backwidth", &Outline::backwidth)
      .op("UpdateMaterialProperties", &Outline::UpdateMaterialProperties)
      .op("OutUpdateMaterialProperties", &Outline::OutUpdateMaterialProperties)
      .op("TeacherOutUpdateMaterialProperties", &Outline::TeacherOutUpdateMaterialProperties);

  // tick uses these references without checking them, so a scene has to fill all three.
  r.add<moneyTextScript>("moneyTextScript")
      .field("MainText", &moneyTextScript::MainText)
      .field("BackText", &moneyTextScript::BackText)
      .field("MoneyPart", &moneyTextScript::MoneyPart);

  // The first three members are private. EnemyPointer names registerGrabAndAim as a friend so that
  // their addresses can be taken here; a change to this function's signature or namespace must be
  // made in that declaration too.
  r.add<EnemyPointer>("EnemyPointer")
      .field("_playerTransform", &EnemyPointer::_playerTransform)
      .field("_camera", &EnemyPointer::_camera)
      .field("_pointerIconTransform", &EnemyPointer::_pointerIconTransform)
      .field("_icon", &EnemyPointer::_icon);

  r.add<camStartScript>("camStartScript");

  r.add<TutorialScript1>("TutorialScript1")
      .field("Barrel", &TutorialScript1::Barrel)
      .field("hand", &TutorialScript1::hand)
      .field("Enemy", &TutorialScript1::Enemy)
      .field("EnemyIcon", &TutorialScript1::EnemyIcon)
      .field("aim", &TutorialScript1::aim);

  // The target may be left empty; lateTick then leaves the element where it is.
  r.add<FollowOnScreen>("FollowOnScreen")
      .field("target", &FollowOnScreen::target)
      .hint("the thing in the world whose screen point the element keeps to")
      .field("offset", &FollowOnScreen::offset)
      .hint("metres from the thing");

  // The fill level is not among the fields: GrabController drains it through
  // powerBar::Fill(runtime()).
  r.add<powerBar>("powerBar")
      .field("handcam", &powerBar::handcam)
      .field("handcanv", &powerBar::handcanv)
      .field("joycam", &powerBar::joycam)
      .field("joycanv", &powerBar::joycanv)
      .field("handbutton", &powerBar::handbutton)
      .field("Bar", &powerBar::Bar)
      .field("player1", &powerBar::player1)
      .field("player2", &powerBar::player2);

  r.add<weaponscript>("weaponscript")
      .field("burstbut", &weaponscript::burstbut)
      .field("burst", &weaponscript::burst)
      .field("burstwave", &weaponscript::burstwave)
      .field("weapon", &weaponscript::weapon)
      .op("BurstTrue", &weaponscript::BurstTrue)
      .op("BurstFalse", &weaponscript::BurstFalse)
      .op("Timer", &weaponscript::Timer)
      .op("Burst", &weaponscript::Burst)
      .op("wave", &weaponscript::wave);

  r.add<randomBangScript>("randomBangScript").field("Bangs", &randomBangScript::Bangs);
}

}  // namespace game
