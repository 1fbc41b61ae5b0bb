#include "game/GameSetup.h"

#include "engine/content/Registry.h"
#include "game/defence/Register.h"
#include "game/flow/Register.h"
#include "game/throwing/GrabRegister.h"

namespace game {

void registerGame(eng::Registry& registry) {
  registerFlow(registry);
  registerDefence(registry);
  registerGrabAndAim(registry);
}

}  // namespace game
