#include "game/throwing/CheckZombieOnCross.h"

#include "game/throwing/Outline.h"
#include "game/throwing/Required.h"

namespace game {

void checkZombieOnCross::changeNumberTo1() {
  checknumber = 1;
  for (const auto& target : GoinTrigger)
    if (eng::SceneObject* o = target.get()) required<Outline>(*o, "Outline").UpdateMaterialProperties();
}

}  // namespace game
