#include "game/decor/DragAndDrop.h"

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

bool& DragAndDrop::isOn(eng::Runtime& runtime) { return runtime.shared<PlaceValid>().isOn; }

void DragAndDrop::begin() {
  isOn(runtime()) = false;
  restore();
  showControls();
}

void DragAndDrop::showControls() {
  if (eng::SceneObject* controls = placingControls.get()) controls->setActive(previewing());
}

bool DragAndDrop::previewing() const {
  const eng::Placement* p = mask_tmp.get();
  return p && !p->object().pendingDestroy();
}

eng::Placement* DragAndDrop::lastMatch(const std::vector<eng::Ref<eng::Placement>>& templates, int id) const {
  eng::Placement* found = nullptr;
  for (const auto& t : templates)
    if (eng::Placement* p = t.get(); p && matchesNumber(p->object().name(), id)) found = p;
  return found;
}

void DragAndDrop::SetMask(int id) {
  eng::Placement* real = lastMatch(original, id);
  eng::Placement* look = lastMatch(mask, id);
  if (!real && !look) return;  // nothing of that number: no copy, and the swipe stays free
  // One piece at a time: a new choice replaces the preview that was still being placed.
  if (previewing() || original_tmp) dropPreview();
  pieceId_ = id;
  if (real) {
    eng::SceneObject& copy = instantiate(real->object());
    copy.setActive(false);
    original_tmp = eng::Ref<eng::Placement>(copy.placement());
  }
  if (look) {
    eng::SceneObject& copy = instantiate(look->object());
    copy.placement().setPosition(curPos);
    mask_tmp = eng::Ref<eng::Placement>(copy.placement());
    write(prefs(), key::touchnum, 1);
  }
}

void DragAndDrop::tick() {
  followPointer();
  showControls();
  if (!previewing()) return;
  // While a piece is being placed the view does not turn under the finger.
  write(prefs(), key::touchnum, 1);
  mask_tmp->setPosition(curPos);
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
void DragAndDrop::followPointer() {
  const eng::Vec2 pointer = input().mousePosition();
  if (overInterface(scene(), pointer)) return;
  const eng::ViewCamera* camera = eng::mainCamera(scene());
  eng::PhysicsWorld* world = scene().system<eng::PhysicsWorld>();
  if (!camera || !world) return;
  if (auto hit = world->raycast(camera->screenPointToRay(pointer))) curPos = hit->point + hit->normal * shift;
}

void DragAndDrop::turn(float degrees) {
  if (!previewing()) return;
  eng::Vec3 e = mask_tmp->localEulerAngles();
  e.y += degrees;
  mask_tmp->setLocalEulerAngles(e);
}

void DragAndDrop::TurnLeft() { turn(-kTurn); }
void DragAndDrop::TurnRight() { turn(kTurn); }

void DragAndDrop::place() {
  if (eng::Placement* real = original_tmp.get()) {
    real->object().setActive(true);
    real->setPosition(mask_tmp->position());
    real->setLocalEulerAngles(mask_tmp->localEulerAngles());
    placed_.push_back({eng::Ref<eng::SceneObject>(real->object()), pieceId_});
    save();
  }
  // A preview with no real piece behind it has nothing to put down: it just goes.
  original_tmp = {};
  isOn(runtime()) = false;
  destroy(mask_tmp->object());
  mask_tmp = {};
}

void DragAndDrop::dropPreview() {
  if (eng::Placement* real = original_tmp.get()) destroy(real->object());
  if (eng::Placement* look = mask_tmp.get()) destroy(look->object());
  original_tmp = {};
  mask_tmp = {};
}

void DragAndDrop::CancelPiece() { dropPreview(); }

void DragAndDrop::UndoPiece() {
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

void DragAndDrop::restore() {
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

void DragAndDrop::save() {
  if (saveKey.empty()) return;
  std::vector<PlacedPiece> pieces;
  for (const Placed& p : placed_)
    if (const eng::SceneObject* piece = p.piece.get(); piece && !piece->pendingDestroy())
      pieces.push_back({p.id, piece->placement().position(), piece->placement().localEulerAngles()});
  prefs().setString(saveKey, encodeFurniture(pieces));
}

}  // namespace game
