#pragma once
// The battle's planner: it takes the walker that strikes the castle soonest, picks the throwable
// lying nearest the pointer that would carry a thing above where that walker will be when the
// thing comes down, and has the driver carry it there (following the walker while it walks) and
// let go above it. When a neighbour stands close enough it aims between the two, since one falling
// thing hits every walker it touches. A bomb waits for a crowd at the gate (or for nothing else to
// throw): carried onto its BOOM button it falls before the gate and goes off there. It leaves
// alone the walkers that burn, the dead, and those a thing already falls on; it counts the hits
// it landed on walkers whose look does not show them. Once the hands are tired and the joystick
// shows, a thumb holds the stick and walks the hero into the most urgent walker, pushed as the
// hero's view sees the way (JoyWalker::pushToward), until none is left.
#include <optional>
#include <string_view>
#include <vector>

#include "app/bot/BattleSight.h"
#include "app/bot/Planner.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
}
namespace game {
class JoyWalker;
}

namespace app::bot {

class BattlePlanner final : public Planner {
 public:
  static constexpr std::string_view kMode = "battle";
  // A battle is a scene with a wave director.
  static bool playsIn(const eng::Scene& scene);

  void watch(const eng::Scene& scene, std::uint64_t frame) override;
  std::optional<Take> plan(const View& view) override;
  Steer steer(const View& view, const Carrying& carrying) override;
  void thrown(eng::SceneObject* thing, std::uint64_t frame) override;

 private:
  // A throw on its way down, and the walkers it should hit.
  struct Flight {
    eng::Ref<eng::SceneObject> thing;
    std::vector<eng::Ref<eng::SceneObject>> walkers;
    eng::Vec3 last{};     // where the thing was last seen
    float reach = 0;      // a walker this near its middle is hit
    std::uint64_t since = 0;
  };
  // Hits landed on a walker whose look does not change with them.
  struct Tally {
    eng::Ref<eng::SceneObject> walker;
    int hits = 0;
  };
  // The throw in hand.
  struct Throw {
    Take take;
    float reach = 0;
    std::vector<eng::SceneObject*> walkers;  // the first is the one it follows
    eng::Vec3 offset{};                      // the aim's offset from where that one will be
    bool bomb = false;
    eng::Vec2 button{};                      // a bomb's BOOM button
    const eng::Button* boom = nullptr;
  };

  int hitsLeft(const Walker& w) const;
  std::optional<Throw> planThrow(const BattleSight& sight, const View& view);
  std::optional<Throw> planBomb(const BattleSight& sight, const View& view, bool othersInReach) const;
  Steer steerBomb(const View& view, const Carrying& carrying) const;
  std::optional<Take> planStick(const game::JoyWalker& hero, const View& view);
  Steer steerStick(const View& view, const Carrying& carrying) const;

  Throw throw_;
  bool stick_ = false;  // the take in hand is a thumb on the joystick
  std::vector<eng::Ref<eng::SceneObject>> aimedAt_;
  eng::Vec2 to_{};   // where the pointer carries to
  eng::Vec3 aim_{};  // the field point the thing should fall on

  std::vector<Flight> flights_;
  std::vector<Tally> tallies_;
};

}  // namespace app::bot
