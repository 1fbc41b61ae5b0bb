/*
 * Turns a bullet's contact into a knocked-down target and a rising score. contactEnter raises
 * down_, which refuses further contacts until the delayed standUp clears it. The score is not kept
 * per target: it lies in a RangeTally held by the scene, which tally reads back.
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

void RangeTarget::reflect(eng::ClassBuilder<RangeTarget>& c) {
  ENG_FIELD(c, anim).hint("animator that takes the trigger \"hit\"");
  ENG_FIELD(c, sound).hint("rings on a hit, may be unset");
  ENG_FIELD(c, scoreText).hint("label of the range's tally, may be unset");
  ENG_FIELD(c, points).hint("what a hit adds to the tally");
  ENG_FIELD(c, downFor).hint("seconds it stays down, taking no hits");
  ENG_OP(c, standUp);
}

int RangeTarget::tally() const { return scene().shared<RangeTally>().hits; }

void RangeTarget::contactEnter(eng::Collider& other) {
  if (down_ || !other.bodyObject().compareTag(proto::kBulletTag)) return;
  down_ = true;
  if (anim) anim->setTrigger(kHitTrigger);
  if (sound) sound->play();
  // A reference, so the sum lands in the shared tally: 3 there and points 2 give "HITS 5".
  int& hits = scene().shared<RangeTally>().hits;
  hits += points;
  if (scoreText) scoreText->text = scoreCaption(hits);
  // Named by string, so renaming standUp means changing this too.
  callLater("standUp", downFor);
}

void RangeTarget::standUp() { down_ = false; }

}  // namespace game
