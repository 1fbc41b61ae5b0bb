/*
 * Lets the player choose a numbered piece, move its preview with the pointer and put the real
 * piece down in a room kept as text under saveKey. SetMask makes up to two copies, an inactive
 * real piece and a preview; tick moves and turns the preview, then place swaps it for the real
 * piece or dropPreview destroys both. room_ joins placing to saving: restore fills it, place
 * appends, UndoPiece searches it from the end and save writes it in order. restore must run before
 * the first save, or the stored room would be overwritten without its earlier entries.
 */
#include "game/decor/Furnisher.h"

#include "engine/content/JsonFloat.h"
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

// Tests the given point as the interface stands now; a scene without a UI system has nothing in
// the way.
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

// The flag lives in the runtime, not in this object, so a value left from earlier is cleared
// before the first tick can place anything.
void Furnisher::begin() {
  isOn(runtime()) = false;
  restore();
  showControls();
}

void Furnisher::showControls() {
  if (eng::SceneObject* controls = placingControls.get()) controls->setActive(previewing());
}

// A preview already marked for destruction still resolves through its reference, so it is counted
// as gone here.
bool Furnisher::previewing() const {
  const eng::Placement* p = preview_.get();
  return p && !p->object().pendingDestroy();
}

// Scans the whole list without stopping, so of two templates with the same number the later one
// wins; null references are skipped.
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
  // The real copy waits inactive until place. With no preview template it waits alone, tick does
  // nothing with it, and the next successful SetMask call drops it.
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
  // The preview takes this frame's pointer position before any release is handled, so place copies
  // the spot the pointer last met.
  preview_->setPosition(pointerAt_);
  const float wheel = input().axis("Mouse ScrollWheel");
  if (wheel > 0) turn(kTurn);
  else if (wheel < 0) turn(-kTurn);
  // A release over the interface is a press of its buttons (the menu, turn, cancel), never a placing.
  if (input().mouseButtonUp(0) && isOn(runtime()) && !overInterface(scene(), input().pointerReleasePosition()))
    place();
  else if (input().mouseButtonDown(kSecondaryButton))
    CancelPiece();
  // place or CancelPiece may have ended the preview just above, so the controls are hidden in the
  // same frame.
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
  // A floor hit at (2, 0, 3) with normal (0, 1, 0) and shift 0.1 gives (2, 0.1, 3). If the ray
  // hits nothing, the last position stays.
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

// Needs a live preview, which tick has checked. The real piece takes the preview's position and
// angles before its entry text is made, because that text is what save writes from then on.
void Furnisher::place() {
  if (eng::Placement* real = hiddenPiece_.get()) {
    real->object().setActive(true);
    real->setPosition(preview_->position());
    real->setLocalEulerAngles(preview_->localEulerAngles());
    room_.push_back({eng::Ref<eng::SceneObject>(real->object()),
                     pieceEntry({pieceId_, real->position(), real->localEulerAngles()})});
    save();
  }
  // A preview with no real piece behind it has nothing to put down: it just goes.
  hiddenPiece_ = {};
  // Each placing uses up the flag, so the next piece needs it set again.
  isOn(runtime()) = false;
  destroy(preview_->object());
  preview_ = {};
}

// Destroys the real piece only while it is still hidden: place clears hiddenPiece_, so a piece
// already put down is out of reach here.
void Furnisher::dropPreview() {
  if (eng::Placement* real = hiddenPiece_.get()) destroy(real->object());
  if (eng::Placement* look = preview_.get()) destroy(look->object());
  hiddenPiece_ = {};
  preview_ = {};
}

void Furnisher::CancelPiece() { dropPreview(); }

// Entries kept only as text have no object, so they never count as standing: undo passes over them
// and placedCount leaves them out.
bool Furnisher::standing(const Entry& e) const {
  const eng::SceneObject* piece = e.piece.get();
  return piece && !piece->pendingDestroy();
}

std::size_t Furnisher::placedCount() const {
  std::size_t n = 0;
  for (const Entry& e : room_) n += standing(e) ? 1 : 0;
  return n;
}

// The piece put down last goes; what the save kept unread stays.
void Furnisher::UndoPiece() {
  for (auto it = room_.rbegin(); it != room_.rend(); ++it)
    if (standing(*it)) {
      destroy(*it->piece);
      // A reverse iterator's base lies one past its element, so the next one's base is the element
      // itself. With a piece, a kept text, a piece and a kept text, undo removes the third entry.
      // The loop must then stop, as erase invalidates its iterators.
      room_.erase(std::next(it).base());
      break;
    }
  save();
}

void Furnisher::restore() {
  if (saveKey.empty()) return;
  const std::optional<eng::PrefStore::Type> type = prefs().typeOf(saveKey);
  // Nothing stored under the key is an ordinary first visit, so there is no warning.
  if (!type) return;
  eng::Log& log = runtime().log();
  const std::string where = "the saved room under \"" + saveKey + "\"";
  if (*type != eng::PrefStore::Type::String) {
    // A number under the key: kept as the room's one entry, as it reads.
    const bool isFloat = *type == eng::PrefStore::Type::Float;
    const std::string number =
        isFloat ? eng::jsonFloat(prefs().getFloat(saveKey)).dump() : std::to_string(prefs().getInt(saveKey));
    log.warning("furniture: " + where + " is " + (isFloat ? "a float (" : "an int (") + number +
                "), not a list of pieces; the room opens empty, and the value stays in the save");
    room_.push_back({{}, number, true});
    return;
  }
  const SavedRoom saved = readSavedRoom(prefs().getString(saveKey));
  if (!saved.problem.empty())
    log.warning("furniture: " + where + " " + saved.problem + "; the room opens empty, and the text stays in the save");
  for (std::size_t i = 0; i < saved.entries.size(); ++i) {
    const SavedEntry& e = saved.entries[i];
    const std::string entry = "entry " + std::to_string(i + 1) + " of " + where;
    if (!e.piece) {
      // When the text as a whole has a problem, the warning above has already reported it, so its
      // entries are kept without one each.
      if (saved.problem.empty())
        log.warning("furniture: " + entry + " (" + e.text + ") is no piece: " + e.problem +
                    "; the room opens without it, and it stays in the save");
      room_.push_back({{}, e.text, true});
      continue;
    }
    eng::Placement* real = lastMatch(original, e.piece->piece);
    if (!real) {
      log.warning("furniture: piece " + std::to_string(e.piece->piece) + " (" + entry +
                  "): this room has no piece of that number; it stays in the save");
      // Unusable entries go into room_ at their own place in the list, so the next save writes
      // them back in the same order.
      room_.push_back({{}, e.text, true});
      continue;
    }
    eng::SceneObject& copy = instantiate(real->object());
    copy.placement().setPosition(e.piece->at);
    copy.placement().setLocalEulerAngles(e.piece->euler);
    // The entry keeps the text it was read from instead of a newly made one, so loading and saving
    // again does not alter it.
    room_.push_back({eng::Ref<eng::SceneObject>(copy), e.text});
  }
}

void Furnisher::save() {
  if (saveKey.empty()) return;
  std::vector<std::string> entries;
  // Pieces destroyed by any means drop out here, while kept texts stay although they have no
  // object.
  for (const Entry& e : room_)
    if (e.kept || standing(e)) entries.push_back(e.saved);
  prefs().setString(saveKey, roomText(entries));
}

}  // namespace game
