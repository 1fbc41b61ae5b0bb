/*
 * Runs a gun on flags and delayed calls. tick passes input to MyInput, which decides between
 * reloading and starting a pull; Shoot then reschedules itself for the rest of the pull, while
 * ResetShot and ReloadFinished later clear what blocks the next one.
 */
#include "game/proto/BulletBehavior.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/proto/ProtoNames.h"

namespace game {

// Integer division drops partial pulls: 20 bullets of 30 at 3 a pull give "6/10". The zero check
// prevents a division by zero.
std::string ammunitionText(int bulletsLeft, int magazineSize, int bulletsPerTap) {
  if (bulletsPerTap == 0) return "0/0";
  return std::to_string(bulletsLeft / bulletsPerTap) + "/" + std::to_string(magazineSize / bulletsPerTap);
}

void BulletBehavior::created() {
  readyToShoot = true;
  bulletLeft = magazineSize;
}

void BulletBehavior::tick() {
  if (useMouse) MyInput();
  if (ammunitionDisplay) ammunitionDisplay->text = ammunitionText(bulletLeft, magazineSize, bulletPerTap);
}

void BulletBehavior::MyInput() {
  const eng::Input& in = input();
  shooting = allowButtonHold ? in.mouseButton(0) : in.mouseButtonDown(0);
  if (in.keyDown(proto::kReloadKey) && bulletLeft < magazineSize && !reloading) Reload();
  // Reload sets reloading at once, so R and the trigger in the same tick start one reload, not
  // two.
  if (readyToShoot && shooting && !reloading && bulletLeft <= 0) Reload();
  if (readyToShoot && shooting && !reloading && bulletLeft > 0) {
    bulletShot = 0;
    Shoot();
  }
}

void BulletBehavior::Shoot() {
  readyToShoot = false;
  const eng::Ray ray = fpsCam->viewportPointToRay({0.5f, 0.5f});
  auto* physics = scene().system<eng::PhysicsWorld>();
  const auto hit = physics ? physics->raycast(ray) : std::nullopt;
  const eng::Vec3 aim = hit ? hit->point : ray.at(kEmptyViewDistance);

  const eng::Vec3 muzzle = attackPoint->position();
  // The offset is added before normalising, so its angle shrinks with distance: 1 unit sideways is
  // about 5.7 degrees at 10 units but 0.8 at 75.
  const float x = random().range(-spread, spread);
  const float y = random().range(-spread, spread);
  // The zero vector when the direction is too short to have one.
  const eng::Vec3 heading = (aim - muzzle + eng::Vec3{x, y, 0}).normalized();

  eng::SceneObject& shot = instantiate(*bullet, muzzle);
  if (heading.lengthSquared() > 0) shot.placement().setRotation(eng::Quat::lookRotation(heading));
  if (auto* body = shot.part<eng::PhysicsBody>()) body->addForce(heading * shootForce, eng::ForceMode::Impulse);
  if (muzzleFlash) instantiate(*muzzleFlash, muzzle);

  --bulletLeft;
  ++bulletShot;
  // The first bullet of a pull schedules ResetShot; later ones find allowInvoke false until
  // ResetShot restores it.
  if (allowInvoke) {
    callLater("ResetShot", timeBetweenShooting);
    allowInvoke = false;
  }
  // With 3 bullets a pull, counts 1 and 2 schedule another shot and 3 stops; an empty magazine
  // ends the pull early.
  if (bulletShot < bulletPerTap && bulletLeft > 0) callLater("Shoot", TimeBetweenShots);
}

void BulletBehavior::ResetShot() {
  readyToShoot = true;
  allowInvoke = true;
}

void BulletBehavior::Reload() {
  reloading = true;
  callLater("ReloadFinished", reloadTime);
}

void BulletBehavior::ReloadFinished() {
  reloading = false;
  bulletLeft = magazineSize;
}

}  // namespace game
