/*
 * Judges a preview's place from its trigger overlaps and shows the verdict. begin puts one shared
 * material on the renderers, so a single colour change in show reaches them together with the
 * program-wide flag. The zone calls rely on fixedTick having cleared the obstacle mark before a
 * step's overlaps are reported.
 */
#include "game/decor/PiecePreview.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/RenderParts.h"
#include "game/decor/Furnisher.h"

namespace game {

void PiecePreview::reflect(eng::ClassBuilder<PiecePreview>& c) {
  ENG_FIELD(c, green).hint("colour of a valid place");
  ENG_FIELD(c, red).hint("colour of an invalid place");
  ENG_FIELD(c, respawnTag).hint("the tag of the surfaces a piece may stand on");
}

void PiecePreview::begin() {
  // Set before the early return, so a preview without renderers still replaces the value an
  // earlier preview left in the shared flag.
  Furnisher::isOn(runtime()) = true;
  const auto renderers = object().partsInChildren<eng::MeshRenderer>();
  if (renderers.empty()) return;
  renderer_ = eng::Ref<eng::MeshRenderer>(renderers.front());
  const eng::Material* look = renderer_->material();
  own_ = look ? look->instance() : std::make_shared<eng::Material>("Preview", "Transparent");
  for (eng::MeshRenderer* r : renderers) {
    if (r->materials.empty()) r->materials.push_back(own_);
    else r->materials.front() = own_;
    r->color = eng::ColorRGBA::white();
  }
  show(true);
}

void PiecePreview::show(bool valid) {
  Furnisher::isOn(runtime()) = valid;
  if (own_) own_->setColor("_Color", valid ? green : red);
}

void PiecePreview::fixedTick() { obstacleThisStep_ = false; }

void PiecePreview::zoneEnter(eng::Collider& other) { zoneStay(other); }

void PiecePreview::zoneStay(eng::Collider& other) {
  // Wall then floor: the wall sets the mark and the floor is ignored. Floor then wall: green is
  // overwritten by red. Both end red.
  if (!other.object().compareTag(respawnTag)) {
    obstacleThisStep_ = true;
    show(false);
  } else if (!obstacleThisStep_) {
    show(true);
  }
}

void PiecePreview::zoneExit(eng::Collider& other) {
  // The obstacle has gone: green at once, unless another one was reported in this same step.
  if (!other.object().compareTag(respawnTag) && !obstacleThisStep_) show(true);
}

}  // namespace game
