#pragma once
// The exploration run's planner: it leads the starting player along the run's markers in their
// order (game/decor/Areas.h, kRoute) with one long press, the finger kept on the floor a few metres
// ahead of the boy on the way to the next marker; once control has passed to the dog it holds the
// on-screen stick and pushes it, as seen from the dog's camera, towards the next marker, through
// the streets, the forest and the graveyard to the goal. A walker that makes no headway for a
// while is sent a little to one side and then on again. The finish's Continue is tapped by the
// driver like any close button.
#include <cstddef>
#include <string_view>

#include "app/bot/Planner.h"

namespace app::bot {

class ExplorePlanner final : public Planner {
 public:
  static constexpr std::string_view kMode = "explore";
  // An exploration run is a scene with an ExplorationRun ("gainreached").
  static bool playsIn(const eng::Scene& scene);

  void watch(const eng::Scene& scene, std::uint64_t frame) override;
  std::optional<Take> plan(const View& view) override;
  Steer steer(const View& view, const Carrying& carrying) override;

 private:
  // Where the walker heads for the route's next marker: a little beyond it, on the line it comes
  // in along, so that it passes the marker rather than stops at its edge.
  std::optional<eng::Vec3> waypoint(const eng::Scene& scene) const;
  // Where the finger goes to lead the boy towards `to`, if the floor there can be seen.
  std::optional<eng::Vec2> leadPoint(const View& view, eng::Vec3 from, eng::Vec3 to) const;

  std::size_t next_ = 0;           // the next marker of the route
  std::optional<eng::Vec3> start_; // where the run's first walker stood
  eng::Vec3 lastAt_{};             // where the steered walker was when headway was last made
  std::uint64_t lastHeadway_ = 0;  // the frame of that
  std::uint64_t asideUntil_ = 0;   // while stuck: going aside until this frame
  int asides_ = 0;
};

}  // namespace app::bot
