#pragma once
// The rescue missions' planner. It clears the way first: every pirate still standing gets a thrown
// thing dropped on it (the one nearest the bandit first, each with the throwable lying nearest
// it), where it will be when the thing comes down. Then it carries the gold to the bandit's grab
// zone, round the sight of every guard (TownGuard) between the two, and the bandit runs.
// A throw that missed leaves its thing on the field to be taken again.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/bot/Planner.h"
#include "engine/core/Ref.h"
#include "game/state/ButtonNames.h"

namespace app::bot {

class MissionPlanner final : public Planner {
 public:
  static constexpr std::string_view kMode = "mission";
  // A mission is a scene with a bandit.
  static bool playsIn(const eng::Scene& scene);

  std::span<const std::string_view> buttons() const override;
  std::optional<Take> plan(const View& view) override;
  Steer steer(const View& view, const Carrying& carrying) override;

 private:
  Steer steerThrow(const View& view, const Carrying& carrying);
  Steer steerGold(const View& view, const Carrying& carrying);

  bool delivering_ = false;
  eng::Ref<eng::SceneObject> pirate_;  // the pirate the thing in hand should fall on
  std::vector<eng::Vec3> route_;       // the gold's way to the bandit, round the guards
  std::size_t leg_ = 0;
  eng::Vec2 pointer_{};                // where the finger is on its way
};

}  // namespace app::bot
