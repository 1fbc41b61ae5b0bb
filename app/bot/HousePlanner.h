#pragma once
// The skeleton house's planner. It starts the run, wakes the mummy at the end, takes the skull on
// the way, and keeps the skeleton off the kid: LIGHT (or the secret switch) when the skeleton
// closes in and can be stunned, SPRAY when it comes near and the light is spent (the graffiti
// holds it while it scrubs), and SPRAY too to make the kid wait while a fire across the way burns
// or the ghost floats across his path. With a finger it drops things on the skeleton's way when
// it comes near, and in the bath carries the valve away and the radio into the water. The camera
// follows the kid, so it takes things from a moving view. Each marker the kid passes is logged
// ("bot: marker checker2").
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/bot/HouseSight.h"
#include "app/bot/Planner.h"
#include "engine/core/Ref.h"

namespace app::bot {

class HousePlanner final : public Planner {
 public:
  static constexpr std::string_view kMode = "house";
  // The house is a scene with the self-walking kid.
  static bool playsIn(const eng::Scene& scene);

  std::span<const std::string_view> buttons() const override { return wanted_; }
  bool needsStillView() const override { return false; }
  void watch(const eng::Scene& scene, std::uint64_t frame) override;
  std::optional<Take> plan(const View& view) override;
  Steer steer(const View& view, const Carrying& carrying) override;

 private:
  // A fire's last change, to tell when it burns next.
  struct FireClock {
    bool on = false;
    double since = -1;  // game time of the last change seen (-1: none yet)
  };
  bool burnsWithin(const Area& fire, double from, double to) const;
  bool hazardAhead(const HouseSight& sight) const;
  bool shouldSpray(const HouseSight& sight) const;
  void logMarkers(const eng::Scene& scene);

  std::vector<std::string_view> wanted_;
  std::map<const eng::SceneObject*, FireClock> fires_;
  std::vector<std::string> markersLeft_;
  bool markersRead_ = false;
  double now_ = 0;            // game time of the scene
  eng::Vec3 kidHeading_{1, 0, 0};  // where the kid went last while he walked
  eng::Vec3 ghostLast_{};
  eng::Vec3 ghostVelocity_{};
  bool ghostSeen_ = false;

  // The carry in hand.
  eng::Ref<eng::SceneObject> carried_;
  eng::Vec3 aim_{};
  bool valveMoved_ = false;
  bool radioDropped_ = false;
};

}  // namespace app::bot
