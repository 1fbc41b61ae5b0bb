/*
 * Gives the registry string names for the prototype classes and for the members and methods to be
 * reached by name. A chain starts at add; field ties a string to a member, hint describes the
 * field just before it, and op names a method. registerProto runs five groups in turn on the same
 * registry. Only pointers to members are passed, so no behaviour has to exist yet and none of its
 * values is read here.
 */
#include "game/proto/Register.h"

#include "engine/content/Registry.h"
#include "engine/render/MaterialField.h"
#include "engine/render/ShaderField.h"
#include "engine/ui/PictureField.h"
#include "game/proto/AgeRoller.h"
#include "game/proto/ArrowHand.h"
#include "game/proto/BulletBehavior.h"
#include "game/proto/DragAndDrop.h"
#include "game/proto/Followers.h"
#include "game/proto/LightFlicker.h"
#include "game/proto/LineMark.h"
#include "game/proto/OutlineEffect.h"
#include "game/proto/Playground.h"
#include "game/proto/PointerAim.h"
#include "game/proto/RangeTarget.h"
#include "game/proto/Spawning.h"
#include "game/proto/TrackRunner.h"

namespace game {
namespace {

void registerGun(eng::Registry& r) {
  // Two names are easy to swap: timeBetweenShooting is the wait after a pull, TimeBetweenShots the
  // gap between bullets inside one. With bulletPerTap 3 and TimeBetweenShots 0.1, the third bullet
  // follows the first by 0.2 seconds, and a magazineSize of 30 holds 10 such pulls.
  r.add<BulletBehavior>("BulletBehavior")
      .field("bullet", &BulletBehavior::bullet)
      .hint("bullet template; it carries a PhysicsBody")
      .field("shootForce", &BulletBehavior::shootForce)
      .hint("impulse given to each bullet along its direction")
      .field("upwardForce", &BulletBehavior::upwardForce)
      .hint("kept for the scene; the gun does not read it")
      .field("timeBetweenShooting", &BulletBehavior::timeBetweenShooting)
      .hint("seconds after a trigger pull before the gun is ready again")
      .field("spread", &BulletBehavior::spread)
      .hint("largest random offset added to the aim direction on world X and on world Y")
      .field("reloadTime", &BulletBehavior::reloadTime)
      .hint("seconds a reload takes")
      .field("TimeBetweenShots", &BulletBehavior::TimeBetweenShots)
      .hint("seconds between the bullets of one pull")
      .field("magazineSize", &BulletBehavior::magazineSize)
      .hint("bullets in a full magazine")
      .field("bulletPerTap", &BulletBehavior::bulletPerTap)
      .hint("bullets fired by one pull")
      .field("allowButtonHold", &BulletBehavior::allowButtonHold)
      .hint("true: holding the button keeps pulling; false: one pull per press")
      .field("fpsCam", &BulletBehavior::fpsCam)
      .hint("camera whose view centre is aimed at")
      .field("attackPoint", &BulletBehavior::attackPoint)
      .hint("muzzle: where bullets and the flash spawn")
      .field("CamObj", &BulletBehavior::CamObj)
      .hint("kept for the scene; the gun does not read it")
      .field("muzzleFlash", &BulletBehavior::muzzleFlash)
      .hint("flash template, may be unset")
      .field("ammunitionDisplay", &BulletBehavior::ammunitionDisplay)
      .hint("ammunition text (pulls left / pulls a magazine), may be unset")
      .field("InstructionImage", &BulletBehavior::InstructionImage)
      .hint("kept for the scene; the gun does not read it")
      .field("allowInvoke", &BulletBehavior::allowInvoke)
      .hint("the cooldown of the current pull has not been scheduled yet")
      .field("useMouse", &BulletBehavior::useMouse)
      .hint("every tick reads the left button and R (MyInput); off for a gun only something else fires")
      .op("MyInput", &BulletBehavior::MyInput)
      .op("Shoot", &BulletBehavior::Shoot)
      .op("ResetShot", &BulletBehavior::ResetShot)
      .op("Reload", &BulletBehavior::Reload)
      .op("ReloadFinished", &BulletBehavior::ReloadFinished);
  // bulletObj is the gun's object, not a bullet. A gun meant to fire only this way needs useMouse
  // off, or the left button fires it too. The hint repeats the string in kThrowLine, so the two
  // change together.
  r.add<arrowHand>("arrowHand")
      .field("bulletObj", &arrowHand::bulletObj)
      .hint("the object with the BulletBehavior that fires when \"throwLine\" enters this volume");
}

void registerFollowers(eng::Registry& r) {
  // Each axis is decided on its own. With RotCopyY false and Yrot 90 the camera stays at 90
  // degrees about Y while X and Z may still copy the target. Turning a move flag off does not
  // freeze that axis; it sends it to 0.
  r.add<CameraFollow>("CameraFollow")
      .field("distancez", &CameraFollow::distancez)
      .hint("offset added to the target's Z")
      .field("heighty", &CameraFollow::heighty)
      .hint("offset added to the target's Y")
      .field("xdist", &CameraFollow::xdist)
      .hint("offset added to the target's X")
      .field("smoothness", &CameraFollow::smoothness)
      .hint("smoothing time in seconds")
      .field("xMove", &CameraFollow::xMove)
      .hint("follow the target on X (else glide to X = 0)")
      .field("yMove", &CameraFollow::yMove)
      .hint("follow the target on Y (else glide to Y = 0)")
      .field("zMove", &CameraFollow::zMove)
      .hint("follow the target on Z (else glide to Z = 0)")
      .field("RotCopyX", &CameraFollow::RotCopyX)
      .hint("copy the target's angle about X")
      .field("RotCopyY", &CameraFollow::RotCopyY)
      .hint("copy the target's angle about Y")
      .field("RotCopyZ", &CameraFollow::RotCopyZ)
      .hint("copy the target's angle about Z")
      .field("Xrot", &CameraFollow::Xrot)
      .hint("fixed angle about X in degrees, used when RotCopyX is false")
      .field("Yrot", &CameraFollow::Yrot)
      .hint("fixed angle about Y in degrees, used when RotCopyY is false")
      .field("Zrot", &CameraFollow::Zrot)
      .hint("fixed angle about Z in degrees, used when RotCopyZ is false")
      .field("camTarget", &CameraFollow::camTarget)
      .hint("what the camera follows; unset leaves the camera alone");
  r.add<lookatscript>("lookatscript").field("target", &lookatscript::target).hint("what its forward axis points at");
  // Registered by name alone, with no settings or operations.
  r.add<followme>("followme");
  r.add<SetDestin>("SetDestin")
      .field("Subject", &SetDestin::Subject)
      .hint("the navigation agent sent on")
      .field("Aim", &SetDestin::Aim)
      .hint("where it is sent, every tick");
}

void registerSmallBehaviours(eng::Registry& r) {
  // Nothing here checks that minIntensity is the smaller bound, so whoever sets the two has to
  // keep them in order.
  r.add<LightFlicker>("LightFlicker")
      .field("minIntensity", &LightFlicker::minIntensity)
      .hint("lowest intensity drawn")
      .field("maxIntensity", &LightFlicker::maxIntensity)
      .hint("highest intensity drawn")
      .field("light", &LightFlicker::light)
      .hint("the light whose intensity flickers");
  // Rolling and showing are separate: ageRoller offers only its operation, and an ageBoard finds
  // it through the roller field.
  r.add<ageRoller>("ageRoller").op("vivod", &ageRoller::vivod);
  r.add<ageBoard>("ageBoard")
      .field("roller", &ageBoard::roller)
      .hint("the ageRoller whose age it shows")
      .field("text", &ageBoard::text)
      .hint("the label it writes")
      .field("caption", &ageBoard::caption)
      .hint("written before the age");
}

void registerMouse(eng::Registry& r) {
  // velocity does two jobs: 6 also gives the held object a drag of 2, so a stronger pull comes
  // with heavier damping. Both limits are strict, so with maxObjectMass 10 an object of mass 10
  // cannot be held.
  r.add<draganddrop>("draganddrop")
      .field("handIcon", &draganddrop::handIcon)
      .hint("icon drawn over the held object")
      .field("iconSize", &draganddrop::iconSize)
      .hint("icon width and height in screen pixels")
      .field("velocity", &draganddrop::velocity)
      .hint("strength of force and torque; also sets the held object's drag (a third of it)")
      .field("maxObjectMass", &draganddrop::maxObjectMass)
      .hint("only objects lighter than this can be held")
      .field("maxDistance", &draganddrop::maxDistance)
      .hint("only objects nearer than this (along the ray) can be held");
  // This chain does not check that obs carries a LinePath; whoever sets the field has to see to
  // it.
  r.add<LineMark>("LineMark")
      .field("obs", &LineMark::obs)
      .hint("line template carrying a LinePath")
      .field("run", &LineMark::run)
      .hint("the object traced");
  // The property names in the targetMat hint are those of kSceneTexProperty, kColorProperty and
  // kWidthProperty, so a change there belongs here too.
  r.add<DrawOutlineMilkTest>("DrawOutlineMilkTest")
      .field("drawOutlineShader", &DrawOutlineMilkTest::drawOutlineShader)
      .hint("replacement shader that draws the silhouettes")
      .field("targetMat", &DrawOutlineMilkTest::targetMat)
      .hint("material that composes scene (_SceneTex) and outlines (_Color, _Width)")
      .field("cameraDrawOutline", &DrawOutlineMilkTest::cameraDrawOutline)
      .hint("second camera that renders the silhouettes")
      .field("far", &DrawOutlineMilkTest::far)
      .hint("far clipping distance of the silhouette camera")
      .field("color", &DrawOutlineMilkTest::color)
      .hint("outline colour")
      .field("width", &DrawOutlineMilkTest::width)
      .hint("outline width in screen pixels");
}

void registerPlayground(eng::Registry& r) {
  // corners and tabs are matched by position, so an entry added, removed or moved in one needs the
  // same in the other. With the tabs ordered as in kCornerTabs, a first of 2 opens the corner of
  // DragTab.
  r.add<playground>("playground")
      .field("corners", &playground::corners)
      .hint("the corners, one shown at a time")
      .field("tabs", &playground::tabs)
      .hint("each corner's tab, in the same order")
      .field("tabColor", &playground::tabColor)
      .hint("colour of the other tabs")
      .field("chosenTabColor", &playground::chosenTabColor)
      .hint("colour of the shown corner's tab")
      .field("first", &playground::first)
      .hint("the corner shown when the playground opens (0 is the first)")
      .op("Show", &playground::Show);
  // Both ranges run from straight ahead to one edge, so a yawRange of 18 sweeps 36 degrees from
  // the left edge to the right.
  r.add<pointerAim>("pointerAim")
      .field("yawRange", &pointerAim::yawRange)
      .hint("degrees it turns to a side with the pointer at that edge")
      .field("pitchRange", &pointerAim::pitchRange)
      .hint("degrees it turns up or down with the pointer at the top or bottom")
      .field("smoothness", &pointerAim::smoothness)
      .hint("seconds it takes to turn");
  // The op name is the string contactEnter passes to callLater, so the two spellings must stay
  // equal. points may differ between targets, since they share the tally: hits worth 1 and 3 bring
  // it to 4.
  r.add<rangeTarget>("rangeTarget")
      .field("anim", &rangeTarget::anim)
      .hint("animator that takes the trigger \"hit\"")
      .field("sound", &rangeTarget::sound)
      .hint("rings on a hit, may be unset")
      .field("scoreText", &rangeTarget::scoreText)
      .hint("label of the range's tally, may be unset")
      .field("points", &rangeTarget::points)
      .hint("what a hit adds to the tally")
      .field("downFor", &rangeTarget::downFor)
      .hint("seconds it stays down, taking no hits")
      .op("standUp", &rangeTarget::standUp);
  // begin reads seconds once and schedules "end" by this same string, so a later change of seconds
  // does not move the removal.
  r.add<lifetime>("lifetime").field("seconds", &lifetime::seconds).hint("seconds before it is removed").op("end", &lifetime::end);
  // firstAfter is read once, in begin, but every is read again after each copy. With 1 and 2,
  // copies come at about 1, 3 and 5 seconds.
  r.add<spawnEvery>("spawnEvery")
      .field("original", &spawnEvery::original)
      .hint("what it copies")
      .field("every", &spawnEvery::every)
      .hint("seconds between copies")
      .field("firstAfter", &spawnEvery::firstAfter)
      .hint("seconds before the first copy")
      .op("spawn", &spawnEvery::spawn);
  // An empty points list or a speed of 0 or less makes the runner stand still with "run" off. Its
  // first leg leads from where the object stands to points[0].
  r.add<trackRunner>("trackRunner")
      .field("points", &trackRunner::points)
      .hint("the loop it runs, world positions")
      .field("speed", &trackRunner::speed)
      .hint("metres a second")
      .field("stopWhileDrawing", &trackRunner::stopWhileDrawing)
      .hint("stand still while the left mouse button is held")
      .field("anim", &trackRunner::anim)
      .hint("animator whose bool \"run\" is on while it moves");
}

}  // namespace

// A new class goes into one of these groups. They share nothing but the registry and pass no
// results to each other.
void registerProto(eng::Registry& r) {
  registerGun(r);
  registerFollowers(r);
  registerSmallBehaviours(r);
  registerMouse(r);
  registerPlayground(r);
}

}  // namespace game
