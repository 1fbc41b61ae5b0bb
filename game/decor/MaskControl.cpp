/*
 * Keeps the program-wide placing flag and the preview's colour in step, both changed through
 * show() as overlaps are reported. The obstacle mark lasts one physics step, so fixedTick has to
 * clear it before that step's zone calls arrive.
 */
#include "game/decor/MaskControl.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/RenderParts.h"
#include "game/decor/DragAndDrop.h"

namespace game {

void MaskControl::begin() {
  DragAndDrop::isOn(runtime()) = true;
  const auto renderers = object().partsInChildren<eng::MeshRenderer>();
  if (renderers.empty()) return;
  rend = eng::Ref<eng::MeshRenderer>(renderers.front());
  const eng::Material* look = rend->material();
  // Colouring writes into the material itself, so the preview needs its own; a first renderer
  // without one gets a new transparent material.
  own_ = look ? look->instance() : std::make_shared<eng::Material>("Preview", "Transparent");
  for (eng::MeshRenderer* r : renderers) {
    if (r->materials.empty()) r->materials.push_back(own_);
    else r->materials.front() = own_;
    r->color = eng::ColorRGBA::white();
  }
  show(true);
}

void MaskControl::show(bool valid) {
  DragAndDrop::isOn(runtime()) = valid;
  // own_ stays null on a preview without renderers; the flag is still kept.
  if (own_) own_->setColor("_Color", valid ? green : red);
}

void MaskControl::fixedTick() { obstacleThisStep_ = false; }

void MaskControl::zoneEnter(eng::Collider& other) { zoneStay(other); }

void MaskControl::zoneStay(eng::Collider& other) {
  if (!other.object().compareTag(respawnTag)) {
    obstacleThisStep_ = true;
    // The mark stops a floor reported later in this step from turning the preview green again.
    show(false);
  } else if (!obstacleThisStep_) {
    show(true);
  }
}

void MaskControl::zoneExit(eng::Collider& other) {
  // The obstacle has gone: green at once, unless another one was reported in this same step.
  if (!other.object().compareTag(respawnTag) && !obstacleThisStep_) show(true);
}

}  // namespace game
