/*
 * These behaviours turn the stored stage number and the player's position into what is displayed.
 * They read the number from the store and never write it, so a stage change shows at the next tick
 * or physics step.
 */
#include "game/house/Progress.h"

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/house/Stages.h"
#include "game/state/Keys.h"

namespace game {

void checkerappear::begin() {
  checknum = read(prefs(), key::checknum);
  // Stage 2 hides checkers[1]; stage 6 hides none.
  for (std::size_t i = 0; i < checkers.size(); ++i)
    if (checknum == static_cast<float>(i + 1)) checkers[i]->setActive(false);
}

void checkerappear::tick() {
  checknum = read(prefs(), key::checknum);
  if (const house::Stage* stage = house::stageOf(checknum)) Level->text = std::string(stage->title);
}

void progressBar::fixedTick() {
  // An unknown number keeps the last target and length.
  if (const house::Stage* stage = house::stageOf(read(prefs(), key::checknum))) {
    player = stage->target;
    dist0 = stage->length;
  }
  dist = eng::distance(placement().position(), player);
  // Before any stage was known (a "checknum" the course does not have) the bar stays empty.
  const float share = dist0 > 0 ? (dist0 - dist) / dist0 : 0;
  // With length 100 and 40 left the share is 0.6; farther away than the length it is negative.
  Bar->fillAmount = share;
  star->setActive(share >= kStarShare);
}

void minimapcamera::tick() {
  const eng::Vec3 p = player->position();
  // The camera keeps its own height.
  placement().setPosition({p.x, placement().position().y, p.z});
}

void LevelParticalAchieve::zoneEnter(eng::Collider& other) {
  static constexpr std::array<std::string_view, 3> kMarkers{"Checker1", "Checker2", "Checker3"};
  for (std::size_t i = 0; i < kMarkers.size(); ++i)
    if (other.object().name() == kMarkers[i]) {
      checknum = read(prefs(), key::checknum);
      checknum = static_cast<float>(i + 1);
    }
}

}  // namespace game
