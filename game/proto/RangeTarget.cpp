/*
 * Scores bullet hits into one tally shared by the scene, and ignores further hits until a timer
 * calls standUp.
 */
#include "game/proto/RangeTarget.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/proto/ProtoNames.h"

namespace game {
namespace {
struct RangeTally {
  int hits = 0;
};
}  // namespace

int rangeTarget::tally() const { return scene().shared<RangeTally>().hits; }

void rangeTarget::contactEnter(eng::Collider& other) {
  if (down_ || !other.bodyObject().compareTag(proto::kBulletTag)) return;
  // Set at the first contact, so a second bullet arriving before standUp runs scores nothing.
  down_ = true;
  if (anim) anim->setTrigger(kHitTrigger);
  if (sound) sound->play();
  int& hits = scene().shared<RangeTally>().hits;
  hits += points;
  if (scoreText) scoreText->text = scoreCaption(hits);
  callLater("standUp", downFor);
}

void rangeTarget::standUp() { down_ = false; }

}  // namespace game
