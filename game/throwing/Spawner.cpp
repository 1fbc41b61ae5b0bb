#include "game/throwing/Spawner.h"

#include "engine/core/Random.h"

namespace game {

const std::array<spawner::Slot, kThrowableTemplates>& spawner::slots() {
  static const std::array<Slot, kThrowableTemplates> all = {{
      {"hanger0", &spawner::hanger0},   {"hanger1", &spawner::hanger1},   {"hanger2", &spawner::hanger2},
      {"hanger3", &spawner::hanger3},   {"hanger4", &spawner::hanger4},   {"hanger5", &spawner::hanger5},
      {"hanger6", &spawner::hanger6},   {"hanger7", &spawner::hanger7},   {"hanger8", &spawner::hanger8},
      {"hanger9", &spawner::hanger9},   {"hanger10", &spawner::hanger10}, {"hanger11", &spawner::hanger11},
      {"hanger12", &spawner::hanger12}, {"hanger13", &spawner::hanger13}, {"hanger14", &spawner::hanger14},
      {"hanger15", &spawner::hanger15}, {"hanger16", &spawner::hanger16}, {"hanger17", &spawner::hanger17},
      {"hanger18", &spawner::hanger18}, {"hanger19", &spawner::hanger19}, {"hanger20", &spawner::hanger20},
      {"hanger21", &spawner::hanger21}, {"hanger22", &spawner::hanger22}, {"hanger23", &spawner::hanger23},
      {"hanger24", &spawner::hanger24}, {"hanger25", &spawner::hanger25}, {"hanger26", &spawner::hanger26},
      {"hanger27", &spawner::hanger27}, {"hanger28", &spawner::hanger28}, {"hanger29", &spawner::hanger29},
      {"hanger30", &spawner::hanger30}, {"hanger31", &spawner::hanger31},
  }};
  return all;
}

void spawner::begin() { callLater("spawnObj", timeBetween); }

void spawner::spawnObj() {
  hanger = random().range(0, static_cast<int>(kThrowableTemplates));
  const Template& chosen = this->*slots()[static_cast<std::size_t>(hanger)].member;
  // The rhythm goes on even if the scene left this template out; the empty field is reported.
  callLater("spawnObj", timeBetween);
  instantiate(*chosen, placement().position());
}

}  // namespace game
