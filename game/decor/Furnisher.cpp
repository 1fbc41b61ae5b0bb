#include "game/decor/Furnisher.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/ViewCamera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiSystem.h"
#include "game/decor/FurnitureNames.h"
#include "game/decor/FurnitureSave.h"
#include "game/state/Keys.h"

namespace game {
namespace {
// The furniture mode's program-wide flag.
struct PlaceValid {
  bool isOn = false;
};

constexpr int kSecondaryButton = 1;

bool overInterface(const eng::Scene& scene, eng::Vec2 screen) {
  const eng::UiSystem* ui = scene.system<eng::UiSystem>();
  return ui && ui->hitTest(screen);
}
}  // namespace

void Furnisher::reflect(eng::ClassBuilder<Furnisher>& c) {
  ENG_FIELD(c, original).hint("the real pieces' templates, each named \"<number>_<word>\"");
  ENG_FIELD(c, mask).hint(
      "their previews' templates (MaskControl, a trigger volume, a kinematic body, on \"Ignore Raycast\")");
  ENG_FIELD(c, shift).hint("metres the preview stands off the surface along its normal");
  ENG_FIELD(c, respawnTag).hint("kept for the scene; each preview judges by its MaskControl's own respawnTag");
  ENG_FIELD(c, saveKey).hint("string key the placed pieces are kept under; empty: the room forgets them");
  ENG_FIELD(c, placingControls).hint("shown while a piece is being placed: the turn and cancel buttons");
  ENG_OP(c, SetMask);
  ENG_OP(c, TurnLeft);
  ENG_OP(c, TurnRight);
  ENG_OP(c, CancelPiece);
  ENG_OP(c, UndoPiece);
}

bool& Furnisher::isOn(eng::Runtime& runtime) { return runtime.shared<PlaceValid>().isOn; }

void Furnisher::begin() {
  isOn(runtime()) = false;
  restore();
  showControls();
}

void Furnisher::showControls() {
  if (eng::SceneObject* controls = placingControls.get()) controls->setActive(previewing());
}

bool Furnisher::previewing() const {
  const eng::Placement* p = preview_.get();
  return p && !p->object().pendingDestroy();
}

eng::Placement* Furnisher::lastMatch(const std::vector<eng::Ref<eng::Placement>>& templates, int id) const {
  eng::Placement* found = nullptr;
  for (const auto& t : templates)
    if (eng::Placement* p = t.get(); p && matchesNumber(p->object().name(), id)) found = p;
  return found;
}

void Furnisher::SetMask(int id) {
  eng::Placement* real = lastMatch(original, id);
  eng::Placement* look = lastMatch(mask, id);
  if (!real && !look) return;  // nothing of that number: no copy, and the swipe stays free
  // One piece at a time: a new choice replaces the preview that was still being placed.
  if (previewing() || hiddenPiece_) dropPreview();
  pieceId_ = id;
  if (real) {
    eng::SceneObject& copy = instantiate(real->object());
    copy.setActive(false);
    hiddenPiece_ = eng::Ref<eng::Placement>(copy.placement());
  }
  if (look) {
    eng::SceneObject& copy = instantiate(look->object());
    copy.placement().setPosition(pointerAt_);
    preview_ = eng::Ref<eng::Placement>(copy.placement());
    write(prefs(), key::touchnum, 1);
  }
}

void Furnisher::tick() {
  followPointer();
  showControls();
  if (!previewing()) return;
  // While a piece is being placed the view does not turn under the finger.
  write(prefs(), key::touchnum, 1);
  preview_->setPosition(pointerAt_);
  const float wheel = input().axis("Mouse ScrollWheel");
  if (wheel > 0) turn(kTurn);
  else if (wheel < 0) turn(-kTurn);
  // A release over the interface is a press of its buttons (the menu, turn, cancel), never a placing.
  if (input().mouseButtonUp(0) && isOn(runtime()) && !overInterface(scene(), input().pointerReleasePosition()))
    place();
  else if (input().mouseButtonDown(kSecondaryButton))
    CancelPiece();
  showControls();
}

// The pointer's ray meets the room (the previews are on "Ignore Raycast", so a preview never
// climbs onto itself); over the interface the finger is on a button, not in the room.
void Furnisher::followPointer() {
  const eng::Vec2 pointer = input().mousePosition();
  if (overInterface(scene(), pointer)) return;
  const eng::ViewCamera* camera = eng::mainCamera(scene());
  eng::PhysicsWorld* world = scene().system<eng::PhysicsWorld>();
  if (!camera || !world) return;
  if (auto hit = world->raycast(camera->screenPointToRay(pointer))) pointerAt_ = hit->point + hit->normal * shift;
}

void Furnisher::turn(float degrees) {
  if (!previewing()) return;
  eng::Vec3 e = preview_->localEulerAngles();
  e.y += degrees;
  preview_->setLocalEulerAngles(e);
}

void Furnisher::TurnLeft() { turn(-kTurn); }
void Furnisher::TurnRight() { turn(kTurn); }

void Furnisher::place() {
  if (eng::Placement* real = hiddenPiece_.get()) {
    real->object().setActive(true);
    real->setPosition(preview_->position());
    real->setLocalEulerAngles(preview_->localEulerAngles());
    placed_.push_back({eng::Ref<eng::SceneObject>(real->object()), pieceId_});
    save();
  }
  // A preview with no real piece behind it has nothing to put down: it just goes.
  hiddenPiece_ = {};
  isOn(runtime()) = false;
  destroy(preview_->object());
  preview_ = {};
}

void Furnisher::dropPreview() {
  if (eng::Placement* real = hiddenPiece_.get()) destroy(real->object());
  if (eng::Placement* look = preview_.get()) destroy(look->object());
  hiddenPiece_ = {};
  preview_ = {};
}

void Furnisher::CancelPiece() { dropPreview(); }

void Furnisher::UndoPiece() {
  while (!placed_.empty()) {
    Placed last = placed_.back();
    placed_.pop_back();
    if (eng::SceneObject* piece = last.piece.get()) {
      destroy(*piece);
      break;
    }
  }
  save();
}

void Furnisher::restore() {
  if (saveKey.empty()) return;
  const auto pieces = decodeFurniture(prefs().getString(saveKey));
  if (!pieces) {
    runtime().log().warning("furniture: the saved room under \"" + saveKey + "\" is not readable; the room starts empty");
    return;
  }
  for (const PlacedPiece& p : *pieces) {
    eng::Placement* real = lastMatch(original, p.piece);
    if (!real) continue;  // a piece this room no longer has
    eng::SceneObject& copy = instantiate(real->object());
    copy.placement().setPosition(p.at);
    copy.placement().setLocalEulerAngles(p.euler);
    placed_.push_back({eng::Ref<eng::SceneObject>(copy), p.piece});
  }
}

void Furnisher::save() {
  if (saveKey.empty()) return;
  std::vector<PlacedPiece> pieces;
  for (const Placed& p : placed_)
    if (const eng::SceneObject* piece = p.piece.get(); piece && !piece->pendingDestroy())
      pieces.push_back({p.id, piece->placement().position(), piece->placement().localEulerAngles()});
  prefs().setString(saveKey, encodeFurniture(pieces));
}

}  // namespace game
