/*
 * Fires bullets from a muzzle towards whatever lies at the centre of the camera's view. MyInput
 * decides whether a pull counts and starts Shoot, which reschedules itself for the remaining
 * bullets of the pull. readyToShoot_ and reloading_ gate new pulls, and the delayed ResetShot and
 * ReloadFinished open those gates again.
 */
#include "game/proto/FirstPersonGun.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiSystem.h"
#include "game/proto/ProtoNames.h"

namespace game {

void FirstPersonGun::reflect(eng::ClassBuilder<FirstPersonGun>& c) {
  ENG_FIELD(c, bullet).hint("bullet template; it carries a PhysicsBody");
  ENG_FIELD(c, shootForce).hint("impulse given to each bullet along its direction");
  ENG_FIELD(c, upwardForce).hint("kept for the scene; the gun does not read it");
  ENG_FIELD(c, timeBetweenShooting).hint("seconds after a trigger pull before the gun is ready again");
  ENG_FIELD(c, spread).hint("largest random offset added to the aim direction on world X and on world Y");
  ENG_FIELD(c, reloadTime).hint("seconds a reload takes");
  ENG_FIELD(c, TimeBetweenShots).hint("seconds between the bullets of one pull");
  ENG_FIELD(c, magazineSize).hint("bullets in a full magazine");
  ENG_FIELD(c, bulletPerTap).hint("bullets fired by one pull");
  ENG_FIELD(c, allowButtonHold).hint("true: holding the button keeps pulling; false: one pull per press");
  ENG_FIELD(c, fpsCam).hint("camera whose view centre is aimed at");
  ENG_FIELD(c, attackPoint).hint("muzzle: where bullets and the flash spawn");
  ENG_FIELD(c, CamObj).hint("kept for the scene; the gun does not read it");
  ENG_FIELD(c, muzzleFlash).hint("flash template, may be unset");
  ENG_FIELD(c, ammunitionDisplay).hint("ammunition text (pulls left / pulls a magazine), may be unset");
  ENG_FIELD(c, InstructionImage).hint("kept for the scene; the gun does not read it");
  ENG_FIELD(c, allowInvoke).hint("the cooldown of the current pull has not been scheduled yet");
  ENG_FIELD(c, useMouse)
      .hint("every tick reads the left button and R (MyInput); off for a gun only something else fires");
  ENG_OP(c, MyInput);
  ENG_OP(c, Shoot);
  ENG_OP(c, ResetShot);
  ENG_OP(c, Reload);
  ENG_OP(c, ReloadFinished);
}

// Counts pulls, not bullets, rounding down: 29 left of 30 at 3 per pull reads "9/10". The check
// for 0 prevents a division by zero.
std::string FirstPersonGun::ammunitionText(int bulletsLeft, int magazineSize, int bulletsPerTap) {
  if (bulletsPerTap == 0) return "0/0";
  return std::to_string(bulletsLeft / bulletsPerTap) + "/" + std::to_string(magazineSize / bulletsPerTap);
}

void FirstPersonGun::created() {
  readyToShoot_ = true;
  bulletsLeft_ = magazineSize;
}

void FirstPersonGun::tick() {
  if (useMouse) MyInput();
  if (ammunitionDisplay) ammunitionDisplay->text = ammunitionText(bulletsLeft_, magazineSize, bulletPerTap);
}

void FirstPersonGun::MyInput() {
  const eng::Input& in = input();
  // A press that went down on the interface (a tab, MENU) is the interface's, not a pull.
  shooting_ = !eng::primaryOnInterface(scene()) && (allowButtonHold ? in.mouseButton(0) : in.mouseButtonDown(0));
  if (in.keyDown(proto::kReloadKey) && bulletsLeft_ < magazineSize && !reloading_) Reload();
  // Pulling on an empty magazine starts a reload instead of a shot; the next condition then fails,
  // so the pull has to be repeated or held.
  if (readyToShoot_ && shooting_ && !reloading_ && bulletsLeft_ <= 0) Reload();
  if (readyToShoot_ && shooting_ && !reloading_ && bulletsLeft_ > 0) {
    // Restarts the count that Shoot compares with bulletPerTap to know when this pull is finished.
    bulletsShot_ = 0;
    Shoot();
  }
}

// The checks for readiness, reloading and an empty magazine are in MyInput, so a direct call to
// this op fires without them.
void FirstPersonGun::Shoot() {
  readyToShoot_ = false;
  const eng::Ray ray = fpsCam->viewportPointToRay({0.5f, 0.5f});
  auto* physics = scene().system<eng::PhysicsWorld>();
  const auto hit = physics ? physics->raycast(ray) : std::nullopt;
  // Aiming from the muzzle at a point, rather than along the camera's ray, makes shots meet the
  // view centre although the muzzle sits off to the side.
  const eng::Vec3 aim = hit ? hit->point : ray.at(kEmptyViewDistance);

  const eng::Vec3 muzzle = attackPoint->position();
  // The offset is in world units and is added before normalizing, so it matters less at range: 0.5
  // sideways turns a shot about 3 degrees at 10 units but about 0.6 at 50.
  const float x = random().range(-spread, spread);
  const float y = random().range(-spread, spread);
  // The zero vector when the direction is too short to have one.
  const eng::Vec3 heading = (aim - muzzle + eng::Vec3{x, y, 0}).normalized();

  eng::SceneObject& shot = instantiate(*bullet, muzzle);
  // A zero heading has no rotation to look along, so the bullet keeps the one it spawned with, and
  // its impulse is zero too.
  if (heading.lengthSquared() > 0) shot.placement().setRotation(eng::Quat::lookRotation(heading));
  if (auto* body = shot.part<eng::PhysicsBody>()) body->addForce(heading * shootForce, eng::ForceMode::Impulse);
  if (muzzleFlash) instantiate(*muzzleFlash, muzzle);

  --bulletsLeft_;
  ++bulletsShot_;
  // Only the first bullet of a pull schedules the cooldown, which therefore runs from that bullet
  // and not from the last.
  if (allowInvoke) {
    callLater("ResetShot", timeBetweenShooting);
    allowInvoke = false;
  }
  // With 3 bullets per pull and 0.1 s between them, they leave at 0, 0.1 and 0.2 s; a magazine
  // holding 2 ends the pull after the second.
  if (bulletsShot_ < bulletPerTap && bulletsLeft_ > 0) callLater("Shoot", TimeBetweenShots);
}

void FirstPersonGun::ResetShot() {
  readyToShoot_ = true;
  // Lets the next pull schedule its own cooldown.
  allowInvoke = true;
}

void FirstPersonGun::Reload() {
  reloading_ = true;
  callLater("ReloadFinished", reloadTime);
}

void FirstPersonGun::ReloadFinished() {
  reloading_ = false;
  // The magazine is filled to the top whatever was left in it: 7 of 30 becomes 30.
  bulletsLeft_ = magazineSize;
}

}  // namespace game
