/*
 * Keeps the subsystems' registration functions in one ordered table, which registerGame runs in a
 * single pass and gameRegistrations hands out for a stepwise start.
 */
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

namespace {
constexpr Registration kRegistrations[] = {registerFlow,     registerThrowing, registerDefence, registerShop,
                                           registerProto,    registerMissions, registerDecor,   registerHouse};
}  // namespace

// The span views a static table, so it stays valid for the whole run.
std::span<const Registration> gameRegistrations() { return kRegistrations; }

void registerGame(eng::Registry& registry) {
  for (Registration r : kRegistrations) r(registry);
}

}  // namespace game
