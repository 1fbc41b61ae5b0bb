#include "app/bot/Planners.h"

#include "app/bot/BattlePlanner.h"
#include "app/bot/ExplorePlanner.h"
#include "app/bot/HousePlanner.h"
#include "app/bot/MissionPlanner.h"

namespace app::bot {
namespace {

struct PlannerEntry {
  std::string_view mode;
  bool (*playsIn)(const eng::Scene&);
  std::unique_ptr<Planner> (*make)();
};

// A planner class P gives its mode's name (P::kMode) and P::playsIn(scene).
template <class P>
constexpr PlannerEntry entry() {
  return {P::kMode, &P::playsIn, [] { return std::unique_ptr<Planner>(std::make_unique<P>()); }};
}

// Tried in order: the first that plays a scene plays it.
constexpr PlannerEntry kPlanners[] = {
    entry<BattlePlanner>(),
    entry<MissionPlanner>(),
    entry<ExplorePlanner>(),
    entry<HousePlanner>(),
};

}  // namespace

ChosenPlanner plannerFor(const eng::Scene& scene) {
  for (const PlannerEntry& e : kPlanners)
    if (e.playsIn(scene)) return {e.mode, e.make()};
  return {};
}

}  // namespace app::bot
