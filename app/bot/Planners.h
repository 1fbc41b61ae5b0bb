#pragma once
// Which planner plays a scene: each mode's planner says by what the scene holds whether it plays
// it (a battle has a wave director). A mode's planner comes in as a file of its own and one line
// in the table of Planners.cpp.
#include <memory>
#include <string_view>

#include "app/bot/Planner.h"

namespace app::bot {

struct ChosenPlanner {
  std::string_view mode;             // "battle", ...
  std::unique_ptr<Planner> planner;  // null when no planner plays the scene
};

// The first planner of the table that plays this scene, fresh for it.
ChosenPlanner plannerFor(const eng::Scene& scene);

}  // namespace app::bot
