#pragma once
// FirstPersonGun ("BulletBehavior"): a first-person gun. A trigger pull fires `bulletPerTap`
// physical bullets from the muzzle (`attackPoint`) towards whatever lies at the centre of
// `fpsCam`'s view, each with a random spread on the world X and Y axes and a muzzle flash, one
// every `TimeBetweenShots`; the gun is ready again `timeBetweenShooting` after a pull's first
// bullet. A magazine holds `magazineSize`; R reloads it in `reloadTime`, and a pull on an empty
// magazine reloads instead of shooting. The ammunition text shows pulls left over pulls in a full
// magazine ("7/10").
//
// The mouse plays it: while `useMouse` is on (the default) every tick reads the trigger (the left
// button, unless it went down on the interface: a tab or MENU is no pull) and R through MyInput
// before the text is refreshed. A gun fired only by something else
// (a GunTrigger) turns it off.
#include <string>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ViewCamera.h"
#include "engine/ui/UiRect.h"

namespace game {

class FirstPersonGun final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<FirstPersonGun>& c);

  // Where bullets fly when nothing lies at the centre of the view: this far along its ray.
  static constexpr float kEmptyViewDistance = 75;

  // Pulls left over pulls in a full magazine, truncated towards zero ("0/0" with no bullets a pull).
  static std::string ammunitionText(int bulletsLeft, int magazineSize, int bulletsPerTap);

  eng::Ref<eng::SceneObject> bullet;
  float shootForce = 0;
  float upwardForce = 0;
  float timeBetweenShooting = 0;
  float spread = 0;
  float reloadTime = 0;
  float TimeBetweenShots = 0;
  int magazineSize = 0;
  int bulletPerTap = 0;
  bool allowButtonHold = false;
  eng::Ref<eng::ViewCamera> fpsCam;
  eng::Ref<eng::Placement> attackPoint;
  eng::Ref<eng::SceneObject> CamObj;
  eng::Ref<eng::SceneObject> muzzleFlash;
  eng::Ref<eng::TextLabel> ammunitionDisplay;
  eng::Ref<eng::SceneObject> InstructionImage;
  bool allowInvoke = true;
  bool useMouse = true;

  void created() override;
  void tick() override;

  // Reads the trigger and R and acts on them.
  void MyInput();
  // One bullet; a pull's further bullets follow through callLater.
  void Shoot();
  void ResetShot();
  void Reload();
  void ReloadFinished();

  int bulletsLeft() const { return bulletsLeft_; }
  int bulletsShot() const { return bulletsShot_; }
  bool isShooting() const { return shooting_; }
  bool isReadyToShoot() const { return readyToShoot_; }
  bool isReloading() const { return reloading_; }

 private:
  int bulletsLeft_ = 0;
  int bulletsShot_ = 0;  // the bullets of the current pull so far
  bool shooting_ = false;
  bool readyToShoot_ = false;
  bool reloading_ = false;
};

}  // namespace game
