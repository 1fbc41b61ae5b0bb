#pragma once
// A planner plays one mode of the game for the bot's driver (Driver.h). The driver owns the
// finger: it taps buttons, puts the pointer down on what a planner chose, moves it along a
// person's path, lets go when the planner says so, gives up on a carry that goes wrong, rests
// between gestures and logs what it did. The planner owns the judgement: which buttons to tap,
// what to take, where to carry it and when it is where it should fall. Planners.cpp picks the
// planner of a scene by what the scene holds; a planner calls no behaviour of the game.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "app/bot/Dice.h"
#include "engine/math/Vec3.h"
#include "game/state/ButtonNames.h"

namespace eng {
class Scene;
class SceneObject;
class ViewCamera;
}  // namespace eng

namespace app::bot {

// Frames the pointer takes from where it takes a thing to where it heads: a quick drag, not a jump.
inline constexpr int kMoveFrames = 5;

// The buttons that start play or close a panel, in the order a player looks for them.
inline constexpr std::array<std::string_view, 5> kStartAndCloseButtons{
    game::button::Cross, game::button::PlayOnButton, game::button::RestartButton, game::button::ContinueButton,
    game::button::StartButton};

// What a planner is shown when it is asked.
struct View {
  eng::Scene& scene;
  const eng::ViewCamera& camera;  // the camera the game looks through
  eng::Vec2 screen;               // the logical screen's size, pixels
  std::uint64_t frame;            // frames the driver has fed so far
  Dice& dice;                     // the run's random draws
};

// A thing to take, and where the finger goes down on it. A hold is not a grab: the finger goes
// down for a gesture the planner steers and ends itself (leading a walker, pushing a stick), so
// the driver looks for no lift, counts no throw and lets it last up to kLongestHold frames.
struct Take {
  eng::SceneObject* thing = nullptr;
  eng::Vec2 at{};
  bool hold = false;
};
inline constexpr int kLongestHold = 60 * 60;

// A frame of a carry.
struct Carrying {
  eng::SceneObject& thing;
  eng::Vec2 from;  // where the finger took it
  int frames;      // frames since the finger went down (1 on the first move)
  // Where the pointer is this frame on its way from `from` to `to`: kMoveFrames frames, then there.
  eng::Vec2 along(eng::Vec2 to) const;
};

// What the finger does in a frame of a carry.
struct Steer {
  eng::Vec2 pointer{};              // where it goes
  std::optional<int> letGoAndRest;  // lift it there, then rest so many frames
};

class Planner {
 public:
  virtual ~Planner() = default;
  // The buttons to tap whenever one of them can be pressed, the first that can in this order.
  virtual std::span<const std::string_view> buttons() const { return kStartAndCloseButtons; }
  // Whether a take waits for the view to hold still (a battle's camera does once play starts; a
  // camera that follows a walker never does).
  virtual bool needsStillView() const { return true; }
  // Every frame, before anything else: what happened since the last one.
  virtual void watch(const eng::Scene&, std::uint64_t /*frame*/) {}
  // With the finger free, the game running at full speed and the view still: what to take now.
  virtual std::optional<Take> plan(const View& view) = 0;
  // Each frame of the carry of the last thing plan() gave, while the grab holds it.
  virtual Steer steer(const View& view, const Carrying& carrying) = 0;
  // That thing was let go after the grab took it up: a throw (`thing` is null if it is gone).
  virtual void thrown(eng::SceneObject* /*thing*/, std::uint64_t /*frame*/) {}
};

}  // namespace app::bot
