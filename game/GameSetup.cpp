#include "game/GameSetup.h"

#include "engine/content/Registry.h"
#include "game/decor/Register.h"
#include "game/defence/Register.h"
#include "game/flow/Register.h"
#include "game/house/Register.h"
#include "game/missions/Register.h"
#include "game/proto/Register.h"
#include "game/shop/Register.h"
#include "game/throwing/Register.h"

namespace game {

void registerGame(eng::Registry& registry) {
  registerFlow(registry);
  registerThrowing(registry);
  registerDefence(registry);
  registerShop(registry);
  registerProto(registry);
  registerMissions(registry);
  registerDecor(registry);
  registerHouse(registry);
}

}  // namespace game
