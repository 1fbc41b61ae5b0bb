#pragma once
// PiecePreview ("MaskControl"): on a piece's preview, judges where it stands. While it overlaps
// only surfaces tagged `respawnTag` (the room's floor and the other places a piece may stand) the
// place is valid: Furnisher::isOn is true and the preview shows `green`; while anything else is
// inside its trigger volume (a wall, a piece already standing) it is red and isOn is false. A
// fresh preview counts as valid until the first physics step tells otherwise. An obstacle counts
// from the step it comes in (not only from the next one), and within one physics step an
// obstacle always wins, whatever order the overlaps are reported in.
//
// The preview's renderers share one material of their own (the first renderer's, copied), so
// the whole preview takes the colour.
#include <memory>
#include <string>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace eng {
class Material;
class MeshRenderer;
}  // namespace eng

namespace game {

class PiecePreview final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<PiecePreview>& c);

  eng::ColorRGBA green{0.35f, 0.9f, 0.45f, 0.55f};
  eng::ColorRGBA red{0.95f, 0.25f, 0.2f, 0.55f};
  std::string respawnTag = "Respawn";

  void begin() override;
  void fixedTick() override;
  void zoneEnter(eng::Collider& other) override;
  void zoneStay(eng::Collider& other) override;
  void zoneExit(eng::Collider& other) override;

 private:
  void show(bool valid);

  eng::Ref<eng::MeshRenderer> renderer_;  // the first renderer of the preview
  std::shared_ptr<eng::Material> own_;
  bool obstacleThisStep_ = false;
};

}  // namespace game
