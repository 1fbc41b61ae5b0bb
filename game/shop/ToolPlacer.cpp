/*
 * Turns a press and its release into at most one placed tool per wave. tick sorts the press by
 * what lies under it and, at the release, uses that to decide whether tryPlace may run. choose and
 * spend are the only setters of the choice and the spent state, so the mark and the button's look
 * change along with them.
 */
#include "game/shop/ToolPlacer.h"

#include <utility>

#include "engine/core/GameClock.h"
#include "engine/core/Required.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ViewCamera.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/state/Carrying.h"
#include "game/state/Keys.h"

namespace game {
namespace {
// Zones the ray may pass on its way to the ground, and how far past each it starts again.
constexpr int kMostZones = 8;
// Starts the next ray just beyond the surface hit, not on it, where the same zone could be met
// again.
constexpr float kPastZone = 0.001f;

}  // namespace

void ToolPlacer::reflect(eng::ClassBuilder<ToolPlacer>& c) {
  ENG_FIELD(c, tool).hint("template put on the ground");
  ENG_FIELD(c, armedMark).hint("shown while a tap chose the tool (may be absent)");
  ENG_FIELD(c, dimmedColor).hint("the button's look until the next wave");
  ENG_OP(c, Choose);
}

void ToolPlacer::begin() {
  // The button's own colour has to be kept before spend can dim it, as spend(false) puts it back.
  if (auto* image = object().part<eng::Image>()) colour_ = image->color;
  choose(false);
}

bool ToolPlacer::playing() const {
  return read(prefs(), key::GrabUpTrue) == 1 && clock().timeScale == 1.0f;
}

bool ToolPlacer::onOwnButton(eng::Vec2 screen) const {
  const eng::UiSystem* ui = scene().system<eng::UiSystem>();
  return ui && ui->buttonAt(screen) == &eng::required<eng::Button>(object(), "Button");
}

bool ToolPlacer::onInterface(eng::Vec2 screen) const {
  const eng::UiSystem* ui = scene().system<eng::UiSystem>();
  return ui && ui->hitTest(screen);
}

std::optional<eng::Vec3> ToolPlacer::groundAt(eng::Vec2 screen) const {
  eng::ViewCamera* camera = eng::mainCamera(scene());
  eng::PhysicsWorld* world = scene().system<eng::PhysicsWorld>();
  if (!camera) throw eng::MissingReference("main camera");
  if (!world) throw eng::MissingReference("physics world");
  eng::Ray ray = camera->screenPointToRay(screen);
  // Makes nine casts at most: eight zones can be passed, and a ninth in a row counts as no ground.
  for (int zones = 0; zones <= kMostZones; ++zones) {
    auto hit = world->raycast(ray);
    if (!hit) return std::nullopt;
    if (!hit->collider->isTrigger()) {
      if (hit->collider->walkable()) return hit->point;
      return std::nullopt;
    }
    ray.origin = hit->point + ray.direction * kPastZone;
  }
  return std::nullopt;
}

void ToolPlacer::tick() {
  const float wave = read(prefs(), key::wave);
  // Any different wave frees the button, a smaller one too: spent in wave 12, it comes back at 13
  // or at 1.
  if (spent_ && wave != spentIn_) spend(false);

  const eng::Input& in = input();
  if (in.mouseButtonDown(0)) {
    const eng::Vec2 at = in.mousePosition();
    // A press that picked up a throwable is no tap on the ground, though, once the throwable is
    // lifted, the ground may be what lies under the finger.
    if (onOwnButton(at)) press_ = Press::OnButton;
    else if (!onInterface(at) && !scene().shared<Carrying>().anything() && groundAt(at)) press_ = Press::OnGround;
    else press_ = Press::Elsewhere;
  }
  if (!in.mouseButtonUp(0)) return;
  const eng::Vec2 at = in.pointerReleasePosition();
  // The press is cleared as it is read, so a release with no new press before it does nothing.
  switch (std::exchange(press_, Press::None)) {
    case Press::OnButton:
      // Released on the button it is a tap, which the button turns into Choose.
      if (!onOwnButton(at)) tryPlace(at);
      break;
    case Press::OnGround:
      if (chosen_) tryPlace(at);
      // The choice ends even when tryPlace refused the spot.
      choose(false);
      break;
    case Press::Elsewhere: choose(false); break;
    case Press::None: break;
  }
}

void ToolPlacer::Choose() {
  if (spent_) return;
  choose(!chosen_);
}

void ToolPlacer::tryPlace(eng::Vec2 screen) {
  // Checked at the release because play may have stopped, or the finger moved over the interface,
  // since the press.
  if (spent_ || !playing() || onInterface(screen)) return;
  const std::optional<eng::Vec3> ground = groundAt(screen);
  if (!ground) return;
  instantiate(*tool, *ground);
  // Stores the wave of the placement, which tick compares with the current one.
  spend(true, read(prefs(), key::wave));
}

void ToolPlacer::choose(bool on) {
  chosen_ = on;
  if (armedMark) armedMark->setActive(on);
}

void ToolPlacer::spend(bool on, float wave) {
  spent_ = on;
  spentIn_ = wave;
  if (on) choose(false);
  eng::required<eng::Button>(object(), "Button").interactable = !on;
  if (auto* image = object().part<eng::Image>()) image->color = on ? dimmedColor : colour_;
}

}  // namespace game
