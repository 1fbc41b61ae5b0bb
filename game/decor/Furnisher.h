#pragma once
// Furnisher ("DragAndDrop"): furnishing a room. A button of the furniture menu calls SetMask with
// a piece's number: a preview of the piece appears (its PiecePreview colours it green or red by
// where it stands) with the real piece hidden behind it. The preview follows the pointer over the
// room's surfaces; the wheel turns it by 45°, a release on a green place puts the real piece
// there, the secondary button cancels. For a finger: TurnLeft and TurnRight turn the preview,
// CancelPiece cancels it, UndoPiece takes away the piece placed last.
//
// The room remembers its furniture: every piece put down is kept under the string key `saveKey`
// (FurnitureSave.h) and stands in its place again when the room opens. What the save holds that
// this room cannot put back (an entry that is no piece, a number it has no template for, a value
// of another type under the key) is a warning naming it when the room opens, and stays in the
// save, in its place, through every later writing.
#include <string>
#include <vector>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vec3.h"

namespace game {

class Furnisher final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<Furnisher>& c);

  static constexpr float kTurn = 45;  // degrees a wheel notch or a turn button turns the preview

  std::vector<eng::Ref<eng::Placement>> original;
  std::vector<eng::Ref<eng::Placement>> mask;
  float shift = 0.01f;
  std::string respawnTag = "Respawn";
  std::string saveKey = "furniture";
  eng::Ref<eng::SceneObject> placingControls;

  // True while the preview stands on a valid place: one flag for the whole program, written by
  // the Furnisher and every PiecePreview.
  static bool& isOn(eng::Runtime& runtime);

  void SetMask(int id);
  void TurnLeft();
  void TurnRight();
  void CancelPiece();
  void UndoPiece();

  void begin() override;
  void tick() override;

  // What it is doing, for tests and the scene's hints.
  bool previewing() const;
  eng::Placement* preview() const { return preview_.get(); }
  std::size_t placedCount() const;

 private:
  // An entry of the room as the save holds it.
  struct Entry {
    eng::Ref<eng::SceneObject> piece;  // the piece standing for it
    std::string saved;                 // its JSON in the save
    bool kept = false;                 // read from the save and not put in the room: kept as it is
  };

  void followPointer();
  void showControls();
  void turn(float degrees);
  void place();
  void dropPreview();
  void restore();
  void save();
  bool standing(const Entry& e) const;
  eng::Placement* lastMatch(const std::vector<eng::Ref<eng::Placement>>& templates, int id) const;

  eng::Ref<eng::Placement> hiddenPiece_;  // the hidden copy of the real piece being placed
  eng::Ref<eng::Placement> preview_;      // the preview copy
  eng::Vec3 pointerAt_{};                 // where the pointer last met the room
  int pieceId_ = 0;                       // the number of the piece being placed
  std::vector<Entry> room_;               // the room's entries in the save's order, oldest first
};

}  // namespace game
